/*
 * Interpolates a multiplier from 1 to the given factor and applies it to both start scales, so
 * unequal axes keep their ratio.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return createAutoreleased<ScaleBy>(duration, factor);
}

bool ScaleBy::init(float duration, float factor)
{
    _factor = factor;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleBy::update(float progress)
{
    if (!_target) return;
    // With a factor of 3, halfway gives 2, so a start scale of 0.5 becomes 1.
    float factor = lerp(1.0f, _factor, progress);
    _target->setScaleX(_startX * factor);
    _target->setScaleY(_startY * factor);
}

} // namespace engine
