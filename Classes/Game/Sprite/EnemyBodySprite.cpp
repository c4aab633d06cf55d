/*
 * Pairs an obstacle's sprite with a Box2D body whose fixture shape is looked up under the same
 * name as its picture. `init` must succeed first, since it stores that name and creates the node
 * the body is placed by. After that `createBody` and `select` each build a new body through
 * `makeBody`.
 */
#include "Game/Sprite/EnemyBodySprite.h"

#include <cstdio>

bool EnemyBodySprite::getMoveUp() const
{
    return moveUp;
}

void EnemyBodySprite::setMoveUp(bool value)
{
    moveUp = value;
}

bool EnemyBodySprite::getMoveDown() const
{
    return moveDown;
}

void EnemyBodySprite::setMoveDown(bool value)
{
    moveDown = value;
}

float EnemyBodySprite::getOriginPosition() const
{
    return originPosition;
}

void EnemyBodySprite::setOriginPosition(float value)
{
    originPosition = value;
}

float EnemyBodySprite::getLastPosition() const
{
    return lastPosition;
}

void EnemyBodySprite::setLastPosition(float value)
{
    lastPosition = value;
}

bool EnemyBodySprite::getIsUpDown() const
{
    return isUpDown;
}

void EnemyBodySprite::setIsUpDown(bool value)
{
    isUpDown = value;
}

std::string EnemyBodySprite::getName() const
{
    return name;
}

void EnemyBodySprite::setName(const std::string& value)
{
    name = value;
}

bool EnemyBodySprite::init(engine::Vec2 position, int picture, bool upDown, float scaleX, float scaleY)
{
    isUpDown = upDown;
    // Only the coordinate across the car's travel is kept, in metres: an up-down car at x = 160
    // stores 160 / 32 = 5.
    originPosition = (upDown ? position.x : position.y) / PTM_RATIO;
    char text[32];
    std::snprintf(text, sizeof text, "main_enemy_%d", picture);
    name = text;
    return initNode(name + ".png", position, scaleX, scaleY);
}

void EnemyBodySprite::createBody(int type)
{
    makeBody(type, name);
}

void EnemyBodySprite::select()
{
    makeBody(1, name + "L");
}
