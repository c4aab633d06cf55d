#pragma once

#include "engine/base/Vec2.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// The value `progress` of the way from `from` to `to`; exactly `from` at 0 and exactly `to` at 1, so that an
/// action ends on the value it was given.
inline float lerp(float from, float to, float progress)
{
    return from * (1 - progress) + to * progress;
}

inline Vec2 lerp(const Vec2& from, const Vec2& to, float progress)
{
    return {lerp(from.x, to.x, progress), lerp(from.y, to.y, progress)};
}

/// The same for a colour channel or an opacity, rounded and kept within 0..255 (an eased progress can overshoot).
inline std::uint8_t lerp(std::uint8_t from, std::uint8_t to, float progress)
{
    float value = std::clamp(lerp(static_cast<float>(from), static_cast<float>(to), progress), 0.0f, 255.0f);
    return static_cast<std::uint8_t>(std::lround(value));
}

} // namespace engine
