/*
 * Builds sprite-frame animations from a numbered name pattern or from a ready list. The pattern
 * forms expand into a list first, and the Animate forms wrap the resulting Animation, so all four
 * end in the same list overload.
 */
#include "Utils/AnimateCreator.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"

#include <cstdio>

engine::Animation* AnimateCreator::createAnimation(const char* format, int from, int to, float delay)
{
    std::vector<std::string> names;
    int step = to < from ? -1 : 1;
    // The end is tested after the push, so from == to still gives one name; 3 to 1 gives 3, 2, 1.
    for (int i = from;; i += step) {
        char name[256];
        std::snprintf(name, sizeof name, format, i);
        names.push_back(name);
        if (i == to) break;
    }
    return createAnimation(names, delay);
}

engine::Animation* AnimateCreator::createAnimation(const std::vector<std::string>& frameNames, float delay)
{
    return engine::Animation::createWithSpriteFrameNames(frameNames, delay);
}

engine::Animate* AnimateCreator::createAnimate(const char* format, int from, int to, float delay)
{
    return engine::Animate::create(createAnimation(format, from, to, delay));
}

engine::Animate* AnimateCreator::createAnimate(const std::vector<std::string>& frameNames, float delay)
{
    return engine::Animate::create(createAnimation(frameNames, delay));
}
