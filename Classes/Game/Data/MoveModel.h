#pragma once

/// One move of a block: the block's place in its stage's block list and an anchor cell. In a hint sequence the
/// cell is where the block goes; in the board layer's undo list it is the cell the block left.
class MoveModel {
public:
    MoveModel();
    MoveModel(int blockId, int x, int y);

    virtual int getBlockId() const;
    virtual void setBlockId(int blockId);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);

private:
    int _blockId = 0;
    int _x = 0;
    int _y = 0;
};
