/*
 * Defines empty default bodies for the touch callbacks, so a call that a derived class does not
 * override returns at once with no effect; the parameters stay unnamed because nothing reads them.
 */
#include "Game/Layer/TouchDelegate.h"

void TouchDelegate::setTouchStatus(InputLayer::TouchStatus) {}
void TouchDelegate::changeTouchStatus(InputLayer::TouchStatus) {}
void TouchDelegate::changeTouchMoved(engine::Vec2) {}
void TouchDelegate::touchBegan(engine::Vec2) {}
void TouchDelegate::touchMoved(engine::Vec2) {}
void TouchDelegate::touchEnded(engine::Vec2) {}
void TouchDelegate::touchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
void TouchDelegate::touchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
void TouchDelegate::touchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
void TouchDelegate::touchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}
