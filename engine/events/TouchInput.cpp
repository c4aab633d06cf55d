/*
 * Keeps one Touch per finger id from began until ended or cancelled, and dispatches a one-touch
 * event for each accepted report. Both endings run through finish; moves and endings for unknown
 * ids are logged and dropped.
 */
#include "engine/events/TouchInput.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"

namespace engine {

void TouchInput::touchBegan(int id, const Vec2& point)
{
    if (_touches.contains(id)) {
        log("TouchInput: touch %d began again before it ended; cancelling the first", id);
        // Listeners that claimed the first touch get their cancel before the id is taken over by a
        // new one.
        touchCancelled(id);
    }
    Touch* touch = Touch::create(id, point);
    _touches.insert(id, touch);
    EventTouch event(EventTouch::EventCode::Began, {touch});
    _dispatcher->dispatchEvent(&event);
}

void TouchInput::touchMoved(int id, const Vec2& point)
{
    Touch* touch = _touches.at(id);
    if (!touch) {
        log("TouchInput: touch %d moved but never began", id);
        return;
    }
    touch->moveTo(point);
    EventTouch event(EventTouch::EventCode::Moved, {touch});
    _dispatcher->dispatchEvent(&event);
}

void TouchInput::touchEnded(int id, const Vec2& point)
{
    finish(id, false, &point);
}

void TouchInput::touchCancelled(int id)
{
    finish(id, true, nullptr);
}

void TouchInput::cancelAll()
{
    for (int id : _touches.keys()) touchCancelled(id);
}

void TouchInput::finish(int id, bool cancelled, const Vec2* point)
{
    Touch* touch = _touches.at(id);
    if (!touch) {
        log("TouchInput: touch %d ended but never began", id);
        return;
    }
    // Erasing may drop the map's reference, so this one keeps the touch alive through the
    // dispatch; the id is already free when handlers run.
    touch->retain();
    _touches.erase(id);
    if (point) touch->moveTo(*point);
    EventTouch event(cancelled ? EventTouch::EventCode::Cancelled : EventTouch::EventCode::Ended, {touch});
    _dispatcher->dispatchEvent(&event);
    touch->release();
}

} // namespace engine
