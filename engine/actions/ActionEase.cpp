/*
 * Drives a wrapped action through an easing curve: start and stop are passed on, and each update
 * hands over the eased progress, so the inner action's own clock goes unused.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

ActionEase::~ActionEase()
{
    assignRetained<ActionInterval>(_inner, nullptr);
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    assignRetained(_inner, action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress)
{
    // The eased value may lie outside 0..1.
    _inner->update(ease(progress));
}

} // namespace engine
