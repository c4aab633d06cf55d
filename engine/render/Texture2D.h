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
    /// Whether linear sampling at texel coordinates within [s0, s1] x [t0, t1] (pixels from the top-left corner;
    /// a texel's centre is at +0.5) reads only texels of full alpha, so that drawing them at full opacity needs no
    /// blending. A texel whose filter weight would be under 1/1024 is not counted as read.
    bool isOpaqueWithin(float s0, float t0, float s1, float t1) const;
    /// Tells apart the pictures a GL name has held: new for every upload in the process, never 0.
    std::uint64_t getUploadSerial() const { return _uploadSerial; }
    /// The size in design units: the pixel size divided by `contentScaleFactor` (texture pixels per unit).
    Size getContentSize(float contentScaleFactor) const;

private:
    void findTranslucentRuns(const Image& image);

    unsigned _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    // The runs of pixels below full alpha, row by row from the top: row y's runs are
    // _translucentRuns[_rowRuns[y]] up to _translucentRuns[_rowRuns[y + 1]], each [first, end) in x, left to right.
    struct Run {
        int first;
        int end;
    };
    std::vector<std::uint32_t> _rowRuns;
    std::vector<Run> _translucentRuns;
    std::uint64_t _uploadSerial = 0;
};

} // namespace engine
