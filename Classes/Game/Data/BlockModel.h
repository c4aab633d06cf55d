#pragma once

#include "Game/Data/BlockKind.h"
#include "Game/Data/BlockType.h"

#include "engine/base/Rect.h"

/// One block of a stage as a stage file describes it: anchor cell (the left end of a horizontal block, the top
/// end of a vertical one), axis, role and length, plus where its stage came from.
class BlockModel {
public:
    BlockModel();
    /// Leaves `isTileMap` false and `hintIndex` 0 for the caller to set.
    BlockModel(int x, int y, BlockType blockType, BlockKind blockKind, int length);

    virtual bool getIsTileMap() const;
    virtual void setIsTileMap(bool isTileMap);
    virtual int getHintIndex() const;
    virtual void setHintIndex(int hintIndex);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual BlockType getBlockType() const;
    virtual void setBlockType(BlockType blockType);
    virtual BlockKind getBlockKind() const;
    virtual void setBlockKind(BlockKind blockKind);
    virtual int getLength() const;
    virtual void setLength(int length);
    virtual engine::Rect getBlockRect() const;
    virtual void setBlockRect(engine::Rect blockRect);

private:
    /// The stage came from "mode_tilemap.plist" rather than "mode_easy_reorder.plist".
    bool _isTileMap = false;
    /// The stage's place in its own file, which is also the place of its hint sequence in the matching hint file.
    int _hintIndex = 0;
    int _x = 0;
    int _y = 0;
    BlockType _blockType = BlockTypeVertical;
    BlockKind _blockKind = static_cast<BlockKind>(0);
    int _length = 0;
    /// Carried along with the record; nothing sets it.
    engine::Rect _blockRect;
};
