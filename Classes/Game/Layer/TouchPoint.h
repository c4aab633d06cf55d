#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

/// The marker of one finger on the multi-touch path: where the finger is and the colour of its touch id.
/// It draws nothing of its own.
class TouchPoint : public engine::Node {
public:
    /// A marker spanning `parent`'s content size from its bottom-left corner.
    static TouchPoint* touchPointWithParent(engine::Node* parent);

    TouchPoint();

    virtual engine::Vec2 getTouchPos() const;
    virtual void setTouchPos(engine::Vec2 touchPos);
    virtual engine::Color3B getTouchColor() const;
    virtual void setTouchColor(engine::Color3B touchColor);

private:
    engine::Vec2 _touchPos;
    engine::Color3B _touchColor = engine::Color3B::BLACK;
};
