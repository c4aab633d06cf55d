#pragma once

#include "Game/Data/BlockModel.h"
#include "Game/Data/MoveModel.h"
#include "Game/Sprite/BoardGeometry.h"

#include "engine/base/Vector.h"
#include "engine/scene/Sprite.h"

#include <vector>

/// One block drawn on the seven-by-seven board, with its logical cell and the board's geometry.
///
/// Positions are in the parent's space (the owning layer's board node, which spans the window). The anchor is
/// the top-left corner, so a block's position is the top-left corner of its first cell. Cells are counted from
/// the left (column) and from the top (row); screen y grows upwards.
class BlockSprite : public engine::Sprite {
public:
    /// A block showing its model's picture from the sprite-frame cache, placed on its model's cell; null when the
    /// cache has no such picture.
    static BlockSprite* createWithModel(BlockModel model);
    /// Puts every block on its start cell, then plays `moves` on them: the first block with a move's id takes
    /// its cell, so each block ends on its last move; a move of an unknown id is skipped.
    static void arrangeByMoves(const engine::Vector<BlockSprite*>& blocks, const std::vector<MoveModel>& moves);

    virtual bool initWithModel(BlockModel model);

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getCurrentX() const;
    virtual void setCurrentX(int currentX);
    virtual int getCurrentY() const;
    virtual void setCurrentY(int currentY);
    virtual int getLastX() const;
    virtual void setLastX(int lastX);
    virtual int getLastY() const;
    virtual void setLastY(int lastY);
    virtual int getStartX() const;
    virtual void setStartX(int startX);
    virtual int getStartY() const;
    virtual void setStartY(int startY);
    virtual int getLength() const;
    virtual void setLength(int length);
    virtual float getWidthBlock() const;
    virtual void setWidthBlock(float widthBlock);
    virtual float getDistanceX() const;
    virtual void setDistanceX(float distanceX);
    virtual float getDistanceY() const;
    virtual void setDistanceY(float distanceY);
    virtual float getSizeX() const;
    virtual void setSizeX(float sizeX);
    virtual float getSizeY() const;
    virtual void setSizeY(float sizeY);
    virtual BlockType getBlockType() const;
    virtual void setBlockType(BlockType blockType);
    virtual BlockKind getBlockKind() const;
    virtual void setBlockKind(BlockKind blockKind);
    virtual BlockModel getBlockMod() const;
    virtual void setBlockMod(BlockModel blockMod);

    /// Makes the current cell the last one and puts the block on its current cell.
    void setPositionByCell();
    /// After a drag: makes the current cell the last one and snaps the block along its axis to the nearest cell.
    void setFixedPosition();
    void setLastPosition();
    /// Whether the block covers the cell (`col`, `row`).
    bool checkBlockIn(int col, int row) const;
    /// Whether the latest placement or snap changed the block's cell.
    bool checkBlockHasMove() const;
    /// Whether one end of this block lies inside `other`.
    bool checkCollisionWithBlock(BlockSprite* other) const;
    /// The board the block stands on, with the cell numbers of its getters and setters.
    const BoardGeometry& getBoardGeometry() const { return _geometry; }

private:
    void snapToColumn();
    void snapToRow();

    BoardGeometry _geometry;
    float _blockScale = 0;
    int _id = 0;
    int _currentX = 0;
    int _currentY = 0;
    int _lastX = 0;
    int _lastY = 0;
    int _startX = 0;
    int _startY = 0;
    int _length = 0;
    BlockType _blockType = BlockTypeVertical;
    BlockKind _blockKind = static_cast<BlockKind>(0);
    BlockModel _blockMod;
};
