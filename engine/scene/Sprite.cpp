/*
 * Shows a texture, or a part of one, as a textured quad. The create forms and setters end in
 * showPicture, apart from the plain create(), which leaves the sprite without a picture.
 * showPicture stores texture, area, rotation, offset and size together; getQuad turns these and
 * the flips into corners, and draw adds the node's colour and opacity. ProgressTimer uses getQuad
 * too, so its corner order and coordinates are shared.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <utility>

namespace engine {

namespace {

// Sprite areas and sizes are in design units, so texture sizes are converted before they are
// compared or divided.
Size designSize(const Texture2D* texture)
{
    return texture->getContentSize(NodeServices::get().getContentScaleFactor());
}

} // namespace

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    // A sprite whose init fails is deleted at once; one that succeeds is autoreleased, so a caller
    // who keeps it must retain it or add it to a parent. The create forms below do the same.
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture) {
        log("Sprite::createWithTexture: null texture");
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, designSize(texture)));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture, rect)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrameName(name)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite::~Sprite()
{
    if (_spriteFrame) _spriteFrame->release();
    if (_texture) _texture->release();
}

bool Sprite::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = NodeServices::get().getTextureCache()->addImage(file);
    // A failed load gives null, and the check must come first because designSize reads the
    // texture.
    return texture && initWithTexture(texture, Rect(Vec2::ZERO, designSize(texture)));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture) {
        log("Sprite: no texture to show");
        return false;
    }
    // Not the virtual init: a sprite kind whose own init picks its picture calls these forms from it.
    Sprite::init();
    showPicture(texture, rect, false, Vec2::ZERO, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("Sprite: no sprite frame to show");
        return false;
    }
    Sprite::init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame '%s'", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

// The five values describe one picture and getQuad combines them, so they change together; a stale
// offset or rotation would misplace the new picture.
void Sprite::showPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& size)
{
    assignRetained(_texture, texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    setContentSize(size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    // Null leaves the present picture in place, as do an unknown frame name and a texture file
    // that cannot be loaded.
    if (!frame) return;
    assignRetained(_spriteFrame, frame);
    showPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite::setSpriteFrame: no sprite frame '%s'", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(const std::string& file)
{
    Texture2D* texture = NodeServices::get().getTextureCache()->addImage(file);
    if (texture) setTexture(texture);
}

void Sprite::setTexture(Texture2D* texture)
{
    if (!texture) return;
    // The picture no longer comes from a frame, so the frame is let go; _spriteFrame is set only
    // while its picture is the one shown.
    assignRetained<SpriteFrame>(_spriteFrame, nullptr);
    Size size = designSize(texture);
    showPicture(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

// Keeps the texture but drops the frame with its rotation and offset; the rect is read as an
// upright area in design units.
void Sprite::setTextureRect(const Rect& rect)
{
    assignRetained<SpriteFrame>(_spriteFrame, nullptr);
    showPicture(_texture, rect, false, Vec2::ZERO, rect.size);
}

void Sprite::getQuad(Vertex quad[4]) const
{
    enum { BL, BR, TL, TR };
    const Size& content = getContentSize();
    // The picture is centred in the content size and then moved by the offset. A picture 60 wide
    // in a content width of 100 with offset 5 spans 25 to 85.
    float x0 = (content.width - _rect.size.width) / 2 + _offset.x;
    float y0 = (content.height - _rect.size.height) / 2 + _offset.y;
    float x1 = x0 + _rect.size.width;
    float y1 = y0 + _rect.size.height;
    if (_flippedX) {
        // Mirrors the span about the middle of the content: 25 to 85 becomes 15 to 75. x0 stays
        // the left side, so the picture itself is turned by swapping texture coordinates further
        // down.
        float mirrored = content.width - x1;
        x1 = content.width - x0;
        x0 = mirrored;
    }
    if (_flippedY) {
        float mirrored = content.height - y1;
        y1 = content.height - y0;
        y0 = mirrored;
    }
    quad[BL].x = quad[TL].x = x0;
    quad[BR].x = quad[TR].x = x1;
    quad[BL].y = quad[BR].y = y0;
    quad[TL].y = quad[TR].y = y1;

    Size textureSize = _texture ? designSize(_texture) : Size(1, 1);
    // An empty texture would otherwise make the divisions below divide by zero.
    if (textureSize.width <= 0 || textureSize.height <= 0) textureSize = Size(1, 1);
    // _rect holds the size of the upright picture; a rotated one covers the swapped size in the
    // texture, so 60 by 40 takes an area 40 wide and 60 high.
    float coveredWidth = _rotated ? _rect.size.height : _rect.size.width;
    float coveredHeight = _rotated ? _rect.size.width : _rect.size.height;
    float left = _rect.origin.x / textureSize.width;
    float right = (_rect.origin.x + coveredWidth) / textureSize.width;
    // The area's origin is its top-left corner and v grows downwards, whereas y grows upwards in
    // the quad.
    float top = _rect.origin.y / textureSize.height;
    float bottom = (_rect.origin.y + coveredHeight) / textureSize.height;
    // Texture coordinates of the picture's corners; a rotated picture was turned clockwise into the texture, so
    // its top-left corner lies at the covered area's top-right, and so on round.
    struct {
        float u, v;
    } corners[4];
    if (_rotated) {
        corners[BL] = {left, top};
        corners[BR] = {left, bottom};
        corners[TL] = {right, top};
        corners[TR] = {right, bottom};
    } else {
        corners[BL] = {left, bottom};
        corners[BR] = {right, bottom};
        corners[TL] = {left, top};
        corners[TR] = {right, top};
    }
    // Done after the rotation is resolved, so a flip mirrors the picture as seen on screen,
    // whichever way it lies in the texture.
    if (_flippedX) {
        std::swap(corners[BL], corners[BR]);
        std::swap(corners[TL], corners[TR]);
    }
    if (_flippedY) {
        std::swap(corners[BL], corners[TL]);
        std::swap(corners[BR], corners[TR]);
    }
    for (int i = 0; i < 4; ++i) {
        quad[i].u = corners[i].u;
        quad[i].v = corners[i].v;
        // White leaves the picture's own colours; the tint is handed to drawQuad separately.
        quad[i].color = Color4B(255, 255, 255, 255);
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || !_texture) return;
    Vertex quad[4];
    getQuad(quad);
    drawQuad(renderer, transform, _texture, quad, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace engine
