#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

#include <string>

/// The picture of an obstacle car as the stage builder reads it from a map (its position and scale).
class EnemySprite : public engine::Sprite {
public:
    /// The car of frame `frameName` (also the node's name); null when the frame is missing.
    static EnemySprite* create(std::string frameName, bool isUpDown);
    ~EnemySprite() override = default;
    bool init(const std::string& frameName, bool isUpDown);

    virtual bool getIsUpDown() const;
    virtual void setIsUpDown(bool isUpDown);
    virtual bool getCanMoveUp() const;
    virtual void setCanMoveUp(bool canMoveUp);
    virtual bool getCanMoveDown() const;
    virtual void setCanMoveDown(bool canMoveDown);
    virtual int getDistance() const;
    virtual void setDistance(int distance);

    /// Whether `p` lies within twice the bounding box around the position, edges included.
    bool containsPoint(engine::Vec2 p) const;
    /// Whether the car, moved along its axis by the move from `from` to `to`, would overlap `other`.
    bool checkCollide(engine::Vec2 to, engine::Vec2 from, engine::Rect other) const;

private:
    bool _isUpDown = false;
    bool _canMoveUp = true;
    bool _canMoveDown = true;
    int _distance = 0;
};
