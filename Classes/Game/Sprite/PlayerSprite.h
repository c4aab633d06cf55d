#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

/// The picture of the player's car as the stage builder reads it from a map (its position and scale).
class PlayerSprite : public engine::Sprite {
public:
    /// Null when the frame "main_player.png" is missing.
    static PlayerSprite* create();
    ~PlayerSprite() override = default;
    bool init() override;

    virtual bool getCanMoveUp() const;
    virtual void setCanMoveUp(bool canMoveUp);
    virtual bool getCanMoveDown() const;
    virtual void setCanMoveDown(bool canMoveDown);
    virtual int getDistance() const;
    virtual void setDistance(int distance);

    /// Whether `p` lies within twice the bounding box around the position, edges included.
    bool containsPoint(engine::Vec2 p) const;
    /// Whether the car, moved along y by to.y - from.y, would overlap `other`.
    bool checkCollide(engine::Vec2 to, engine::Vec2 from, engine::Rect other) const;

private:
    bool _canMoveUp = true;
    bool _canMoveDown = true;
    int _distance = 0;
};
