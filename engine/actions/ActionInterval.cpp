/*
 * Turns frame times into a progress of 0 to 1 and hands it to the subclass's update.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/Timing.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    _duration = std::max(duration, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

bool ActionInterval::isDone() const
{
    return hasReached(_elapsed, _duration);
}

void ActionInterval::step(float dt)
{
    _elapsed += dt;
    // A finished action gets exactly 1: at 2.5 s of 2 s, not 1.25.
    float progress = isDone() ? 1.0f : static_cast<float>(_elapsed / _duration);
    update(progress);
}

} // namespace engine
