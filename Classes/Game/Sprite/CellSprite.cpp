/*
 * Draws one board cell from a fixed sprite frame and carries a border flag and an index that
 * drawing does not use.
 */
#include "Game/Sprite/CellSprite.h"

#include "engine/base/Create.h"

CellSprite* CellSprite::create()
{
    return engine::createAutoreleased<CellSprite>();
}

bool CellSprite::init()
{
    return initWithSpriteFrameName("main_enemy_5.png");
}

bool CellSprite::getIsBorder() const
{
    return _isBorder;
}

void CellSprite::setIsBorder(bool isBorder)
{
    _isBorder = isBorder;
}

int CellSprite::getId() const
{
    return _id;
}

void CellSprite::setId(int id)
{
    _id = id;
}
