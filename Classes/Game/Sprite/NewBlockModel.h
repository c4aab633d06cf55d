#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

/// One car as a tile map describes it. Nothing keeps one; it is part of the layer's model kit.
class NewBlockModel : public engine::Ref {
public:
    static NewBlockModel* create();
    ~NewBlockModel() override = default;
    /// Address and rectangle zero, not vertical, 2 long.
    virtual bool init();
    virtual engine::Vec2 getAddress() const;
    virtual void setAddress(engine::Vec2 address);
    virtual engine::Rect getblockRect() const;
    virtual void setblockRect(engine::Rect blockRect);
    virtual bool getIsVertical() const;
    virtual void setIsVertical(bool isVertical);
    virtual int getLength() const;
    virtual void setLength(int length);

private:
    engine::Vec2 _address;
    engine::Rect _blockRect;
    bool _isVertical = false;
    int _length = 2;
};
