#pragma once

#include "engine/scene/Sprite.h"

/// An invisible marker of one board cell of the tile-map play layer; its node tag tells the cell under a car.
class CellSprite : public engine::Sprite {
public:
    /// Null when the frame "main_enemy_5.png" is missing.
    static CellSprite* create();
    ~CellSprite() override = default;
    bool init() override;

    virtual bool getIsBorder() const;
    virtual void setIsBorder(bool isBorder);
    virtual int getId() const;
    virtual void setId(int id);

private:
    bool _isBorder = false;
    /// The cell index, 7 per row from the top-left.
    int _id = 0;
};
