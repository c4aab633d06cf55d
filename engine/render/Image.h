#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// RGBA pixels in memory, rows from the top, with premultiplied alpha (what textures and framebuffers hold).
///
/// Files are read and written through SDL2_image; alpha is premultiplied on the way in and divided out again on
/// the way out, so that PNG files always hold straight alpha.
class Image {
public:
    Image() = default;
    /// A picture from straight-alpha RGBA pixels, rows from the top (`pixels` holds width x height x 4 bytes).
    Image(int width, int height, const std::vector<std::uint8_t>& straightPixels);

    /// Reads a picture file (PNG and the other formats SDL2_image knows); false, with a log line naming the
    /// file, when it is missing or cannot be decoded.
    bool initWithFile(const std::string& fullPath);
    /// Reads `width` x `height` pixels of the bound framebuffer, from (x, y) counted from its bottom-left corner.
    void initWithFramebuffer(int x, int y, int width, int height);
    /// Writes a PNG file with alpha; false, with a log line naming the file, when it cannot be written.
    bool saveToPng(const std::string& fullPath) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    /// Premultiplied RGBA, rows from the top.
    const std::vector<std::uint8_t>& getData() const { return _data; }
    /// The straight-alpha colour of pixel (x, y), row 0 at the top.
    Color4B getPixel(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _data;
};

} // namespace engine
