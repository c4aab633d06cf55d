#pragma once

#include "engine/events/EventListener.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

/// Hears touches one at a time. A touch goes on to moved, ended and cancelled only when began returned true
/// (the listener claimed it); with swallowing on, a claimed touch is hidden from the listeners behind.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool hasClaimed(const Touch* touch) const
    {
        return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
    }
    void forget(const Touch* touch)
    {
        _claimedTouches.erase(std::remove(_claimedTouches.begin(), _claimedTouches.end(), touch),
                              _claimedTouches.end());
    }

    bool _swallowTouches = false;
    std::vector<const Touch*> _claimedTouches;
};

} // namespace engine
