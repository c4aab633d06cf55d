/*
 * Shows the player's car and answers hit questions about it through the shared `PieceProbe`
 * helpers. The movement flags and the distance are only stored and do not influence the tests.
 */
#include "Game/Sprite/PlayerSprite.h"

#include "Game/Sprite/PieceProbe.h"

#include "engine/base/Create.h"

PlayerSprite* PlayerSprite::create()
{
    return engine::createAutoreleased<PlayerSprite>();
}

bool PlayerSprite::init()
{
    if (!initWithSpriteFrameName("main_player.png")) return false;
    _distance = 0;
    _canMoveUp = true;
    _canMoveDown = true;
    return true;
}

bool PlayerSprite::getCanMoveUp() const
{
    return _canMoveUp;
}

void PlayerSprite::setCanMoveUp(bool canMoveUp)
{
    _canMoveUp = canMoveUp;
}

bool PlayerSprite::getCanMoveDown() const
{
    return _canMoveDown;
}

void PlayerSprite::setCanMoveDown(bool canMoveDown)
{
    _canMoveDown = canMoveDown;
}

int PlayerSprite::getDistance() const
{
    return _distance;
}

void PlayerSprite::setDistance(int distance)
{
    _distance = distance;
}

bool PlayerSprite::containsPoint(engine::Vec2 p) const
{
    return PieceProbe::containsPoint(*this, p);
}

bool PlayerSprite::checkCollide(engine::Vec2 to, engine::Vec2 from, engine::Rect other) const
{
    // A hidden, autoreleased copy stands in for the moved car, so the real one stays put. Its
    // scale must match, because the tested box is the copy's bounding box. With the car at y =
    // 200, from.y = 80 and to.y = 50, the box is centred on y = 170; the drag's x is ignored.
    PlayerSprite* probe = PlayerSprite::create();
    if (!probe) return false;
    probe->setVisible(false);
    probe->setScale(getScaleX(), getScaleY());
    probe->setPosition(getPositionX(), getPositionY() + to.y - from.y);
    return PieceProbe::overlaps(*probe, engine::Vec2(getPositionX(), probe->getPositionY()), other);
}
