/*
 * Shows an obstacle car and answers hit questions about it through the shared `PieceProbe`
 * helpers. The movement flags and the distance are plain storage that the hit tests ignore; only
 * the axis flag affects `checkCollide`.
 */
#include "Game/Sprite/EnemySprite.h"

#include "Game/Sprite/PieceProbe.h"

#include "engine/base/Create.h"

EnemySprite* EnemySprite::create(std::string frameName, bool isUpDown)
{
    return engine::createAutoreleased<EnemySprite>(frameName, isUpDown);
}

bool EnemySprite::init(const std::string& frameName, bool isUpDown)
{
    if (!initWithSpriteFrameName(frameName)) return false;
    // `checkCollide` passes this name back to `create`, so the node has to keep its frame name;
    // under another name no probe could be made.
    setName(frameName);
    _distance = 0;
    _canMoveDown = true;
    _canMoveUp = true;
    _isUpDown = isUpDown;
    return true;
}

bool EnemySprite::getIsUpDown() const
{
    return _isUpDown;
}

void EnemySprite::setIsUpDown(bool isUpDown)
{
    _isUpDown = isUpDown;
}

bool EnemySprite::getCanMoveUp() const
{
    return _canMoveUp;
}

void EnemySprite::setCanMoveUp(bool canMoveUp)
{
    _canMoveUp = canMoveUp;
}

bool EnemySprite::getCanMoveDown() const
{
    return _canMoveDown;
}

void EnemySprite::setCanMoveDown(bool canMoveDown)
{
    _canMoveDown = canMoveDown;
}

int EnemySprite::getDistance() const
{
    return _distance;
}

void EnemySprite::setDistance(int distance)
{
    _distance = distance;
}

bool EnemySprite::containsPoint(engine::Vec2 p) const
{
    return PieceProbe::containsPoint(*this, p);
}

bool EnemySprite::checkCollide(engine::Vec2 to, engine::Vec2 from, engine::Rect other) const
{
    // The autoreleased probe is added to no parent and only supplies the scaled box, so the car
    // itself does not move. An up-down car at y = 100 with from.y = 50 and to.y = 70 is tested at
    // y = 120, and its x stays the same whatever the drag did sideways.
    EnemySprite* probe = EnemySprite::create(getName(), _isUpDown);
    if (!probe) return false;
    probe->setVisible(false);
    probe->setScale(getScaleX(), getScaleY());
    const engine::Vec2 moved = _isUpDown ? engine::Vec2(getPositionX(), getPositionY() + to.y - from.y)
                                         : engine::Vec2(getPositionX() + to.x - from.x, getPositionY());
    probe->setPosition(moved);
    return PieceProbe::overlaps(*probe, moved, other);
}
