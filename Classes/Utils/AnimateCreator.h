#pragma once

#include <string>
#include <vector>

namespace engine {
class Animate;
class Animation;
}

/// Animations of sprite frames from the sprite-frame cache, played once; the sprite keeps the last frame.
/// Names that the cache does not know are skipped.
class AnimateCreator {
public:
    /// The frames `format` names with each number from `from` to `to`, counting down when to < from.
    static engine::Animation* createAnimation(const char* format, int from, int to, float delay);
    static engine::Animation* createAnimation(const std::vector<std::string>& frameNames, float delay);
    static engine::Animate* createAnimate(const char* format, int from, int to, float delay);
    static engine::Animate* createAnimate(const std::vector<std::string>& frameNames, float delay);
};
