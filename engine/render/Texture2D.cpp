/*
 * Uploads a decoded picture to GL and records, row by row, where its pixels fall short of full
 * alpha, so that a caller can later ask whether a region needs blending. Loading sets the size
 * first, because the alpha scan walks the pixels with it, and touches GL last. Without a current
 * context it stops after the scan, so size and opacity queries still work. Those queries read only
 * the tables the scan left, so the image may be freed once loading returns.
 */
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
    // Refused before any field changes, so a new texture stays at size 0 and isOpaqueWithin
    // answers false for it.
    if (image.isEmpty()) return false;
    _pixelsWide = image.getWidth();
    _pixelsHigh = image.getHeight();
    static std::uint64_t s_lastUploadSerial = 0;
    // Incremented before use: the first upload gets 1, and 0 is left to textures never loaded. The
    // counter is shared and unlocked, so uploads must stay on one thread.
    _uploadSerial = ++s_lastUploadSerial;
    findTranslucentRuns(image);
    if (!GLContext::getCurrent()) return true;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures of any size are allowed in GL ES 2 only without mipmaps and with edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pixelsWide, _pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getData().data());
    return true;
}

void Texture2D::findTranslucentRuns(const Image& image)
{
    // Starts with one 0 and gains the running total after each row, giving height + 1 entries. A
    // first row with alphas 255, 128, 0, 255 adds the run [1, 3) and makes _rowRuns {0, 1}.
    _rowRuns.assign(1, 0);
    _translucentRuns.clear();
    const Image::Pixels& pixels = image.getData();
    for (int y = 0; y < _pixelsHigh; ++y) {
        // Widened before multiplying so that the offset into a large picture cannot overflow an
        // int.
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * _pixelsWide * 4;
        for (int x = 0; x < _pixelsWide;) {
            if (row[x * 4 + 3] == 255) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < _pixelsWide && row[x * 4 + 3] != 255) ++x;
            _translucentRuns.push_back(Run{first, x});
        }
        _rowRuns.push_back(static_cast<std::uint32_t>(_translucentRuns.size()));
    }
}

bool Texture2D::isOpaqueWithin(float s0, float t0, float s1, float t1) const
{
    if (_pixelsWide <= 0 || _pixelsHigh <= 0 || _rowRuns.size() != static_cast<std::size_t>(_pixelsHigh) + 1) {
        return false;
    }
    if (!(s0 <= s1) || !(t0 <= t1)) return false; // also refuses NaN
    // Linear sampling at s reads the texels floor(s - 0.5) and the next one, weighted by how near each centre is;
    // edges are clamped.
    constexpr float kUnread = 1.0f / 1024;
    // The slack shrinks the range at both ends. From 2.5 to 5.5, both texel centres, this gives 2
    // and lastRead gives 5. At 3.0, halfway between centres, they give 2 and 3.
    auto firstRead = [](float s, int size) {
        return std::clamp(static_cast<int>(std::floor(s - 0.5f + kUnread)), 0, size - 1);
    };
    auto lastRead = [](float s, int size) {
        return std::clamp(static_cast<int>(std::ceil(s - 0.5f - kUnread)), 0, size - 1);
    };
    const int x0 = firstRead(s0, _pixelsWide);
    const int x1 = lastRead(s1, _pixelsWide);
    const int y0 = firstRead(t0, _pixelsHigh);
    const int y1 = lastRead(t1, _pixelsHigh);
    for (int y = y0; y <= y1; ++y) {
        const auto begin = _translucentRuns.begin() + _rowRuns[static_cast<std::size_t>(y)];
        const auto end = _translucentRuns.begin() + _rowRuns[static_cast<std::size_t>(y) + 1];
        // The first run that ends right of x0 is the only one that may reach into [x0, x1].
        const auto run = std::upper_bound(begin, end, x0, [](int x, const Run& r) { return x < r.end; });
        // With x0 = 4, x1 = 6 and runs [1, 4) and [7, 9), the search skips the first, whose end is
        // exclusive, and the second starts past x1, so the row counts as opaque.
        if (run != end && run->first <= x1) return false;
    }
    return true;
}

Size Texture2D::getContentSize(float contentScaleFactor) const
{
    // A zero, negative or NaN factor counts as 1, which avoids dividing by zero.
    float scale = contentScaleFactor > 0 ? contentScaleFactor : 1;
    return Size(_pixelsWide / scale, _pixelsHigh / scale);
}

} // namespace engine
