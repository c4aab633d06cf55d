#include "engine/render/Texture2D.h"

#include "engine/base/Create.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

Texture2D* Texture2D::createWithImage(const Image& image)
{
    return createAutoreleased<Texture2D>(image);
}

Texture2D::~Texture2D()
{
    if (_name && GLContext::getCurrent()) glDeleteTextures(1, &_name);
}

bool Texture2D::init(const Image& image)
{
    if (image.isEmpty()) return false;
    _pixelsWide = image.getWidth();
    _pixelsHigh = image.getHeight();
    static std::uint64_t s_lastUploadSerial = 0;
    _uploadSerial = ++s_lastUploadSerial;
    findOpaqueTiles(image);
    if (!GLContext::getCurrent()) return true;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures of any size are allowed in GL ES 2 only without mipmaps and with edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pixelsWide, _pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getData().data());
    return true;
}

void Texture2D::findOpaqueTiles(const Image& image)
{
    _tilesWide = (_pixelsWide + TILE - 1) / TILE;
    _tilesHigh = (_pixelsHigh + TILE - 1) / TILE;
    std::vector<std::uint8_t> translucent(static_cast<std::size_t>(_tilesWide) * _tilesHigh, 0);
    const Image::Pixels& pixels = image.getData();
    for (int y = 0; y < _pixelsHigh; ++y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * _pixelsWide * 4;
        for (int x = 0; x < _pixelsWide; ++x) {
            if (row[x * 4 + 3] != 255) translucent[static_cast<std::size_t>(y / TILE) * _tilesWide + x / TILE] = 1;
        }
    }
    const int stride = _tilesWide + 1;
    _translucentTilesBefore.assign(static_cast<std::size_t>(stride) * (_tilesHigh + 1), 0);
    for (int ty = 0; ty < _tilesHigh; ++ty) {
        std::uint32_t rowCount = 0;
        for (int tx = 0; tx < _tilesWide; ++tx) {
            rowCount += translucent[static_cast<std::size_t>(ty) * _tilesWide + tx];
            _translucentTilesBefore[static_cast<std::size_t>(ty + 1) * stride + tx + 1] =
                _translucentTilesBefore[static_cast<std::size_t>(ty) * stride + tx + 1] + rowCount;
        }
    }
}

bool Texture2D::isOpaqueWithin(float u0, float v0, float u1, float v1) const
{
    if (_tilesWide == 0 || _tilesHigh == 0) return false;
    // Linear sampling reads the texel under a coordinate and its neighbour; one more on each side is a margin.
    auto firstTile = [](float t, int pixels) {
        return std::clamp(static_cast<int>(std::floor(t * pixels)) - 1, 0, pixels - 1) / TILE;
    };
    auto endTile = [](float t, int pixels) {
        return std::clamp(static_cast<int>(std::ceil(t * pixels)) + 1, 0, pixels - 1) / TILE + 1;
    };
    if (!(u0 <= u1) || !(v0 <= v1)) return false; // also refuses NaN
    const int x0 = firstTile(u0, _pixelsWide);
    const int x1 = endTile(u1, _pixelsWide);
    const int y0 = firstTile(v0, _pixelsHigh);
    const int y1 = endTile(v1, _pixelsHigh);
    const std::size_t stride = static_cast<std::size_t>(_tilesWide) + 1;
    auto at = [&](int x, int y) { return _translucentTilesBefore[static_cast<std::size_t>(y) * stride + x]; };
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
}

Size Texture2D::getContentSize(float contentScaleFactor) const
{
    float scale = contentScaleFactor > 0 ? contentScaleFactor : 1;
    return Size(_pixelsWide / scale, _pixelsHigh / scale);
}

} // namespace engine
