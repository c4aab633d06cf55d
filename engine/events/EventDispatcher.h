#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/events/EventListener.h"
#include "engine/scene/NodeListeners.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

/// Hands touches and custom events to listeners.
///
/// Order: listeners of fixed negative priority (lowest first), then listeners attached to nodes in front-to-back
/// drawing order (the node drawn last is asked first; listeners of one node in the order they were added), then
/// listeners of fixed positive priority. A listener attached to a node that is not running is skipped; so is a
/// touch listener whose node or an ancestor of it is hidden. Listeners added during a dispatch hear the next
/// event; listeners removed during a dispatch are not called again.
class EventDispatcher : public NodeListeners {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Attaches `listener` to `node`: it is asked in the node's drawing order and removed with the node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers `listener` at `priority`, which must not be 0 (0 is the place of the scene graph's listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Registers a custom listener for `eventName` with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false) override;
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    std::size_t getListenerCount() const { return _listeners.size(); }

    void dispatchEvent(Event* event);
    /// Builds a custom event with `payload` (none when null), dispatches it and discards it.
    void dispatchCustomEvent(const std::string& eventName, const Value* payload = nullptr);

private:
    void addListener(EventListener* listener);
    /// The registered listeners of `type` in dispatch order, retained by the returned vector.
    Vector<EventListener*> listenersInOrder(EventListener::Type type, bool forTouch) const;
    bool isReachable(const EventListener* listener, bool forTouch) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchCustom(EventCustom* event);

    Vector<EventListener*> _listeners;
};

} // namespace engine
