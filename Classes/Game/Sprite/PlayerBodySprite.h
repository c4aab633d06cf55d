#pragma once

#include "Game/Sprite/PhysicsSprite.h"

/// The body of the player's car: shape "main_player" at rest, "main_player_L" while dragged.
class PlayerBodySprite final : public PhysicsSprite {
public:
    PlayerBodySprite() = default;
    ~PlayerBodySprite() = default;

    bool getMoveUp() const override;
    void setMoveUp(bool moveUp) override;
    bool getMoveDown() const override;
    void setMoveDown(bool moveDown) override;
    float getOriginPosition() const override;
    void setOriginPosition(float originPosition) override;
    float getLastPosition() const override;
    void setLastPosition(float lastPosition) override;

    /// The sprite "main_player.png" at `position` and scale; its x / 32 is the car's fixed origin. No body yet;
    /// false when the frame is missing.
    bool init(engine::Vec2 position, float scaleX, float scaleY);
    /// A body of `type` (see `setBodyType`) with the resting shape.
    void createBody(int type);
    /// A dynamic body with the lengthened shape.
    void select();

private:
    bool moveUp = false;
    bool moveDown = false;
    float originPosition = 0;
    float lastPosition = 0;
};
