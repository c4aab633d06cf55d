/*
 * Interpolates the three colour channels separately from the colour read at the start to the end
 * colour. The start colour is read again on each start, so a repeat begins from whatever colour
 * the target has then.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color)
{
    _end = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float progress)
{
    if (!_target) return;
    _target->setColor(Color3B(lerp(_start.r, _end.r, progress), lerp(_start.g, _end.g, progress),
                              lerp(_start.b, _end.b, progress)));
}

} // namespace engine
