/*
 * Stores a block index and a cell exactly as given; checking them against a stage's block list is
 * left to callers.
 */
#include "Game/Data/MoveModel.h"

MoveModel::MoveModel() = default;

MoveModel::MoveModel(int blockId, int x, int y) : _blockId(blockId), _x(x), _y(y) {}

int MoveModel::getBlockId() const { return _blockId; }
void MoveModel::setBlockId(int blockId) { _blockId = blockId; }
int MoveModel::getX() const { return _x; }
void MoveModel::setX(int x) { _x = x; }
int MoveModel::getY() const { return _y; }
void MoveModel::setY(int y) { _y = y; }
