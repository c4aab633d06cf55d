/*
 * Interpolates each axis on its own from the scale read at the start to its own end value.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start rather than in init, because an earlier action in a sequence may change
    // the scale before this one's turn comes.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _endX, progress));
    _target->setScaleY(lerp(_startY, _endY, progress));
}

} // namespace engine
