/*
 * Adds a fixed angle to the rotation read when the action starts; each frame is computed afresh
 * from that start, so rounding errors do not pile up over the frames.
 */
#include "engine/actions/RotateBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    _delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float progress)
{
    if (_target) _target->setRotation(_start + _delta * progress);
}

} // namespace engine
