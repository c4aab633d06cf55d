/*
 * Draws a puzzle block and keeps two records of where it is: the picture's position and its
 * logical cell, tied together by the block's own board geometry. Placement goes from cell to
 * position, while the snap after a drag goes from position back to cell. Both first save the
 * current cell as the last one, which is what lets a caller ask afterwards whether the block
 * changed its cell. The tests for covered cells and collisions work on the picture's position, so
 * they also hold in the middle of a drag.
 */
#include "Game/Sprite/BlockSprite.h"

#include "Game/Data/PuzzleRules.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

/// The picture of a block. Only the lengths the game's stages use have a car of their own; any other obstacle
/// is drawn as the one-cell stone.
const char* frameNameFor(BlockKind kind, BlockType type, int length)
{
    // The kind is decided first: the player's block gets its picture whatever its direction or
    // length.
    if (kind == BlockKindPlayer) return "main_player.png";
    if (kind == BlockKindObstacle) {
        if (type == BlockTypeVertical && length == 2) return "main_enemy_1.png";
        if (type == BlockTypeVertical && length == 3) return "main_enemy_2.png";
        if (type == BlockTypeHorizontal && length == 2) return "main_enemy_3.png";
        if (type == BlockTypeHorizontal && length == 3) return "main_enemy_4.png";
    }
    return "main_enemy_5.png";
}

} // namespace

BlockSprite* BlockSprite::createWithModel(BlockModel model)
{
    // The block is handed to the autorelease pool only after it has been set up, so a failed one
    // is deleted directly. A caller that wants to keep the result has to retain it or add it to a
    // parent.
    auto* block = new (std::nothrow) BlockSprite();
    if (block && block->initWithModel(model)) {
        block->autorelease();
        return block;
    }
    delete block;
    return nullptr;
}

void BlockSprite::arrangeByMoves(const engine::Vector<BlockSprite*>& blocks, const std::vector<MoveModel>& moves)
{
    // Resetting to the start cells first makes the result depend on the moves alone, not on where
    // the blocks stood before.
    for (BlockSprite* block : blocks) {
        block->setCurrentX(block->getStartX());
        block->setCurrentY(block->getStartY());
        block->setPositionByCell();
    }
    // Moves carry target cells, so a later one simply replaces an earlier one: (2, 1) and then (2,
    // 4) for the same id leaves the block on (2, 4). Targets are not checked against the board or
    // other blocks.
    for (const MoveModel& move : moves) {
        auto block = std::find_if(blocks.begin(), blocks.end(),
                                  [&](BlockSprite* candidate) { return candidate->getId() == move.getBlockId(); });
        if (block == blocks.end()) continue;
        (*block)->setCurrentX(move.getX());
        (*block)->setCurrentY(move.getY());
        (*block)->setPositionByCell();
    }
}

// The id is not taken from the model; it stays 0 until setId is called, and arrangeByMoves finds
// blocks by it.
bool BlockSprite::initWithModel(BlockModel model)
{
    _blockMod = model;
    if (!initWithSpriteFrameName(frameNameFor(model.getBlockKind(), model.getBlockType(), model.getLength()))) {
        return false;
    }
    _blockScale = 1.0f;
    // The geometry and the current cell have to be set before setPositionByCell below, which
    // computes the corner from both.
    _geometry = BoardGeometry(engine::Director::getInstance()->getWinSize(), _blockScale);
    setScale(_blockScale);

    _blockKind = model.getBlockKind();
    _blockType = model.getBlockType();
    // Start, last and current cell begin equal, so a new block reports no move.
    _startX = _lastX = _currentX = model.getX();
    _startY = _lastY = _currentY = model.getY();
    _length = model.getLength();

    setAnchorPoint(engine::Vec2(0, 1));
    setPositionByCell();
    return true;
}

int BlockSprite::getId() const { return _id; }
void BlockSprite::setId(int id) { _id = id; }
int BlockSprite::getCurrentX() const { return _currentX; }
// Changes the logical cell only; the picture stays where it is until setPositionByCell is called.
void BlockSprite::setCurrentX(int currentX) { _currentX = currentX; }
int BlockSprite::getCurrentY() const { return _currentY; }
void BlockSprite::setCurrentY(int currentY) { _currentY = currentY; }
int BlockSprite::getLastX() const { return _lastX; }
void BlockSprite::setLastX(int lastX) { _lastX = lastX; }
int BlockSprite::getLastY() const { return _lastY; }
void BlockSprite::setLastY(int lastY) { _lastY = lastY; }
int BlockSprite::getStartX() const { return _startX; }
void BlockSprite::setStartX(int startX) { _startX = startX; }
int BlockSprite::getStartY() const { return _startY; }
void BlockSprite::setStartY(int startY) { _startY = startY; }
int BlockSprite::getLength() const { return _length; }
// Affects the reach of checkCollisionWithBlock; the picture chosen at creation stays the same.
void BlockSprite::setLength(int length) { _length = length; }
float BlockSprite::getWidthBlock() const { return _geometry.widthBlock; }
// The geometry setters here change this block's own copy and do not move it; later placements,
// snaps and checks use the new numbers.
void BlockSprite::setWidthBlock(float widthBlock) { _geometry.widthBlock = widthBlock; }
float BlockSprite::getDistanceX() const { return _geometry.distanceX; }
void BlockSprite::setDistanceX(float distanceX) { _geometry.distanceX = distanceX; }
float BlockSprite::getDistanceY() const { return _geometry.distanceY; }
void BlockSprite::setDistanceY(float distanceY) { _geometry.distanceY = distanceY; }
float BlockSprite::getSizeX() const { return _geometry.sizeX; }
void BlockSprite::setSizeX(float sizeX) { _geometry.sizeX = sizeX; }
float BlockSprite::getSizeY() const { return _geometry.sizeY; }
void BlockSprite::setSizeY(float sizeY) { _geometry.sizeY = sizeY; }
BlockType BlockSprite::getBlockType() const { return _blockType; }
void BlockSprite::setBlockType(BlockType blockType) { _blockType = blockType; }
BlockKind BlockSprite::getBlockKind() const { return _blockKind; }
void BlockSprite::setBlockKind(BlockKind blockKind) { _blockKind = blockKind; }
BlockModel BlockSprite::getBlockMod() const { return _blockMod; }
void BlockSprite::setBlockMod(BlockModel blockMod) { _blockMod = blockMod; }

void BlockSprite::setPositionByCell()
{
    // Last and current cell are equal after a placement, so checkBlockHasMove answers false until
    // the next change.
    setLastPosition();
    setPosition(_geometry.cellCorner(_currentX, _currentY));
}

void BlockSprite::setFixedPosition()
{
    // Has to come before the snap, which overwrites the current cell; in the other order no drag
    // would ever count as a move.
    setLastPosition();
    // Only the coordinate along the block's axis is snapped; the other one and its cell number
    // stay as they are.
    if (_blockType == BlockTypeHorizontal) {
        snapToColumn();
    } else if (_blockType == BlockTypeVertical) {
        snapToRow();
    }
}

// A placed corner lies `sizeX` right of its boundary and a tie goes to the right-hand boundary, so a block has
// to travel further to the left (more than 22.325) than to the right (19.225) to change its column.
void BlockSprite::snapToColumn()
{
    const float x = getPositionX();
    // Looks through the gaps from boundary -1 to boundary 7. A corner outside them leaves both
    // position and column unchanged.
    for (int i = -1; i < PuzzleRules::BOARD_SIDE; ++i) {
        const float left = _geometry.columnBoundary(i);
        const float right = _geometry.columnBoundary(i + 1);
        // Open on the left and closed on the right, so a corner exactly on a boundary belongs to
        // one gap only.
        if (!(left < x && x <= right)) continue;
        // Placed in column 2 and dragged 20 to the right, the corner is 21.55 past boundary 2 and
        // 20 short of boundary 3, so the block takes column 3. Dragged 20 to the left, it is 18.45
        // from boundary 2 and 23.1 from boundary 1, so it returns to column 2.
        if (std::fabs(x - left) < std::fabs(x - right)) {
            setPositionX(left + _geometry.sizeX);
            _currentX = i;
        } else {
            setPositionX(right + _geometry.sizeX);
            _currentX = i + 1;
        }
        return;
    }
}

// Boundaries count upwards while rows count downwards; a placed corner lies `sizeY` below its boundary and a
// tie goes to the upper boundary, the row above.
void BlockSprite::snapToRow()
{
    const float y = getPositionY();
    const int side = PuzzleRules::BOARD_SIDE;
    // Boundary 7 is the upper edge of row 0 and boundary 0 the lower edge of row 6. As with
    // columns, a corner outside the gaps changes nothing.
    for (int j = 0; j <= side; ++j) {
        const float lower = _geometry.rowBoundary(j);
        const float upper = _geometry.rowBoundary(j + 1);
        if (!(lower < y && y <= upper)) continue;
        // In the gap j = 3 the lower boundary gives row 4 and the upper one row 3. A block resting
        // in row 3 lies just below boundary 4, so snapping it again keeps its row.
        if (std::fabs(y - lower) < std::fabs(y - upper)) {
            setPositionY(lower - _geometry.sizeY);
            _currentY = side - j;
        } else {
            setPositionY(upper - _geometry.sizeY);
            _currentY = side - 1 - j;
        }
        return;
    }
}

void BlockSprite::setLastPosition()
{
    _lastX = _currentX;
    _lastY = _currentY;
}

bool BlockSprite::checkBlockIn(int col, int row) const
{
    // Goes by the picture's box, not by the current cell, so during a drag the answer follows the
    // block.
    return getBoundingBox().containsPoint(_geometry.cellProbe(col, row));
}

bool BlockSprite::checkBlockHasMove() const
{
    // Compares against the cell saved by the latest setLastPosition, so it must be asked before
    // the next placement or snap.
    return _lastX != _currentX || _lastY != _currentY;
}

bool BlockSprite::checkCollisionWithBlock(BlockSprite* other) const
{
    // Takes the middle of the block's two end edges, on the centre line of its lane, so blocks in
    // neighbouring lanes are not touched. With width 40 and corner (100, 200), a horizontal block
    // of length 2 tests (100, 180) and (180, 180); a vertical one of length 3 tests (120, 200) and
    // (120, 80).
    const engine::Vec2 corner = getPosition();
    const float width = _geometry.widthBlock;
    const float half = width / 2;
    engine::Vec2 first;
    engine::Vec2 second;
    if (_blockType == BlockTypeHorizontal) {
        first = engine::Vec2(corner.x, corner.y - half);
        second = engine::Vec2(corner.x + width * _length, corner.y - half);
    } else {
        first = engine::Vec2(corner.x + half, corner.y);
        second = engine::Vec2(corner.x + half, corner.y - width * _length);
    }
    // Both blocks need the same parent, since corner and box are in parent space; `other` must not
    // be null.
    const engine::Rect box = other->getBoundingBox();
    return box.containsPoint(first) || box.containsPoint(second);
}
