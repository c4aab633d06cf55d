#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/PictureSize.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha)
{
    if (alpha == 0) return 0;
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

void premultiplyAll(std::vector<std::uint8_t>& data)
{
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        std::uint8_t alpha = data[i + 3];
        for (int c = 0; c < 3; ++c) data[i + c] = premultiply(data[i + c], alpha);
    }
}

} // namespace

Image::Image(int width, int height, const std::vector<std::uint8_t>& straightPixels)
    : _width(width), _height(height), _data(straightPixels)
{
    _data.resize(static_cast<std::size_t>(width) * height * 4);
    premultiplyAll(_data);
}

bool Image::initWithFile(const std::string& fullPath)
{
    if (!pictureFitsTexture(fullPath)) return false;
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        log("Image: cannot read '%s': %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("Image: cannot convert '%s' to RGBA: %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    _width = rgba->w;
    _height = rgba->h;
    _data.assign(static_cast<std::size_t>(_width) * _height * 4, 0);
    SDL_LockSurface(rgba);
    for (int row = 0; row < _height; ++row) {
        std::memcpy(&_data[static_cast<std::size_t>(row) * _width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(_width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    premultiplyAll(_data);
    return true;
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
    std::vector<std::uint8_t> straight(_data);
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        for (int c = 0; c < 3; ++c) straight[i + c] = unpremultiply(straight[i + c], straight[i + 3]);
    }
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
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &_data[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color4B(unpremultiply(p[0], p[3]), unpremultiply(p[1], p[3]), unpremultiply(p[2], p[3]), p[3]);
}

} // namespace engine
