/*
 * Turns one-by-one touches into press events for a callback and a highlighted state for subclasses
 * to draw. A touch listener feeds the four touch handlers, which pass each event to the enclosing
 * widgets before reporting it themselves, so that an enclosing widget can call cancelPress first.
 * `_pressCancelled` carries that decision through the touch: once it is set, the handlers still
 * pass events outwards but report nothing more.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Create.h"
#include "engine/base/Touch.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

Widget* Widget::create()
{
    return createAutoreleased<Widget>();
}

Widget::~Widget()
{
    if (!_touchListener) return;
    // The listener's callbacks capture this widget, so it must be out of the dispatcher before the
    // widget is gone.
    _eventDispatcher->removeEventListener(_touchListener);
    _touchListener->release();
}

bool Widget::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setEnabled(bool enabled)
{
    // The highlight is left alone: a press in progress goes on, and onTouchEnded reads this flag
    // to end it as cancelled.
    _enabled = enabled;
    onPressStateChanged();
}

void Widget::setBright(bool bright)
{
    _bright = bright;
    onPressStateChanged();
}

void Widget::setTouchEnabled(bool enabled)
{
    // After a cleanup the old listener still exists but is no longer registered, so enabling again
    // gets past this check, drops that listener and makes a new one.
    if (enabled == isTouchEnabled()) return;
    if (_touchListener) {
        _eventDispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
    if (!enabled) return;
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

bool Widget::isTouchEnabled() const
{
    // Cleanup removes the node's listeners; the widget then no longer takes touches.
    return _touchListener && _touchListener->isRegistered();
}

Rect Widget::getWindowRect() const
{
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

bool Widget::hitTest(const Vec2& windowPoint) const
{
    Vec2 local = convertToNodeSpace(windowPoint);
    if (!Rect(Vec2::ZERO, getContentSize()).containsPoint(local)) return false;
    // A button scrolled partly out of a clipping view takes no touch on its hidden part, even
    // though the point lies in its own rectangle.
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* widget = dynamic_cast<Widget*>(ancestor);
        if (widget && widget->clipsChildren() && !widget->getWindowRect().containsPoint(windowPoint)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const
{
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor)) return widget;
    }
    return nullptr;
}

void Widget::cancelPress()
{
    // Keeps Cancelled from being reported twice for one press, or after the press has ended.
    if (_pressCancelled) return;
    _pressCancelled = true;
    setHighlighted(false);
    report(TouchEventType::Cancelled);
}

void Widget::onExit()
{
    _pressCancelled = true;
    setHighlighted(false);
    Node::onExit();
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    if (!_enabled || !hitTest(touch->getLocation())) return false;
    _pressCancelled = false;
    setHighlighted(true);
    // An enclosing widget may cancel the press during this call; Began is then not reported at
    // all.
    propagate(TouchEventType::Began, touch);
    if (!_pressCancelled) report(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    // Sliding off the widget and back highlights it again, but a cancelled press stays
    // unhighlighted wherever the finger goes.
    if (!_pressCancelled) setHighlighted(hitTest(touch->getLocation()));
    propagate(TouchEventType::Moved, touch);
    if (!_pressCancelled) report(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    propagate(TouchEventType::Ended, touch);
    if (_pressCancelled) return;
    // Set before reporting, so a handler that calls cancelPress or takes the widget off the stage
    // causes no second report.
    _pressCancelled = true;
    // Must be read before setHighlighted(false) clears the flag. A finger lifted on a widget
    // disabled during the press gives false, hence Cancelled.
    bool released = _highlighted && _enabled;
    setHighlighted(false);
    report(released ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    propagate(TouchEventType::Cancelled, touch);
    if (_pressCancelled) return;
    _pressCancelled = true;
    setHighlighted(false);
    report(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::setHighlighted(bool highlighted)
{
    // Subclasses are told only of real changes, not of each move within the widget.
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    onPressStateChanged();
}

void Widget::report(TouchEventType type)
{
    if (!_touchCallback) return;
    // The callback may replace itself.
    TouchCallback callback = _touchCallback;
    callback(this, type);
}

void Widget::propagate(TouchEventType type, Touch* touch)
{
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

} // namespace engine
