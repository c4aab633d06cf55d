/*
 * Builds animations from a list of frames or from names looked up in the sprite-frame cache, both
 * ending in the same init.
 */
#include "engine/actions/Animation.h"

#include "engine/base/Create.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit)
{
    return createAutoreleased<Animation>(frames, delayPerUnit);
}

Animation* Animation::createWithSpriteFrameNames(const std::vector<std::string>& names, float delayPerUnit)
{
    Vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        // A skipped name also shortens the animation: three names with one unknown, at 0.1 s each,
        // last 0.2 s.
        if (frame) frames.pushBack(frame);
    }
    return createWithSpriteFrames(frames, delayPerUnit);
}

bool Animation::init(const Vector<SpriteFrame*>& frames, float delayPerUnit)
{
    _frames = frames;
    // Keeps the duration from going negative.
    _delayPerUnit = std::max(delayPerUnit, 0.0f);
    return true;
}

} // namespace engine
