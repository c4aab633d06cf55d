/*
 * Plain storage for one block record: values are kept as given with no range check, so the stage
 * reader builds the block first and judges afterwards whether it fits the board.
 */
#include "Game/Data/BlockModel.h"

// Gives a vertical block of length 0 at cell 0,0 whose kind is 0, a number that names no
// BlockKind, so the fields need setting before the block means anything.
BlockModel::BlockModel() = default;

BlockModel::BlockModel(int x, int y, BlockType blockType, BlockKind blockKind, int length)
    : _x(x), _y(y), _blockType(blockType), _blockKind(blockKind), _length(length)
{
}

bool BlockModel::getIsTileMap() const { return _isTileMap; }
void BlockModel::setIsTileMap(bool isTileMap) { _isTileMap = isTileMap; }
int BlockModel::getHintIndex() const { return _hintIndex; }
void BlockModel::setHintIndex(int hintIndex) { _hintIndex = hintIndex; }
int BlockModel::getX() const { return _x; }
void BlockModel::setX(int x) { _x = x; }
int BlockModel::getY() const { return _y; }
void BlockModel::setY(int y) { _y = y; }
BlockType BlockModel::getBlockType() const { return _blockType; }
void BlockModel::setBlockType(BlockType blockType) { _blockType = blockType; }
BlockKind BlockModel::getBlockKind() const { return _blockKind; }
void BlockModel::setBlockKind(BlockKind blockKind) { _blockKind = blockKind; }
int BlockModel::getLength() const { return _length; }
void BlockModel::setLength(int length) { _length = length; }
engine::Rect BlockModel::getBlockRect() const { return _blockRect; }
void BlockModel::setBlockRect(engine::Rect blockRect) { _blockRect = blockRect; }
