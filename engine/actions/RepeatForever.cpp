#include "engine/actions/RepeatForever.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Timing.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    assignRetained(_inner, action);
    return true;
}

RepeatForever::~RepeatForever()
{
    assignRetained<ActionInterval>(_inner, nullptr);
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _roundElapsed = 0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    double roundLength = _inner->getDuration();
    if (roundLength <= 0) {
        // A round of no duration runs once a frame.
        startNextRound();
        return;
    }
    _roundElapsed += dt;
    while (hasReached(_roundElapsed, roundLength)) {
        startNextRound();
        // Keep the exact remainder, even a hair below zero, so that no time is lost or gained round after round.
        _roundElapsed -= roundLength;
    }
    update(static_cast<float>(std::max(_roundElapsed, 0.0) / roundLength));
}

void RepeatForever::startNextRound()
{
    _inner->update(1);
    _inner->stop();
    _inner->startWithTarget(_target);
}

void RepeatForever::update(float progress)
{
    _inner->update(progress);
}

} // namespace engine
