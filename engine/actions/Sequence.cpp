/*
 * Plays child actions back to back on one timeline: initWithActions lays out their start times,
 * and update turns the overall progress into seconds and walks a cursor forward over the children.
 * Only the child at the cursor can be started and unfinished, so stop has at most one child to
 * stop. startWithTarget rewinds the cursor and must come before update.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"
#include "engine/base/Timing.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    std::vector<FiniteTimeAction*> present;
    for (FiniteTimeAction* action : actions) {
        if (action) present.push_back(action);
    }
    auto* sequence = new Sequence();
    sequence->initWithActions(present);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new Sequence();
    sequence->initWithActions(actions.data());
    sequence->autorelease();
    return sequence;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) log("Sequence: created with no actions; it ends at once");
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        _startTimes.push_back(total);
        _actions.pushBack(action);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _next = 0;
    _nextStarted = false;
}

void Sequence::stop()
{
    if (_next < _actions.size() && _nextStarted) _actions.at(_next)->stop();
    ActionInterval::stop();
}

void Sequence::update(float progress)
{
    double now = static_cast<double>(progress) * getDuration();
    // One call can pass several children: with durations 0.1 and 0.2, a jump to 0.15 s ends the
    // first and puts the second at a quarter.
    while (_next < _actions.size()) {
        FiniteTimeAction* action = _actions.at(_next);
        double start = _startTimes[_next];
        double end = start + action->getDuration();
        if (!hasReached(now, start)) return;
        if (!_nextStarted) {
            action->startWithTarget(_target);
            _nextStarted = true;
        }
        // At full progress a started child is finished even if rounding leaves `now` short of its
        // end.
        if (!hasReached(now, end) && progress < 1) {
            action->update(static_cast<float>((now - start) / action->getDuration()));
            return;
        }
        action->update(1);
        action->stop();
        ++_next;
        _nextStarted = false;
    }
}

} // namespace engine
