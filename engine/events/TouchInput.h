#pragma once

#include "engine/base/Map.h"
#include "engine/base/Touch.h"
#include "engine/base/Vec2.h"

namespace engine {

class EventDispatcher;

/// Turns finger (or mouse) reports into touch events. Points are window coordinates in design units, origin at
/// the bottom-left; the host converts from its own pixels.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {}

    void touchBegan(int id, const Vec2& point);
    void touchMoved(int id, const Vec2& point);
    void touchEnded(int id, const Vec2& point);
    void touchCancelled(int id);
    /// Cancels every touch that is down (the window lost focus, or the director ends).
    void cancelAll();
    bool isDown(int id) const { return _touches.contains(id); }

private:
    void finish(int id, bool cancelled, const Vec2* point);

    EventDispatcher* _dispatcher;
    Map<int, Touch*> _touches;
};

} // namespace engine
