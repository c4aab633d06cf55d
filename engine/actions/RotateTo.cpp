/*
 * Interpolates from the rotation read at each start to a fixed end angle, so a second run straight
 * after the first begins at the end angle and turns nothing.
 */
#include "engine/actions/RotateTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    _end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateTo::update(float progress)
{
    if (_target) _target->setRotation(lerp(_start, _end, progress));
}

} // namespace engine
