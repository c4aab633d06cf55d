/*
 * Places the target at its start position plus a fraction of the delta.
 */
#include "engine/actions/MoveBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    _delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float progress)
{
    // Computed from the start, not added step by step, so rounding does not build up: x 10 with
    // delta 40 is 30 halfway.
    if (_target) _target->setPosition(_start + _delta * progress);
}

} // namespace engine
