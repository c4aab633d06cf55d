/*
 * Declares a listener that pairs one event name with a callback, both set in create since the
 * constructor is private.
 */
#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

/// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return _eventName; }
    // Does nothing when the callback is empty.
    void invoke(EventCustom* event) const;

private:
    EventListenerCustom() : EventListener(Type::Custom) {}

    std::string _eventName;
    std::function<void(EventCustom*)> _callback;
};

} // namespace engine
