#pragma once

namespace engine {

/// Frame times are floats (1/60 is not exact), so a wait of `duration` counts as over once the accumulated time
/// is within this tolerance of it: a 1 s delay stepped by 1/60 ends on frame 60, not 61.
constexpr double kTimeTolerance = 1e-6;

inline bool hasReached(double elapsed, double duration)
{
    return elapsed + kTimeTolerance >= duration;
}

} // namespace engine
