/*
 * Loads, captures, reads and saves pictures, keeping the pixels premultiplied in memory. A file is
 * read whole, offered to PngDecoder and, if that declines it, to stb_image; both routes end with
 * premultiplied RGBA rows from the top. Framebuffer pixels are taken as they are and only flipped.
 * Saving and getPixel divide alpha out again, which rounds, so a colour may come back slightly
 * changed.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/PngDecoder.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

std::uint8_t premultipliedChannel(std::uint8_t channel, std::uint8_t alpha)
{
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha)
{
    if (alpha == 0) return 0;
    // Half of alpha is added for rounding: 100 at alpha 128 gives 25564 / 128 = 199, not the 200
    // it may have started as. The cap matters when a channel exceeds its alpha, as 255 at alpha
    // 100 would give 650.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    std::uint8_t chunk[1 << 16];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    return !std::ferror(file.get());
}

struct StbPixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

} // namespace

void Image::premultiply(std::uint8_t* pixel, std::size_t count)
{
    for (std::uint8_t* end = pixel + count * 4; pixel != end; pixel += 4) {
        std::uint8_t alpha = pixel[3];
        if (alpha == 255) continue; // most pixels of a sprite sheet are opaque or empty
        for (int c = 0; c < 3; ++c) pixel[c] = premultipliedChannel(pixel[c], alpha);
    }
}

Image::Image(int width, int height, const std::vector<std::uint8_t>& straightPixels)
    : _width(width), _height(height), _data(straightPixels.begin(), straightPixels.end())
{
    // The explicit 0 is needed because the allocator leaves grown elements uninitialised
    // otherwise. Input that is too short is padded with transparent black, and extra bytes are cut
    // off.
    _data.resize(static_cast<std::size_t>(width) * height * 4, 0);
    premultiply(_data.data(), _data.size() / 4);
}

bool Image::initWithFile(const std::string& fullPath)
{
    // This check asks GL for its limit and logs its own refusal, so it sits here and not in
    // decodeFile, which may run on a worker thread.
    if (!pictureFitsTexture(fullPath)) return false;
    std::string error = decodeFile(fullPath);
    if (!error.empty()) log("Image: cannot read '%s': %s", fullPath.c_str(), error.c_str());
    return error.empty();
}

std::string Image::decodeFile(const std::string& fullPath)
{
    std::string error = decode(fullPath);
    // A failed decode can leave _data resized and partly filled, so everything is reset to the
    // empty image.
    if (!error.empty()) *this = Image();
    return error;
}

std::string Image::decode(const std::string& fullPath)
{
    std::vector<std::uint8_t> file;
    if (!readFile(fullPath, file)) return "the file cannot be opened";
    std::string error;
    switch (PngDecoder::decode(file.data(), file.size(), _width, _height, _data, error)) {
    case PngDecoder::Result::Decoded:
        // PngDecoder has premultiplied the pixels already. Doing it again would darken them: 200
        // at alpha 128 becomes 100, then 50.
        return "";
    case PngDecoder::Result::Broken:
        return error;
    case PngDecoder::Result::NotHandled:
        break;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image return RGBA whatever the file holds, so the count * 4 below fits
    // greyscale and RGB pictures too.
    std::unique_ptr<stbi_uc, StbPixels> pixels(stbi_load_from_memory(
        file.data(), static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX)), &width, &height, &channels, 4));
    if (!pixels) return stbi_failure_reason() ? stbi_failure_reason() : "it is not a picture";
    std::size_t count = static_cast<std::size_t>(width) * height;
    premultiply(pixels.get(), count);
    _width = width;
    _height = height;
    _data.assign(pixels.get(), pixels.get() + count * 4);
    return "";
}

void Image::initWithFramebuffer(int x, int y, int width, int height)
{
    _width = width;
    _height = height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    _data.resize(bottomUp.size());
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // GL returns the bottom row first, so the rows are reversed: with height 3, row 0 is
        // copied from row 2.
        std::memcpy(&_data[row * rowBytes], &bottomUp[static_cast<std::size_t>(height - 1 - row) * rowBytes],
                    rowBytes);
    }
}

bool Image::saveToPng(const std::string& fullPath) const
{
    if (isEmpty()) {
        log("Image: nothing to write to '%s'", fullPath.c_str());
        return false;
    }
    // Alpha is divided out in a copy, since this image must stay premultiplied.
    std::vector<std::uint8_t> straight(_data.begin(), _data.end());
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        for (int c = 0; c < 3; ++c) straight[i + c] = unpremultiply(straight[i + c], straight[i + 3]);
    }
    // The surface borrows the pixels of `straight` without copying them, so that vector must
    // outlive it. RGBA32 means the byte order R, G, B, A on any platform.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, _width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("Image: cannot write '%s': %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    int result = IMG_SavePNG(surface, fullPath.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        log("Image: cannot write '%s': %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Color4B Image::getPixel(int x, int y) const
{
    // Positions outside the picture read as transparent black, which also covers an empty image.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &_data[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color4B(unpremultiply(p[0], p[3]), unpremultiply(p[1], p[3]), unpremultiply(p[2], p[3]), p[3]);
}

} // namespace engine
