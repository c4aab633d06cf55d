/*
 * Translates engine touches into delegate calls along two paths: one finger at a time, or several
 * at once reduced to the newest. Both paths pass the point on first, then update the left/right
 * status, and on a move also report the distance travelled. The single-touch path holds one
 * finger's id from its start to its end and turns others down meanwhile. The multi-touch path
 * keeps a marker per finger in a map and the order of arrival in a separate list, and the two must
 * change together.
 */
#include "Game/Layer/InputLayer.h"

#include "Game/Layer/TouchDelegate.h"
#include "Game/Layer/TouchPoint.h"
#include "Scene/GameScene.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"

#include <algorithm>

const std::array<engine::Color3B, 5> InputLayer::touchColors = {
    engine::Color3B(255, 255, 0), engine::Color3B(0, 0, 255), engine::Color3B(0, 255, 0),
    engine::Color3B(255, 0, 0),   engine::Color3B(255, 0, 255),
};
engine::Map<int, TouchPoint*> InputLayer::touchPoints;
std::vector<int> InputLayer::touchIds;

InputLayer* InputLayer::create()
{
    return engine::createAutoreleased<InputLayer>();
}

// The marker map and id list are static, so entries left by an earlier layer would otherwise be
// taken for fingers on this one.
InputLayer::InputLayer()
{
    touchPoints.clear();
    touchIds.clear();
}

bool InputLayer::init()
{
    if (!Layer::init()) return false;
    // This mode delivers touches to the single-touch handlers, not to those that take a vector of
    // touches.
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    _touchStatus = TouchStatusNone;
    _lastMovePosition = engine::Vec2(0, 0);
    // Setup clears the delegate, so it has to be set after the layer is created. Until then
    // touches are still claimed and tracked, but nobody is told.
    _touchDelegate = nullptr;
    return true;
}

TouchDelegate* InputLayer::getTouchDelegate() const { return _touchDelegate; }
void InputLayer::setTouchDelegate(TouchDelegate* touchDelegate) { _touchDelegate = touchDelegate; }

InputLayer::TouchStatus InputLayer::getTouchStatus() const
{
    return _touchStatus;
}

void InputLayer::setTouchStatus(engine::Vec2 point, bool isDown)
{
    TouchStatus status = TouchStatusNone;
    if (isDown) {
        // The middle counts as left: in a window 640 wide, x = 320 gives left and x = 321 gives
        // right.
        status = point.x <= engine::Director::getInstance()->getWinSize().width / 2 ? TouchStatusLeft
                                                                                    : TouchStatusRight;
    }
    // The delegate hears the current status on every call, but the change notice below only when
    // it differs from the stored one. The new value is stored before that notice, so a delegate
    // that asks for the status from inside it gets the new one.
    if (_touchDelegate) _touchDelegate->setTouchStatus(status);
    if (status == _touchStatus) return;
    _touchStatus = status;
    if (_touchDelegate) _touchDelegate->changeTouchStatus(status);
}

void InputLayer::setTouchMoved(engine::Vec2 point)
{
    engine::Vec2 movement(0, 0);
    // The point (0, 0) stands for "no earlier move". After a move at (100, 200), one at (110, 195)
    // reports (10, -5).
    if (_lastMovePosition != engine::Vec2(0, 0)) movement = point - _lastMovePosition;
    _lastMovePosition = point;
    if (_touchDelegate) _touchDelegate->changeTouchMoved(movement);
}

GameScene* InputLayer::getGameScene() const
{
    // The cast gives null both when the owner has no parent and when that parent is another kind
    // of node.
    engine::Node* owner = getParent();
    return owner ? dynamic_cast<GameScene*>(owner->getParent()) : nullptr;
}

// --- One touch at a time (the path the game uses) ----------------------------------------------------------------

bool InputLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // A second finger would move the first one's block by its own movement and drop it on its own lift, leaving
    // the block tinted between two cells.
    if (_claimedTouchId != NO_TOUCH) return false;
    // Held until this finger ends or is cancelled; returning true below is what makes the engine
    // send its later events here.
    _claimedTouchId = touch->getID();
    const engine::Vec2 point = touch->getLocation();
    if (_touchDelegate) _touchDelegate->touchBegan(point);
    setTouchStatus(point, true);
    return true;
}

void InputLayer::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 point = touch->getLocation();
    if (_touchDelegate) _touchDelegate->touchMoved(point);
    setTouchStatus(point, true);
    setTouchMoved(point);
}

void InputLayer::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 point = touch->getLocation();
    if (_touchDelegate) _touchDelegate->touchEnded(point);
    setTouchStatus(point, false);
    // Released last, after the delegate has finished with this finger, so that the next one can be
    // claimed.
    _claimedTouchId = NO_TOUCH;
}

// Left unforwarded, a touch the system takes away (a call, a notification shade) would leave the dragged block
// tinted between two cells: ending it where it was last seen lets the board layer snap and untint it.
void InputLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

// --- All touches at once -----------------------------------------------------------------------------------------

engine::Color3B InputLayer::touchColorFor(int touchId)
{
    const int count = static_cast<int>(touchColors.size());
    // The remainder of a negative number is negative in C++, hence the second step. For id 7 it
    // gives 2, green; for id -1 it gives (-1 + 5) % 5 = 4, magenta.
    return touchColors[static_cast<std::size_t>((touchId % count + count) % count)];
}

TouchPoint* InputLayer::newestTouchPoint()
{
    // Reading the last element of an empty vector is undefined, so this check must come first.
    if (touchIds.empty()) return nullptr;
    return touchPoints.at(touchIds.back());
}

void InputLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (_touchDelegate) _touchDelegate->touchesBegan(touches, event);
    for (engine::Touch* touch : touches) {
        TouchPoint* marker = TouchPoint::touchPointWithParent(this);
        marker->setTouchPos(touch->getLocation());
        marker->setTouchColor(touchColorFor(touch->getID()));
        addChild(marker, 1);
        // The map finds a marker by finger id, while the list below remembers which finger came
        // last.
        touchPoints.insert(touch->getID(), marker);
        touchIds.push_back(touch->getID());
    }
    // However many fingers landed in this batch, the delegate gets one start, at the newest
    // finger's point.
    if (TouchPoint* newest = newestTouchPoint()) {
        const engine::Vec2 point = newest->getTouchPos();
        if (_touchDelegate) _touchDelegate->touchBegan(point);
        engine::log("%s position:%lf, %lf", __PRETTY_FUNCTION__, static_cast<double>(point.x),
                    static_cast<double>(point.y));
        setTouchStatus(point, true);
    }
}

void InputLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (_touchDelegate) _touchDelegate->touchesMoved(touches, event);
    for (engine::Touch* touch : touches) {
        if (TouchPoint* marker = touchPoints.at(touch->getID())) marker->setTouchPos(touch->getLocation());
    }
    // Every moved finger updates its marker, but the newest one's point is reported even when only
    // an older finger moved.
    if (TouchPoint* newest = newestTouchPoint()) {
        const engine::Vec2 point = newest->getTouchPos();
        if (_touchDelegate) _touchDelegate->touchMoved(point);
        setTouchStatus(point, true);
        setTouchMoved(point);
    }
}

void InputLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (_touchDelegate) _touchDelegate->touchesEnded(touches, event);
    // Taken before the loop, which erases ids and so changes which one is last.
    const int lastId = touchIds.empty() ? -1 : touchIds.back();
    engine::Vec2 endPoint(0, 0);
    for (engine::Touch* touch : touches) {
        const int id = touch->getID();
        TouchPoint* marker = touchPoints.at(id);
        // A finger without a marker has nothing to remove, so it is skipped.
        if (!marker) continue;
        // Read before the marker is removed. If fingers 1 and 2 lift together, the end is reported
        // where finger 2's marker last stood.
        if (id == lastId) endPoint = marker->getTouchPos();
        removeChild(marker, true);
        touchPoints.erase(id);
        auto listed = std::find(touchIds.begin(), touchIds.end(), id);
        if (listed != touchIds.end()) touchIds.erase(listed);
    }
    if (touchPoints.empty()) touchIds.clear();

    if (TouchPoint* newest = newestTouchPoint()) {
        // The newest remaining finger takes over as if it had just gone down.
        const engine::Vec2 point = newest->getTouchPos();
        if (_touchDelegate) _touchDelegate->touchBegan(point);
        setTouchStatus(point, true);
    } else {
        if (_touchDelegate) _touchDelegate->touchEnded(endPoint);
        setTouchStatus(endPoint, false);
    }
}

void InputLayer::onTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}
