/*
 * Plays an inner action several times by mapping the overall progress to a round and a fraction of
 * it.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Timing.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    assignRetained(_inner, action);
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat()
{
    assignRetained<FiniteTimeAction>(_inner, nullptr);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _round = 0;
    _roundStarted = false;
}

void Repeat::stop()
{
    // A completed round has already stopped the inner action, so only one cut short is stopped
    // here.
    if (_roundStarted) _inner->stop();
    _roundStarted = false;
    ActionInterval::stop();
}

// Completes every round that has passed, then updates the current one. With 3 rounds of 2 s, a
// jump to progress 0.5 is 3 s: round 0 is finished and stopped, and round 1 starts and gets 0.5.
void Repeat::update(float progress)
{
    double roundLength = _inner->getDuration();
    double now = static_cast<double>(progress) * getDuration();
    while (_round < _times) {
        if (!_roundStarted) {
            _inner->startWithTarget(_target);
            _roundStarted = true;
        }
        double roundStart = _round * roundLength;
        // Progress 1 finishes all remaining rounds, whatever rounding does to the times.
        if (progress < 1 && !hasReached(now, roundStart + roundLength)) {
            _inner->update(static_cast<float>(std::max(now - roundStart, 0.0) / roundLength));
            return;
        }
        _inner->update(1);
        _inner->stop();
        ++_round;
        _roundStarted = false;
    }
}

} // namespace engine
