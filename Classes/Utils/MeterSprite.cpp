/*
 * Puts a progress bar over a picture and shows a percentage on it. init builds the bar as a tagged
 * child; the percentage methods look it up by that tag on each call, so no separate pointer can go
 * stale.
 */
#include "Utils/MeterSprite.h"

#include "engine/base/Create.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace {

constexpr int kTagGauge = 1;

} // namespace

MeterSprite* MeterSprite::create(const char* frameName, const char* barFrameName)
{
    return engine::createAutoreleased<MeterSprite>(frameName, barFrameName);
}

bool MeterSprite::init(const char* frameName, const char* barFrameName)
{
    if (!frameName || !barFrameName) return false;
    // Has to precede the bounding box below, which takes its size from this picture.
    if (!initWithSpriteFrameName(frameName)) return false;
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(barFrameName);
    if (!bar) return false;

    engine::ProgressTimer* gauge = engine::ProgressTimer::create(bar);
    engine::Rect box = getBoundingBox();
    gauge->setPosition(box.size.width / 2, box.size.height / 2);
    gauge->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at x = 0 pins the left edge, and the change rate (1, 0) lets only the width
    // vary.
    gauge->setMidpoint(engine::Vec2(0, 0));
    gauge->setBarChangeRate(engine::Vec2(1, 0));
    gauge->setPercentage(100);
    // The same constant serves as drawing order and as tag.
    addChild(gauge, kTagGauge, kTagGauge);
    return true;
}

engine::ProgressTimer* MeterSprite::getProgress() const
{
    // The cast gives null when the tagged child is absent or is not a progress timer; both
    // percentage methods allow for that.
    return dynamic_cast<engine::ProgressTimer*>(getChildByTag(kTagGauge));
}

void MeterSprite::setPercentage(float percentage)
{
    // 130 shows as 100 and -5 as 0.
    if (engine::ProgressTimer* gauge = getProgress()) gauge->setPercentage(std::clamp(percentage, 0.0f, 100.0f));
}

float MeterSprite::getPercentage() const
{
    engine::ProgressTimer* gauge = getProgress();
    return gauge ? gauge->getPercentage() : 0;
}
