#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A member function called by a timer with the time since its last call.
using SEL_SCHEDULE = void (Ref::*)(float);

/// Per-frame updates and timers, advanced by the director once a frame while it is not paused.
///
/// Targets are the objects the callbacks belong to; a paused target's callbacks wait. Callbacks scheduled while
/// the scheduler runs start on the next frame; callbacks removed while it runs are not called again.
class Scheduler : public Ref {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    /// Priority of the engine's own per-frame work (the action manager), which runs before any other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    /// Calls `callback(dt)` every frame; lower priorities run first, equal ones in the order they were scheduled.
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback);
    void unscheduleUpdate(Ref* target);

    /// Calls `selector` on `target` once `delay` has passed, then every `interval` (0: every frame), `repeat` more
    /// times (REPEAT_FOREVER: until unscheduled). Scheduling the same selector again updates its timing.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    /// The same for a callback known by `key` among the target's callbacks.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;
    /// Removes the target's timers and its per-frame update.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    /// Advances every running timer and update by `dt` seconds.
    void update(float dt);

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        std::function<void(float)> callback;
        bool removed = false;
    };
    struct Timer {
        Ref* target;
        SEL_SCHEDULE selector;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0;
        unsigned timesExecuted = 0;
        bool waitingForDelay;
        bool removed = false;
    };

    Timer* findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const;
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    void removeTimer(Timer* timer);
    void advance(Timer& timer, float dt);
    void removeMarkedEntries();

    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::unordered_map<const Ref*, bool> _pausedTargets;
    bool _updating = false;
};

} // namespace engine
