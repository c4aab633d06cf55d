/*
 * Places the target on the line between its position at the start and a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    _end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float progress)
{
    // Sets the whole position, so other moves made meanwhile are overwritten; progress 1 lands
    // exactly on the end.
    if (_target) _target->setPosition(lerp(_start, _end, progress));
}

} // namespace engine
