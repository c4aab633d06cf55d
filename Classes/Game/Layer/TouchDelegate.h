#pragma once

#include "Game/Layer/InputLayer.h"

#include "engine/base/Vec2.h"

#include <vector>

namespace engine {
class Event;
class Touch;
}

/// What a play layer hears from its `InputLayer`. Every operation does nothing by default, so an owner overrides
/// only what it uses. Points are window coordinates (origin bottom-left, y up).
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    /// After every touch event, with the status that event gives.
    virtual void setTouchStatus(InputLayer::TouchStatus status);
    /// When the status differs from the one before.
    virtual void changeTouchStatus(InputLayer::TouchStatus status);
    /// After every move event: the movement since the previous move event.
    virtual void changeTouchMoved(engine::Vec2 movement);
    /// A finger went down, or (multi-touch) the newest remaining finger took over.
    virtual void touchBegan(engine::Vec2 point);
    virtual void touchMoved(engine::Vec2 point);
    /// The finger was lifted, or the system cancelled its touch.
    virtual void touchEnded(engine::Vec2 point);
    virtual void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// Never called: a cancelled touch reaches the delegate as `touchEnded`.
    virtual void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
};
