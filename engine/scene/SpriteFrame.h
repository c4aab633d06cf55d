#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Texture2D;

/// A picture cut out of a texture, in design units.
///
/// `rect` is where the picture lies in the texture, its origin the top-left corner (y down, as in the picture
/// file). A rotated frame is stored turned 90 degrees clockwise, so it covers rect.size.height x rect.size.width
/// of the texture. A trimmed frame has an `originalSize` larger than its rect; `offset` is how far the centre
/// of the kept part lies from the centre of the original picture (x right, y up).
class SpriteFrame : public Ref {
public:
    /// A frame of the whole `rect`, neither rotated nor trimmed.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
