/*
 * Draws a cut-out of a sprite's picture whose size follows a percentage. draw finds the shown span
 * of each axis, takes the sprite's corners from getQuad and interpolates positions and texture
 * coordinates alike, so the picture is cropped and not squeezed. The sprite serves as a picture
 * source: its flips and frame count, while transform, colour and opacity come from the timer.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

/// The shown span [min, max] of one axis, inside [0, 1].
void barSpan(float midpoint, float rate, float fraction, float& min, float& max)
{
    // Midpoint 0, rate 1 and fraction 0.25 give -0.125 to 0.125, which the first shift below turns
    // into 0 to 0.25.
    float half = ((1 - rate) + rate * fraction) / 2;
    min = midpoint - half;
    max = midpoint + half;
    if (min < 0) {
        max -= min;
        min = 0;
    }
    if (max > 1) {
        min -= max - 1;
        max = 1;
    }
    // A rate below 0 can make the span wider than 1, and the second shift then leaves min
    // negative.
    min = std::max(min, 0.0f);
}

// The colour stays that of `a`, which loses nothing here because getQuad gives all four corners
// the same one.
Vertex lerpVertex(const Vertex& a, const Vertex& b, float t)
{
    Vertex r = a;
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    return r;
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createAutoreleased<ProgressTimer>(sprite);
}

ProgressTimer::~ProgressTimer()
{
    if (_sprite) _sprite->release();
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    assignRetained(_sprite, sprite);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Taken once: a later change of the sprite's picture shows in draw but does not resize the
    // timer.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    // 0 % needs its own exit, as rates below 1 on both axes would still leave part of the picture
    // showing.
    if (!renderer || !_sprite->getTexture() || _percentage <= 0) return;
    float fraction = _percentage / 100;
    float minX, maxX, minY, maxY;
    barSpan(_midpoint.x, _barChangeRate.x, fraction, minX, maxX);
    barSpan(_midpoint.y, _barChangeRate.y, fraction, minY, maxY);

    // The picture's corners, then the shown rectangle cut out of them: along the bottom and top edges by x,
    // then between those by y.
    enum { BL, BR, TL, TR };
    Vertex picture[4];
    _sprite->getQuad(picture);
    Vertex bottomMin = lerpVertex(picture[BL], picture[BR], minX);
    Vertex bottomMax = lerpVertex(picture[BL], picture[BR], maxX);
    Vertex topMin = lerpVertex(picture[TL], picture[TR], minX);
    Vertex topMax = lerpVertex(picture[TL], picture[TR], maxX);
    Vertex quad[4] = {lerpVertex(bottomMin, topMin, minY), lerpVertex(bottomMax, topMax, minY),
                      lerpVertex(bottomMin, topMin, maxY), lerpVertex(bottomMax, topMax, maxY)};
    drawQuad(renderer, transform, _sprite->getTexture(), quad, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace engine
