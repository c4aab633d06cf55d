/*
 * Makes autoreleased markers that store a position and a colour for others to read; the parent's
 * size is copied once, so a later resize does not reach them.
 */
#include "Game/Layer/TouchPoint.h"

#include "engine/render/GLProgram.h"

TouchPoint* TouchPoint::touchPointWithParent(engine::Node* parent)
{
    // The marker is not added to the parent here; that is left to the caller.
    auto* point = new TouchPoint();
    point->setContentSize(parent->getContentSize());
    point->setAnchorPoint(engine::Vec2(0, 0));
    point->autorelease();
    return point;
}

TouchPoint::TouchPoint()
{
    setGLProgram(engine::GLProgram::getBuiltin(engine::GLProgram::SHADER_POSITION_TEXTURE_COLOR));
}

engine::Vec2 TouchPoint::getTouchPos() const { return _touchPos; }
void TouchPoint::setTouchPos(engine::Vec2 touchPos) { _touchPos = touchPos; }
engine::Color3B TouchPoint::getTouchColor() const { return _touchColor; }
void TouchPoint::setTouchColor(engine::Color3B touchColor) { _touchColor = touchColor; }
