#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <cstdint>
#include <vector>

namespace engine {

class Image;

/// A GL texture made from a picture. Its pixels hold premultiplied alpha (see `Image`).
///
/// Without a current GL context (tests that do not draw) the texture keeps its size and has no GL name, so that
/// layout still works.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image);
    Texture2D() = default;
    ~Texture2D() override;

    bool init(const Image& image);

    /// The GL name of the texture, 0 when it lives in no GL context.
    unsigned getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    /// Whether every pixel that linear sampling may read for texture coordinates within [u0, u1] x [v0, v1]
    /// (v = 0 at the top) has full alpha, so that drawing them at full opacity needs no blending.
    bool isOpaqueWithin(float u0, float v0, float u1, float v1) const;
    /// Tells apart the pictures a GL name has held: new for every upload in the process, never 0.
    std::uint64_t getUploadSerial() const { return _uploadSerial; }
    /// The size in design units: the pixel size divided by `contentScaleFactor` (texture pixels per unit).
    Size getContentSize(float contentScaleFactor) const;

private:
    void findOpaqueTiles(const Image& image);

    unsigned _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    // Pixels are told opaque by tiles of TILE x TILE; the table counts, for each tile corner (x, y), the tiles
    // above and left of it that hold a pixel below full alpha.
    static constexpr int TILE = 8;
    int _tilesWide = 0;
    int _tilesHigh = 0;
    std::vector<std::uint32_t> _translucentTilesBefore;
    std::uint64_t _uploadSerial = 0;
};

} // namespace engine
