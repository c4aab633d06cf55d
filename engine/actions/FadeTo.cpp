/*
 * Sets the opacity on each update by interpolating between the value read at the start and the
 * given end.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    _end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at each start, so a rerun fades from the current opacity. From 200 to 0, progress 0.25
    // gives 150.
    _start = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (_target) _target->setOpacity(lerp(_start, _end, progress));
}

} // namespace engine
