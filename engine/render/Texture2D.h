#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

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
    /// The size in design units: the pixel size divided by `contentScaleFactor` (texture pixels per unit).
    Size getContentSize(float contentScaleFactor) const;

private:
    unsigned _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
};

} // namespace engine
