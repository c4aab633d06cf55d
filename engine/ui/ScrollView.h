#pragma once

#include "engine/ui/Layout.h"

#include <functional>

namespace engine {

/// A clipping view onto a larger inner container that a finger drags along one direction (vertical by default).
///
/// Children added to the scroll view go into the inner container, in its coordinates. The container is never
/// smaller than the view: a smaller size is widened to the view's. The view starts at the top of the container
/// (at its left end when horizontal). Content can be dragged past either end by a bounded distance and springs
/// back when the finger lifts. A drag that begins on a button inside the view cancels the button's press once the
/// finger has moved `ScrollDefaults::CANCEL_PRESS_DISTANCE`, and then scrolls.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };

    static ScrollView* create();
    ScrollView() = default;
    ~ScrollView() override;
    bool init() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    /// The view's size; the inner container is widened to it when smaller.
    void setContentSize(const Size& size) override;
    /// Sets the inner container's size (widened to the view's) and shows its start.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return _innerContainer; }

    /// Children go into the inner container, so that they scroll.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    /// A finger is down: any automatic scroll stops where it is.
    void startDrag();
    /// Moves the content by the finger's movement along the direction, no further past an end than the bounce.
    void drag(const Vec2& fingerDelta);
    /// The finger lifted or was cancelled; the default springs back from past an end.
    virtual void endDrag();
    /// Whether the current touch has moved the content.
    bool isDragged() const { return _dragged; }
    /// Where the inner container was when the current touch began.
    const Vec2& getDragStartPosition() const { return _dragStartPosition; }

    /// Moves the container to `position` over `seconds` (easing out), then calls `done` (may be empty).
    void scrollContainerTo(const Vec2& position, float seconds, std::function<void()> done);

private:
    struct AutoScroll {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        double elapsed = 0;
        std::function<void()> done;
    };

    /// Shows the top of the container (vertical) or its left end (horizontal) at once.
    void jumpToStart();
    void stopAutoScroll();
    void stepAutoScroll(float dt);
    /// The lowest container position, which shows the container's top (vertical) or its right end (horizontal);
    /// the highest is zero, which shows its bottom or its left end.
    Vec2 getMinContainerPosition() const;
    /// The container position nearest to `position` that shows no space past an end.
    Vec2 clampToEnds(const Vec2& position) const;

    Direction _direction = Direction::Vertical;
    Layout* _innerContainer = nullptr;
    AutoScroll _autoScroll;
    Vec2 _dragStartPosition;
    bool _dragged = false;
    /// The press of a widget inside this view has given way to a drag.
    bool _tookOverPress = false;
};

} // namespace engine
