#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

/// A picture: a sprite frame or a rectangle of a texture, drawn with the node's colour and opacity.
///
/// Its content size is the picture's untrimmed size; the anchor point starts at the centre.
class Sprite : public Node {
public:
    /// A sprite with no picture yet.
    static Sprite* create();
    /// The picture file `file` (through the search paths, or a full path); null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    /// `rect` in design units from the texture's top-left corner.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame `name` of the sprite-frame cache; null (logged) when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite() = default;
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    /// Shows `frame`; the content size becomes the frame's untrimmed size.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows the cached frame `name`; a name the cache does not know leaves the sprite as it is (logged).
    void setSpriteFrame(const std::string& name);
    /// The frame shown, or null when the picture came from a texture.
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == _spriteFrame; }

    /// Shows the whole picture file `file`; a file that cannot be loaded leaves the sprite as it is.
    void setTexture(const std::string& file);
    /// Shows the whole of `texture`.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    /// Shows `rect` of the texture (design units, from its top-left corner), neither rotated nor trimmed.
    void setTextureRect(const Rect& rect);
    /// Where the picture lies in its texture (design units, from the texture's top-left corner).
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rotated; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;
    /// The picture's corners in the sprite's own space (bottom-left, bottom-right, top-left, top-right) with
    /// their texture coordinates, flips applied; the colour is left white.
    void getQuad(Vertex quad[4]) const;

private:
    void showPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& size);

    Texture2D* _texture = nullptr;
    SpriteFrame* _spriteFrame = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace engine
