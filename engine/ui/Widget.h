#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

/// The base of the UI widgets (button, layout, scroll and page views): a node that can take touches one at a
/// time and report them to a touch-event callback.
///
/// A touch-enabled widget claims a touch that begins on it (inside its content rectangle and inside every
/// clipping widget around it) while it is enabled, and swallows it. While the finger is on it, it is
/// highlighted; lifting the finger on it reports Ended, lifting it elsewhere reports Cancelled. Each touch event
/// is also passed to the enclosing widgets, so that a scroll view can take over a drag that began on a button.
/// The anchor is the middle; colour and opacity cascade to the children.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    /// Called with the widget as sender.
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    Widget() = default;
    ~Widget() override;
    bool init() override;

    /// A disabled widget takes no new touch, and a press it is disabled in ends as cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// A widget that is not bright shows its disabled look (a button its disabled picture); it still takes
    /// touches while enabled.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    /// Whether the widget listens to touches at all (buttons and scroll views do from the start).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    /// Whether a finger is on the widget now.
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(const TouchCallback& callback) { _touchCallback = callback; }

    /// Whether the window point lies on the widget: in its content rectangle and inside every clipping widget
    /// around it.
    virtual bool hitTest(const Vec2& windowPoint) const;
    /// Whether this widget clips its children (drawing and touches) to its rectangle.
    virtual bool clipsChildren() const { return false; }
    /// The widget's content rectangle in window coordinates (its bounding box there, when rotated).
    Rect getWindowRect() const;

    /// Gives up the current press: the widget reports Cancelled at once and ignores the rest of the touch, which
    /// still goes on to the widgets around it. Scroll views call it when a drag takes over.
    void cancelPress();

    /// A widget leaving the stage drops its press without reporting it.
    void onExit() override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// A touch event of `sender`, this widget or one inside it, on its way out to the enclosing widgets; the
    /// default passes it on to the nearest enclosing widget.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    /// The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;

    /// Called when the highlighted, bright or enabled state changes, so that subclasses update their look.
    virtual void onPressStateChanged() {}

private:
    void setHighlighted(bool highlighted);
    void report(TouchEventType type);
    void propagate(TouchEventType type, Touch* touch);

    TouchCallback _touchCallback;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    /// The current touch no longer counts as a press of this widget.
    bool _pressCancelled = false;
};

} // namespace engine
