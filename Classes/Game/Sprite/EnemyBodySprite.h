#pragma once

#include "Game/Sprite/PhysicsSprite.h"

#include <string>

/// The body of an obstacle car or a fixed block: shape "main_enemy_k" at rest, "main_enemy_kL" while dragged.
class EnemyBodySprite final : public PhysicsSprite {
public:
    EnemyBodySprite() = default;
    ~EnemyBodySprite() = default;

    bool getMoveUp() const override;
    void setMoveUp(bool moveUp) override;
    bool getMoveDown() const override;
    void setMoveDown(bool moveDown) override;
    float getOriginPosition() const override;
    void setOriginPosition(float originPosition) override;
    float getLastPosition() const override;
    void setLastPosition(float lastPosition) override;
    virtual bool getIsUpDown() const;
    virtual void setIsUpDown(bool isUpDown);
    virtual std::string getName() const;
    virtual void setName(const std::string& name);

    /// The sprite "main_enemy_<picture>.png" at `position` and scale; the fixed origin is x / 32 for a car
    /// along y, y / 32 otherwise. No body yet; false when the frame is missing.
    bool init(engine::Vec2 position, int picture, bool isUpDown, float scaleX, float scaleY);
    /// A body of `type` (see `setBodyType`) with the resting shape.
    void createBody(int type);
    /// A dynamic body with the lengthened shape, `name` + "L".
    void select();

private:
    bool moveUp = false;
    bool moveDown = false;
    float originPosition = 0;
    float lastPosition = 0;
    bool isUpDown = false;
    std::string name;
};
