/*
 * Holds a car's address, rectangle, direction and length as independent values. No setter derives
 * one from another: turning the car or changing its length leaves the rectangle as it was, so the
 * caller has to set a matching one.
 */
#include "Game/Sprite/NewBlockModel.h"

#include "engine/base/Create.h"

NewBlockModel* NewBlockModel::create()
{
    return engine::createAutoreleased<NewBlockModel>();
}

bool NewBlockModel::init()
{
    _address = engine::Vec2();
    _blockRect = engine::Rect();
    _isVertical = false;
    _length = 2;
    return true;
}

engine::Vec2 NewBlockModel::getAddress() const
{
    return _address;
}

void NewBlockModel::setAddress(engine::Vec2 address)
{
    _address = address;
}

engine::Rect NewBlockModel::getblockRect() const
{
    return _blockRect;
}

void NewBlockModel::setblockRect(engine::Rect blockRect)
{
    _blockRect = blockRect;
}

bool NewBlockModel::getIsVertical() const
{
    return _isVertical;
}

void NewBlockModel::setIsVertical(bool isVertical)
{
    _isVertical = isVertical;
}

int NewBlockModel::getLength() const
{
    return _length;
}

void NewBlockModel::setLength(int length)
{
    _length = length;
}
