/*
 * Ties a window-sized node to the event dispatcher through one listener, whose callbacks forward
 * to the virtual touch handlers. The touch mode decides which kind of listener is made. While
 * touch input is off, the mode and the swallow flag are only stored, and the next registration
 * reads them.
 */
#include "engine/ui/Layer.h"

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/NodeServices.h"

namespace engine {

Layer* Layer::create()
{
    return createAutoreleased<Layer>();
}

Layer::~Layer()
{
    // The listener's callbacks hold a bare `this`, so the listener must leave the dispatcher
    // before the layer is gone.
    unregisterTouchListener();
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(NodeServices::get().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    // This asks the listener rather than a stored flag, so enabling again after a cleanup
    // registers a new one.
    if (enabled == isTouchEnabled()) return;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

bool Layer::isTouchEnabled() const
{
    // Cleanup removes the node's listeners; the layer then no longer takes touches.
    return _touchListener && _touchListener->isRegistered();
}

void Layer::setTouchMode(TouchMode mode)
{
    if (mode == _touchMode) return;
    _touchMode = mode;
    if (isTouchEnabled()) {
        unregisterTouchListener();
        registerTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallows)
{
    _swallowsTouches = swallows;
    // The cast relies on the mode matching the live listener, which holds because `setTouchMode`
    // replaces a registered listener whenever the mode changes.
    if (isTouchEnabled() && _touchMode == TouchMode::OneByOne) {
        static_cast<EventListenerTouchOneByOne*>(_touchListener)->setSwallowTouches(swallows);
    }
}

void Layer::registerTouchListener()
{
    // A listener that cleanup took out of the dispatcher may still be held here; its reference is
    // given back before the pointer is overwritten.
    unregisterTouchListener();
    if (_touchMode == TouchMode::OneByOne) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(_swallowsTouches);
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _touchListener = listener;
    } else {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        listener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        _touchListener = listener;
    }
    // This reference keeps the pointer valid for `isTouchEnabled` even after the dispatcher has
    // dropped the listener.
    _touchListener->retain();
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Layer::unregisterTouchListener()
{
    if (!_touchListener) return;
    _eventDispatcher->removeEventListener(_touchListener);
    _touchListener->release();
    // Null makes a further call do nothing; the destructor calls this whether or not touch input
    // was on.
    _touchListener = nullptr;
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}

} // namespace engine
