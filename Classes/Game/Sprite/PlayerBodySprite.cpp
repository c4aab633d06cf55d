/*
 * Pairs the player's sprite with its Box2D body. `init` has to succeed before `createBody` or
 * `select`, because both place the new body by the node. The movement flags and the last position
 * are only stored here.
 */
#include "Game/Sprite/PlayerBodySprite.h"

bool PlayerBodySprite::getMoveUp() const
{
    return moveUp;
}

void PlayerBodySprite::setMoveUp(bool value)
{
    moveUp = value;
}

bool PlayerBodySprite::getMoveDown() const
{
    return moveDown;
}

void PlayerBodySprite::setMoveDown(bool value)
{
    moveDown = value;
}

float PlayerBodySprite::getOriginPosition() const
{
    return originPosition;
}

void PlayerBodySprite::setOriginPosition(float value)
{
    originPosition = value;
}

float PlayerBodySprite::getLastPosition() const
{
    return lastPosition;
}

void PlayerBodySprite::setLastPosition(float value)
{
    lastPosition = value;
}

bool PlayerBodySprite::init(engine::Vec2 position, float scaleX, float scaleY)
{
    bodyName = "main_player.png";
    if (!initNode(bodyName, position, scaleX, scaleY)) return false;
    // The origin is always taken from x, as the player's car travels along y: a sprite at x = 176
    // stores 5.5. A missing frame leaves the origin as it was.
    originPosition = position.x / PTM_RATIO;
    return true;
}

void PlayerBodySprite::createBody(int type)
{
    makeBody(type, "main_player");
}

void PlayerBodySprite::select()
{
    makeBody(1, "main_player_L");
}
