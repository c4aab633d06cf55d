#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// RGBA pixels in memory, rows from the top, with premultiplied alpha (what textures and framebuffers hold).
///
/// Files are read by `PngDecoder` (sprite sheets) or stb_image (other pictures) and written through SDL2_image;
/// alpha is premultiplied on the way in and divided out again on the way out, so that PNG files always hold
/// straight alpha.
class Image {
public:
    /// Leaves new elements uninitialised when a vector grows, so that a buffer about to be decoded into is not
    /// cleared first (a sheet's pixels are tens of megabytes).
    template <typename T>
    struct UninitializedAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = UninitializedAllocator<U>;
        };
        UninitializedAllocator() = default;
        template <typename U>
        UninitializedAllocator(const UninitializedAllocator<U>&) noexcept
        {
        }
        template <typename U>
        void construct(U* p) noexcept
        {
            ::new (static_cast<void*>(p)) U;
        }
        template <typename U, typename... Args>
        void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    using Pixels = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

    Image() = default;
    /// Premultiplies `count` straight-alpha RGBA pixels in place.
    static void premultiply(std::uint8_t* pixels, std::size_t count);
    /// A picture from straight-alpha RGBA pixels, rows from the top (`pixels` holds width x height x 4 bytes).
    Image(int width, int height, const std::vector<std::uint8_t>& straightPixels);

    /// Reads a picture file (PNG, and JPEG and the other formats stb_image knows); false, with a log line naming the
    /// file, when it is missing or cannot be decoded.
    bool initWithFile(const std::string& fullPath);
    /// Reads a picture file as `initWithFile` does but logs nothing, so that it may run on a worker thread: the
    /// reason the file cannot be read (the image is then empty), or "" when it was.
    std::string decodeFile(const std::string& fullPath);
    /// Reads `width` x `height` pixels of the bound framebuffer, from (x, y) counted from its bottom-left corner.
    void initWithFramebuffer(int x, int y, int width, int height);
    /// Writes a PNG file with alpha; false, with a log line naming the file, when it cannot be written.
    bool saveToPng(const std::string& fullPath) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    /// Premultiplied RGBA, rows from the top.
    const Pixels& getData() const { return _data; }
    /// The straight-alpha colour of pixel (x, y), row 0 at the top.
    Color4B getPixel(int x, int y) const;

private:
    std::string decode(const std::string& fullPath);

    int _width = 0;
    int _height = 0;
    Pixels _data;
};

} // namespace engine
