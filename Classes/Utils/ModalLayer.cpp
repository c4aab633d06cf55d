#include "Utils/ModalLayer.h"

#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

ModalLayer* ModalLayer::create()
{
    return engine::createAutoreleased<ModalLayer>();
}

bool ModalLayer::init()
{
    return engine::Layer::init();
}

void ModalLayer::onEnter()
{
    engine::Layer::onEnter();
    auto* swallowAll = engine::EventListenerTouchOneByOne::create();
    swallowAll->setSwallowTouches(true);
    swallowAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(swallowAll, this);
}

void ModalLayer::onExit()
{
    _eventDispatcher->removeEventListenersForTarget(this);
    engine::Layer::onExit();
}

void ModalLayer::menuCloseCallBack(engine::Ref*)
{
    removeFromParentAndCleanup(true);
}
