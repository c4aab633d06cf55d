/*
 * Keeps a retained sprite and a Box2D body in step. A derived class first sets the sprite with
 * `initNode`, the world must be set as well, and then `makeBody` creates the body where the sprite
 * stands. From then on the body leads, and `update` copies its position and angle back to the
 * sprite.
 */
#include "Game/Sprite/PhysicsSprite.h"

#include "Game/Extension/GB2ShapeCache-x.h"

#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdint>
#include <cstdio>

using namespace engine;

PhysicsSprite::PhysicsSprite() = default;

PhysicsSprite::~PhysicsSprite()
{
    // Gives back only the reference taken in `initNode`; the body stays in its world until
    // `destroyBody` is called.
    if (node) node->release();
}

bool PhysicsSprite::isDirty() const
{
    return true;
}

void PhysicsSprite::setWorld(b2World* newWorld)
{
    world = newWorld;
}

void PhysicsSprite::setPhysicsBody(b2Body* newBody)
{
    body = newBody;
}

void PhysicsSprite::setBodyType(int type)
{
    bodyType = type == 0 ? b2_staticBody : type == 2 ? b2_kinematicBody : b2_dynamicBody;
}

void PhysicsSprite::LoadBody()
{
    LoadBody(bodyName);
}

void PhysicsSprite::LoadBody(const std::string& name)
{
    // Needs both `node` and `world`. A node at x = 320 gives a body at 320 / 32 = 10 metres. The
    // previous `body` pointer is overwritten without destroying that body, so call `destroyBody`
    // before loading another shape.
    b2BodyDef definition;
    definition.type = bodyType;
    definition.position.Set(node->getPositionX() / PTM_RATIO, node->getPositionY() / PTM_RATIO);
    body = world->CreateBody(&definition);
    body->SetFixedRotation(true);
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
    cache->addFixturesToBody(body, name);
    node->setAnchorPoint(cache->anchorPointForShape(name));
}

void PhysicsSprite::update()
{
    const b2Vec2& position = body->GetPosition();
    node->setPosition(position.x * PTM_RATIO, position.y * PTM_RATIO);
    node->setRotation(-(body->GetAngle() * RADIANS_TO_DEGREES));
}

void PhysicsSprite::destroyBody()
{
    // Clearing the pointer below makes a second call do nothing.
    if (!body) return;
    world->DestroyBody(body);
    body = nullptr;
}

Animation* PhysicsSprite::createAnimation(const std::string& name, int from, int to, float delay)
{
    Vector<SpriteFrame*> frames;
    std::string missing;
    for (int k = from; k <= to; ++k) {
        char frameName[256];
        std::snprintf(frameName, sizeof frameName, "%s_%d.png", name.c_str(), k);
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
            frames.pushBack(frame);
        } else {
            missing += missing.empty() ? frameName : std::string(", ") + frameName;
        }
    }
    if (!missing.empty()) log("PhysicsSprite: the animation %s leaves out frames not in the cache: %s", name.c_str(),
                              missing.c_str());
    return Animation::createWithSpriteFrames(frames, delay);
}

bool PhysicsSprite::initNode(const std::string& frameName, const Vec2& position, float scaleX, float scaleY)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return false;
    // The old node is released only after the new frame was found, so a failed call leaves the
    // object unchanged.
    if (node) node->release();
    node = sprite;
    node->retain();
    node->setScale(scaleX, scaleY);
    node->setPosition(position);
    return true;
}

void PhysicsSprite::makeBody(int type, const std::string& shape)
{
    setBodyType(type);
    LoadBody(shape);
    body->SetTransform(body->GetPosition(), 0);
    body->SetFixedRotation(true);
    // The play layer finds a body's sprite through this.
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(node);
    // Box2D sweeps a bullet against other moving bodies too, so a fast drag does not jump through
    // them.
    body->SetBullet(true);
}
