/*
 * Calls per-frame updates in priority order and then the timers whose time has come. Both lists
 * share one rule: while update() walks them by index, nothing is erased or put in the middle;
 * removals only set a mark that the walk skips, and the sweep at the end of the frame drops marked
 * entries and restores the priority order. Outside a frame the sweep runs at once. The paused flag
 * belongs to the target and covers its update and its timers alike.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Timing.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// A target has at most one live update, since the earlier one is marked removed first. The paused
// argument resets the state of the whole target, its timers included.
void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback)
{
    if (!target || !callback) {
        log("Scheduler::scheduleUpdate: no target or no callback");
        return;
    }
    unscheduleUpdate(target);
    _pausedTargets[target] = paused;
    auto entry = std::unique_ptr<UpdateEntry>(new UpdateEntry{target, priority, std::move(callback)});
    // Keep the list sorted by priority; a newcomer goes after the entries of the same priority.
    auto at = std::upper_bound(_updates.begin(), _updates.end(), priority,
                               [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    if (_updating) {
        // Inserting would shift the entries being walked; new updates start next frame anyway.
        at = _updates.end();
    }
    _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    for (auto& entry : _updates) {
        if (entry->target == target && !entry->removed) entry->removed = true;
    }
    if (!_updating) removeMarkedEntries();
}

// A selector identifies a target's timer by itself; without one the key is compared, and just
// against function timers. Marked timers are not found, so one that has reached its last call can
// be scheduled anew.
Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const
{
    for (const auto& timer : _timers) {
        if (timer->removed || timer->target != target) continue;
        if (selector ? timer->selector == selector : (!timer->selector && timer->key == key)) return timer.get();
    }
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused)
{
    _pausedTargets[timer->target] = paused;
    Timer* existing = findTimer(timer->selector, timer->key, timer->target);
    // Rescheduling keeps the time already elapsed: a timer 0.4 into an interval of 1 that is given
    // 0.5 is due after another 0.1.
    if (existing) {
        existing->interval = timer->interval;
        existing->repeat = timer->repeat;
        existing->delay = timer->delay;
        if (timer->callback) existing->callback = std::move(timer->callback);
        return;
    }
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused)
{
    if (!selector || !target) {
        log("Scheduler::schedule: no selector or no target");
        return;
    }
    addTimer(std::unique_ptr<Timer>(new Timer{target, selector, std::string(), nullptr, interval, repeat, delay, 0, 0,
                                              delay > 0}),
             paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused)
{
    if (!callback || !target || key.empty()) {
        log("Scheduler::schedule: no callback, no target or an empty key");
        return;
    }
    addTimer(std::unique_ptr<Timer>(
                 new Timer{target, nullptr, key, std::move(callback), interval, repeat, delay, 0, 0, delay > 0}),
             paused);
}

void Scheduler::removeTimer(Timer* timer)
{
    if (!timer) return;
    timer->removed = true;
    if (!_updating) removeMarkedEntries();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    removeTimer(findTimer(selector, std::string(), target));
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    removeTimer(findTimer(nullptr, key, target));
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return findTimer(selector, std::string(), target) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const
{
    return findTimer(nullptr, key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    for (auto& timer : _timers) {
        if (timer->target == target) timer->removed = true;
    }
    for (auto& entry : _updates) {
        if (entry->target == target) entry->removed = true;
    }
    // Forgets the paused state too, which unscheduleUpdate and unschedule leave alone.
    _pausedTargets.erase(target);
    if (!_updating) removeMarkedEntries();
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : _timers) timer->removed = true;
    for (auto& entry : _updates) entry->removed = true;
    _pausedTargets.clear();
    if (!_updating) removeMarkedEntries();
}

void Scheduler::pauseTarget(Ref* target)
{
    _pausedTargets[target] = true;
}

void Scheduler::resumeTarget(Ref* target)
{
    auto it = _pausedTargets.find(target);
    if (it != _pausedTargets.end()) it->second = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const
{
    auto it = _pausedTargets.find(target);
    return it != _pausedTargets.end() && it->second;
}

void Scheduler::advance(Timer& timer, float dt)
{
    timer.elapsed += dt;
    // A delay replaces the interval for the first call: delay 2 and interval 0.5 come due at 2,
    // then 0.5 later.
    double due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (!hasReached(timer.elapsed, due)) return;

    // The callback gets the time really gathered, and at most one call is made per frame: interval
    // 0.1 with a dt of 0.35 gives one call with 0.35.
    float sinceLastCall = static_cast<float>(timer.elapsed);
    timer.elapsed = 0;
    timer.waitingForDelay = false;
    ++timer.timesExecuted;
    // repeat counts the calls after the first, so 2 means three calls. The mark is set before the
    // callback, which lets the callback schedule the same timer again as a new one.
    bool lastCall = timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat;
    if (lastCall) timer.removed = true;

    // The target may remove itself from the scene inside its own callback.
    Ref* target = timer.target;
    target->retain();
    if (timer.selector) {
        (target->*timer.selector)(sinceLastCall);
    } else {
        // A copy, because the callback may reschedule its own key and addTimer would then replace
        // the function while it runs.
        std::function<void(float)> callback = timer.callback;
        callback(sinceLastCall);
    }
    target->release();
}

void Scheduler::update(float dt)
{
    _updating = true;

    // The count is fixed here, so updates appended by callbacks wait for the next frame.
    std::size_t updateCount = _updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = *_updates[i];
        if (entry.removed || isTargetPaused(entry.target)) continue;
        Ref* target = entry.target;
        target->retain();
        std::function<void(float)> callback = entry.callback;
        callback(dt);
        target->release();
    }

    // Taken after the updates ran: a timer scheduled by an update is advanced this frame, one
    // scheduled by a timer callback from the next.
    std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *_timers[i];
        if (timer.removed || isTargetPaused(timer.target)) continue;
        advance(timer, dt);
    }

    _updating = false;
    removeMarkedEntries();
}

// Must not run while update() walks the lists, since erasing shifts indexes and destroys entries
// in use. The stable sort keeps equal priorities in the order they were added.
void Scheduler::removeMarkedEntries()
{
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->removed; }),
                   _updates.end());
    // Updates scheduled during a frame were appended; put them in their priority place.
    std::stable_sort(_updates.begin(), _updates.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
}

} // namespace engine
