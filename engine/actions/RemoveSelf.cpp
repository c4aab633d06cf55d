/*
 * Detaches the target from its parent when updated; without a target it does nothing.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create()
{
    auto* action = new RemoveSelf();
    action->autorelease();
    return action;
}

void RemoveSelf::update(float)
{
    if (_target) _target->removeFromParentAndCleanup(true);
}

} // namespace engine
