/*
 * Runs child actions side by side: update turns the overall progress into elapsed seconds and
 * gives each unfinished child its own progress from them. A child shorter than the whole is ended
 * and stopped at its own time, and its flag keeps later updates and stop from touching it again.
 */
#include "engine/actions/Spawn.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Timing.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    std::vector<FiniteTimeAction*> present;
    for (FiniteTimeAction* action : actions) {
        if (action) present.push_back(action);
    }
    return createAutoreleased<Spawn>(present);
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Spawn>(actions.data());
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) log("Spawn: created with no actions; it ends at once");
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        _actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    _finished.assign(_actions.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so that a repeated spawn runs all its children again.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) _actions.at(i)->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress)
{
    double now = static_cast<double>(progress) * getDuration();
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions.at(i);
        double duration = action->getDuration();
        // With durations 0.1 and 0.2, halfway is 0.1 s: the first ends and the second is at one
        // half. Full progress ends whatever is left, whatever the rounding.
        if (progress < 1 && !hasReached(now, duration)) {
            action->update(static_cast<float>(now / duration));
            continue;
        }
        action->update(1);
        action->stop();
        _finished[i] = true;
    }
}

} // namespace engine
