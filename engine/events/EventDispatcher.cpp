/*
 * Keeps the registered listeners and hands them touch and custom events. Registration places a
 * listener either at a node or at a non-zero fixed priority, and both routes end in addListener. A
 * dispatch first takes a retained, sorted snapshot from listenersInOrder, then rechecks
 * isReachable before each call, so handlers may add, remove or disable listeners while it runs.
 * Touch events go to the one-by-one listeners first, and what those did not swallow goes to the
 * all-at-once listeners. The _registered flag and membership of _listeners change together in
 * addListener and removeEventListener.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

/// Numbers the nodes of a tree in drawing order.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, long>& order, long& next)
{
    // Children with negative z are drawn before their parent, so they take lower numbers. The loop
    // stops at the first child of z 0 or more and so relies on the list being sorted by z. For a
    // node with children at -1 and 1, the child at -1 gets 0, the node 1 and the child at 1 gets
    // 2.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children.at(i), order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children.at(i), order, next);
}

const Node* rootOf(const Node* node)
{
    while (node->getParent()) node = node->getParent();
    return node;
}

/// Keeps the listener's node alive while its handler runs: a handler may remove its own node.
class NodeGuard {
public:
    explicit NodeGuard(Node* node) : _node(node)
    {
        if (_node) _node->retain();
    }
    ~NodeGuard()
    {
        if (_node) _node->release();
    }
    NodeGuard(const NodeGuard&) = delete;
    NodeGuard& operator=(const NodeGuard&) = delete;

private:
    Node* _node;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* listener)
{
    if (listener->_registered) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->_registered = true;
    _listeners.pushBack(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority: no listener or no node");
        return;
    }
    // Checked before the fields are written, so a refused second registration leaves the
    // listener's present node and priority intact.
    if (listener->_registered) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    // Held as a plain pointer without a retain, so the listener has to be removed before the node
    // dies.
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    // 0 is refused because listenersInOrder splits the fixed list at the first positive priority
    // and puts the scene graph there.
    if (!listener || priority == 0) {
        log("EventDispatcher::addEventListenerWithFixedPriority: no listener, or priority 0");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->_registered) return;
    // Cleared before the erase, which may drop the last reference to the listener. A dispatch in
    // progress still holds it in its snapshot, and isReachable skips it there because of this
    // flag.
    listener->_registered = false;
    listener->_node = nullptr;
    _listeners.eraseObject(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (!target) return;
    // Matches are gathered first because removeEventListener erases from _listeners, which would
    // upset a loop running over it.
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners) {
        if (listener->_node == target) matching.push_back(listener);
    }
    for (EventListener* listener : matching) removeEventListener(listener);
    if (recursive) {
        for (Node* child : target->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners) {
        if (listener->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(listener)->getEventName() == eventName) {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching) removeEventListener(listener);
}

// Ends because everything in _listeners is marked registered, so each pass really erases the back
// entry.
void EventDispatcher::removeAllEventListeners()
{
    while (!_listeners.empty()) removeEventListener(_listeners.back());
}

// A fixed-priority listener has no node and needs only to be registered and enabled. Otherwise the
// node must be running and, for touches, visible along with every ancestor.
bool EventDispatcher::isReachable(const EventListener* listener, bool forTouch) const
{
    if (!listener->_registered || !listener->_enabled) return false;
    const Node* node = listener->_node;
    if (!node) return true;
    if (!node->isRunning()) return false;
    if (forTouch) {
        for (const Node* n = node; n; n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
    }
    return true;
}

Vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Type type, bool forTouch) const
{
    std::vector<EventListener*> fixed;
    std::vector<EventListener*> sceneGraph;
    for (EventListener* listener : _listeners) {
        if (listener->getType() != type || !isReachable(listener, forTouch)) continue;
        (listener->_node ? sceneGraph : fixed).push_back(listener);
    }

    std::unordered_map<const Node*, long> drawOrder;
    long next = 0;
    // Each tree is numbered once: its root gets an entry, so later listeners in the same tree skip
    // the walk. The counter runs on between trees, so two nodes never share a number.
    for (EventListener* listener : sceneGraph) {
        const Node* root = rootOf(listener->_node);
        if (!drawOrder.count(root)) numberInDrawOrder(root, drawOrder, next);
    }
    // Higher numbers were drawn later and come first. Stable sorting keeps listeners of one node
    // in the order they were added.
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&](EventListener* a, EventListener* b) {
        return drawOrder[a->_node] > drawOrder[b->_node];
    });
    std::stable_sort(fixed.begin(), fixed.end(),
                     [](EventListener* a, EventListener* b) { return a->_fixedPriority < b->_fixedPriority; });

    Vector<EventListener*> ordered;
    ordered.reserve(fixed.size() + sceneGraph.size());
    // With priorities 2, -1 and 1 the sorted list is -1, 1, 2 and the split falls at 1, giving -1,
    // scene graph, 1, 2. Without a positive priority the split is the end, and all fixed listeners
    // come first.
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(), [](EventListener* l) { return l->_fixedPriority > 0; });
    for (auto it = fixed.begin(); it != firstPositive; ++it) ordered.pushBack(*it);
    for (EventListener* listener : sceneGraph) ordered.pushBack(listener);
    for (auto it = firstPositive; it != fixed.end(); ++it) ordered.pushBack(*it);
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event) return;
    if (event->getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else {
        dispatchCustom(static_cast<EventCustom*>(event));
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    // A copy, since swallowed touches are taken out of it while the loop below runs over the
    // event's own list.
    std::vector<Touch*> unswallowed = event->getTouches();

    // Claimed touches are followed to their end even when the listener's node was hidden meanwhile.
    Vector<EventListener*> oneByOne = listenersInOrder(EventListener::Type::TouchOneByOne, code == Code::Began);
    for (Touch* touch : event->getTouches()) {
        for (EventListener* base : oneByOne) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (!isReachable(listener, code == Code::Began)) continue;
            NodeGuard guard(listener->_node);
            event->setCurrentTarget(listener->_node);
            bool handled = false;
            if (code == Code::Began) {
                if (listener->onTouchBegan && listener->onTouchBegan(touch, event)) {
                    listener->_claimedTouches.push_back(touch);
                    handled = true;
                }
            } else if (listener->hasClaimed(touch)) {
                handled = true;
                if (code == Code::Moved) {
                    if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
                } else {
                    // Dropped before the handler runs, so the claim is already gone for any event
                    // the handler dispatches itself.
                    listener->forget(touch);
                    auto& handler = code == Code::Ended ? listener->onTouchEnded : listener->onTouchCancelled;
                    if (handler) handler(touch, event);
                }
            }
            if (handled && listener->_swallowTouches) {
                unswallowed.erase(std::remove(unswallowed.begin(), unswallowed.end(), touch), unswallowed.end());
                break;
            }
            if (event->isStopped()) break;
        }
        if (code == Code::Ended || code == Code::Cancelled) {
            // The touch object goes away; no listener may keep it as claimed.
            for (EventListener* listener : _listeners) {
                // Covers listeners the loop above did not reach, for example one disabled or taken
                // off stage after claiming. A leftover pointer could match a later touch created
                // at the same address.
                if (listener->getType() == EventListener::Type::TouchOneByOne) {
                    static_cast<EventListenerTouchOneByOne*>(listener)->forget(touch);
                }
            }
        }
    }

    if (unswallowed.empty() || event->isStopped()) return;
    // A separate event, so all-at-once listeners see just the remaining touches and stopping it
    // leaves the original event's flag alone.
    EventTouch rest(code, unswallowed);
    Vector<EventListener*> allAtOnce = listenersInOrder(EventListener::Type::TouchAllAtOnce, true);
    for (EventListener* base : allAtOnce) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!isReachable(listener, code == Code::Began)) continue;
        NodeGuard guard(listener->_node);
        rest.setCurrentTarget(listener->_node);
        const EventListenerTouchAllAtOnce::Handler* handler = nullptr;
        switch (code) {
        case Code::Began: handler = &listener->onTouchesBegan; break;
        case Code::Moved: handler = &listener->onTouchesMoved; break;
        case Code::Ended: handler = &listener->onTouchesEnded; break;
        case Code::Cancelled: handler = &listener->onTouchesCancelled; break;
        }
        if (*handler) (*handler)(unswallowed, &rest);
        if (rest.isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event)
{
    Vector<EventListener*> ordered = listenersInOrder(EventListener::Type::Custom, false);
    for (EventListener* base : ordered) {
        auto* listener = static_cast<EventListenerCustom*>(base);
        if (listener->getEventName() != event->getEventName() || !isReachable(listener, false)) continue;
        NodeGuard guard(listener->_node);
        event->setCurrentTarget(listener->_node);
        listener->invoke(event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, const Value* payload)
{
    EventCustom event(eventName);
    if (payload) event.setValue(*payload);
    dispatchEvent(&event);
}

} // namespace engine
