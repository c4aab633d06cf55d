#pragma once

#include "engine/base/Vec2.h"

#include <box2d/box2d.h>

#include <string>

namespace engine {
class Animation;
class Sprite;
} // namespace engine

/// One display sprite paired with one Box2D body, which it rebuilds as static or dynamic on demand.
///
/// The play layer holds the selected car as a `PhysicsSprite` and reaches the car's move state through the
/// eight accessors without knowing which kind of car it is. Deleting through this base does not compile: the
/// layer deletes the body sprites through their own types.
class PhysicsSprite {
public:
    /// Pixels per metre on both axes: a body's position is its sprite's position divided by this.
    static constexpr float PTM_RATIO = 32;
    /// Degrees in a radian: a sprite's rotation is minus its body's angle times this.
    static constexpr float RADIANS_TO_DEGREES = 57.29578f;

    PhysicsSprite();
    PhysicsSprite(const PhysicsSprite&) = delete;
    PhysicsSprite& operator=(const PhysicsSprite&) = delete;

    virtual bool isDirty() const;
    virtual bool getMoveUp() const = 0;
    virtual void setMoveUp(bool moveUp) = 0;
    virtual bool getMoveDown() const = 0;
    virtual void setMoveDown(bool moveDown) = 0;
    virtual float getOriginPosition() const = 0;
    virtual void setOriginPosition(float originPosition) = 0;
    virtual float getLastPosition() const = 0;
    virtual void setLastPosition(float lastPosition) = 0;

    void setWorld(b2World* world);
    void setPhysicsBody(b2Body* body);
    /// 0 static, 2 kinematic, anything else dynamic; used by the next `LoadBody`.
    void setBodyType(int type);
    /// A new body at the node's position / 32 with the named shape's fixtures; the node takes the shape's anchor.
    void LoadBody();
    void LoadBody(const std::string& name);
    /// Puts the node where the body is.
    void update();
    void destroyBody();
    /// Frames name + "_k.png" for k = from to to, `delay` seconds each; frames the cache lacks are left out
    /// with a log line.
    engine::Animation* createAnimation(const std::string& name, int from, int to, float delay);

    engine::Sprite* getNode() const { return node; }
    b2Body* getBody() const { return body; }
    b2World* getWorld() const { return world; }
    b2BodyType getBodyType() const { return bodyType; }
    const std::string& getBodyName() const { return bodyName; }
    void setBodyName(const std::string& name) { bodyName = name; }

protected:
    ~PhysicsSprite();

    /// Sets `node` (retained) from a sprite frame with the scales and position; false when the frame is missing.
    bool initNode(const std::string& frameName, const engine::Vec2& position, float scaleX, float scaleY);
    /// What `createBody` and `select` share: a body of `type` with the shape, angle 0, fixed rotation, user data
    /// the node, bullet.
    void makeBody(int type, const std::string& shape);

    engine::Sprite* node = nullptr;
    b2Body* body = nullptr;
    b2World* world = nullptr;
    b2BodyType bodyType = b2_staticBody;
    std::string bodyName;
};
