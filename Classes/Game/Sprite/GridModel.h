#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

/// One board cell of a tile map as a rectangle (lower-left corner, y up) with its address (row + 1, column + 1).
class GridModel : public engine::Ref {
public:
    static GridModel* create();
    ~GridModel() override = default;
    virtual bool init();
    virtual int getId() const;
    virtual void setId(int id);
    virtual engine::Vec2 getAddress() const;
    virtual void setAddress(engine::Vec2 address);
    virtual engine::Rect getGridRect() const;
    virtual void setGridRect(engine::Rect gridRect);

private:
    int _id = 0;
    engine::Vec2 _address;
    engine::Rect _gridRect;
};
