/*
 * Moves an inner container under a clipping view, first with the finger and then by scheduled
 * steps. Touches arrive directly or, from widgets inside, through interceptTouchEvent; both ways
 * lead to startDrag, drag and endDrag. The container's position is the scroll state. Automatic
 * scrolls share one AutoScroll record and one schedule key, so a new touch, jump or scroll ends
 * the running one without calling its `done`. init() must have made the container before children
 * are added or touches handled.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Create.h"
#include "engine/base/Timing.h"
#include "engine/base/Touch.h"
#include "engine/ui/ScrollDefaults.h"

#include <algorithm>

namespace engine {

namespace {

const char* const AUTO_SCROLL_KEY = "ScrollView.autoScroll";

} // namespace

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

ScrollView::~ScrollView()
{
    if (_innerContainer) _innerContainer->release();
}

bool ScrollView::init()
{
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    // Retained as well as being a child: removing the view's children by hand must not leave it dangling.
    _innerContainer = Layout::create();
    _innerContainer->retain();
    // The base class's addChild is named explicitly because this class's own override would add
    // the container to itself.
    Layout::addChild(_innerContainer, _innerContainer->getLocalZOrder(), _innerContainer->getTag());
    setInnerContainerSize(getContentSize());
    return true;
}

void ScrollView::setDirection(Direction direction)
{
    _direction = direction;
    jumpToStart();
}

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    // Setting the container's present size again widens it to the new view where needed, and also
    // jumps to the start. A container widened earlier does not shrink with the view.
    if (_innerContainer) setInnerContainerSize(_innerContainer->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    _innerContainer->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    jumpToStart();
}

const Size& ScrollView::getInnerContainerSize() const
{
    return _innerContainer->getContentSize();
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::jumpToStart()
{
    if (!_innerContainer) return;
    stopAutoScroll();
    // Vertical: the top of the container at the top of the view. Horizontal: its left end at the view's left.
    _innerContainer->setPosition(_direction == Direction::Vertical ? getMinContainerPosition() : Vec2::ZERO);
}

Vec2 ScrollView::getMinContainerPosition() const
{
    // A view 200 high over a container 500 high gives -300, where the tops meet; at 0 the bottoms
    // meet. The container is at least as large as the view, so the result is never above zero, as
    // the clamp in clampToEnds requires.
    const Size& view = getContentSize();
    const Size& container = _innerContainer->getContentSize();
    return _direction == Direction::Vertical ? Vec2(0, view.height - container.height)
                                             : Vec2(view.width - container.width, 0);
}

Vec2 ScrollView::clampToEnds(const Vec2& position) const
{
    Vec2 low = getMinContainerPosition();
    return Vec2(std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    // Widget's own handler is not called, so a touch directly on the view is neither highlighted,
    // reported to the touch callback nor passed to enclosing widgets.
    if (!isEnabled() || !hitTest(touch->getLocation())) return false;
    startDrag();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    drag(touch->getDelta());
}

void ScrollView::onTouchEnded(Touch*, Event*)
{
    endDrag();
}

void ScrollView::onTouchCancelled(Touch*, Event*)
{
    endDrag();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    switch (type) {
    case TouchEventType::Began:
        _tookOverPress = false;
        startDrag();
        break;
    case TouchEventType::Moved:
        // The distance is measured from where the touch began. If the finger is 5 units away and
        // then 9, the second move cancels the press and drags by that move's 4 units; the first 5
        // are not made up.
        if (!_tookOverPress &&
            touch->getLocation().distance(touch->getStartLocation()) > ScrollDefaults::CANCEL_PRESS_DISTANCE) {
            _tookOverPress = true;
            sender->cancelPress();
        }
        if (_tookOverPress) drag(touch->getDelta());
        break;
    case TouchEventType::Ended:
    case TouchEventType::Cancelled:
        // Runs even if the press was never taken over, because startDrag may have stopped a
        // spring-back that now has to resume.
        endDrag();
        break;
    }
}

void ScrollView::startDrag()
{
    stopAutoScroll();
    _dragStartPosition = _innerContainer->getPosition();
    _dragged = false;
}

void ScrollView::drag(const Vec2& fingerDelta)
{
    Vec2 along = _direction == Direction::Vertical ? Vec2(0, fingerDelta.y) : Vec2(fingerDelta.x, 0);
    if (along == Vec2::ZERO) return;
    const Size& view = getContentSize();
    float bounce = ScrollDefaults::BOUNCE_FRACTION * (_direction == Direction::Vertical ? view.height : view.width);
    // With a view 200 high and a container 500 high, the bounce is 40 and the container can move
    // between -340 and 40.
    Vec2 low = getMinContainerPosition() - Vec2(bounce, bounce);
    Vec2 high(bounce, bounce);
    Vec2 wanted = _innerContainer->getPosition() + along;
    _innerContainer->setPosition(std::clamp(wanted.x, low.x, high.x), std::clamp(wanted.y, low.y, high.y));
    _dragged = true;
}

void ScrollView::endDrag()
{
    Vec2 inside = clampToEnds(_innerContainer->getPosition());
    if (inside != _innerContainer->getPosition()) {
        scrollContainerTo(inside, ScrollDefaults::BOUNCE_BACK_SECONDS, nullptr);
    }
}

void ScrollView::scrollContainerTo(const Vec2& position, float seconds, std::function<void()> done)
{
    stopAutoScroll();
    _autoScroll = AutoScroll{_innerContainer->getPosition(), position, seconds, 0, std::move(done)};
    schedule([this](float dt) { stepAutoScroll(dt); }, 0, AUTO_SCROLL_KEY);
}

void ScrollView::stopAutoScroll()
{
    unschedule(AUTO_SCROLL_KEY);
    _autoScroll.done = nullptr;
}

void ScrollView::stepAutoScroll(float dt)
{
    _autoScroll.elapsed += dt;
    bool finished = hasReached(_autoScroll.elapsed, _autoScroll.seconds);
    // Time past the end must count as exactly 1, since the easing curve turns back beyond it: t =
    // 1.5 would give 0.75. Halfway through the time, the container has covered 0.75 of the way.
    float t = finished ? 1.0f : static_cast<float>(_autoScroll.elapsed / _autoScroll.seconds);
    float eased = t * (2 - t);
    _innerContainer->setPosition(_autoScroll.from + (_autoScroll.to - _autoScroll.from) * eased);
    if (!finished) return;
    // Taken out first because stopAutoScroll clears it, and called last so that it can start
    // another scroll without that one being stopped here.
    std::function<void()> done = std::move(_autoScroll.done);
    stopAutoScroll();
    if (done) done();
}

} // namespace engine
