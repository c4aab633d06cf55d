/*
 * Holds the index, address and rectangle of one cell as plain values. The setters check nothing
 * and do not keep the three in step, so whoever changes one must update the others.
 */
#include "Game/Sprite/GridModel.h"

#include "engine/base/Create.h"

GridModel* GridModel::create()
{
    return engine::createAutoreleased<GridModel>();
}

bool GridModel::init()
{
    _id = 0;
    _address = engine::Vec2();
    _gridRect = engine::Rect();
    return true;
}

int GridModel::getId() const
{
    return _id;
}

void GridModel::setId(int id)
{
    _id = id;
}

engine::Vec2 GridModel::getAddress() const
{
    return _address;
}

void GridModel::setAddress(engine::Vec2 address)
{
    _address = address;
}

engine::Rect GridModel::getGridRect() const
{
    return _gridRect;
}

void GridModel::setGridRect(engine::Rect gridRect)
{
    _gridRect = gridRect;
}
