/*
 * Blocks touches for whatever lies under an overlay. The listener is added on each entry to the
 * stage and removed on each exit.
 */
#include "Utils/ModalLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

ModalLayer* ModalLayer::create()
{
    return engine::createAutoreleased<ModalLayer>();
}

void ModalLayer::takeEveryTouch(engine::Node* owner)
{
    auto* swallowAll = engine::EventListenerTouchOneByOne::create();
    swallowAll->setSwallowTouches(true);
    // Returning true claims the touch; swallowing applies only to claimed touches, so both
    // settings are needed.
    swallowAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallowAll, owner);
}

bool ModalLayer::init()
{
    return engine::Layer::init();
}

void ModalLayer::onEnter()
{
    engine::Layer::onEnter();
    takeEveryTouch(this);
}

void ModalLayer::onExit()
{
    // Every onEnter adds a new listener, so without this a layer that re-enters would collect
    // several.
    _eventDispatcher->removeEventListenersForTarget(this);
    engine::Layer::onExit();
}

void ModalLayer::menuCloseCallBack(engine::Ref*)
{
    removeFromParentAndCleanup(true);
}
