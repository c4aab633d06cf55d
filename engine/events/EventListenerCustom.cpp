#include "engine/events/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback)
{
    auto* listener = new EventListenerCustom();
    listener->_eventName = eventName;
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

void EventListenerCustom::invoke(EventCustom* event) const
{
    if (!_callback) return;
    // The callback may remove this listener; keep the function alive until it returns.
    std::function<void(EventCustom*)> callback = _callback;
    callback(event);
}

} // namespace engine
