#include "Game/Sprite/BlockSprite.h"

#include "engine/director/Director.h"

#include <cmath>
#include <new>

namespace {

/// The picture of a block. Only the lengths the game's stages use have a car of their own; any other obstacle
/// is drawn as the one-cell stone.
const char* frameNameFor(BlockKind kind, BlockType type, int length)
{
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
    auto* block = new (std::nothrow) BlockSprite();
    if (block && block->initWithModel(model)) {
        block->autorelease();
        return block;
    }
    delete block;
    return nullptr;
}

bool BlockSprite::initWithModel(BlockModel model)
{
    _blockMod = model;
    if (!initWithSpriteFrameName(frameNameFor(model.getBlockKind(), model.getBlockType(), model.getLength()))) {
        return false;
    }
    _winSize = engine::Director::getInstance()->getWinSize();
    _blockScale = 1.0f;
    setScale(_blockScale);

    _blockKind = model.getBlockKind();
    _blockType = model.getBlockType();
    _startX = _lastX = _currentX = model.getX();
    _startY = _lastY = _currentY = model.getY();
    _length = model.getLength();

    // The board's cells are 40 units with a 1.55-unit gap between neighbours; distanceX and distanceY place
    // the seven-by-seven board on the window's centre, slightly above it.
    _widthBlock = 40 * _blockScale;
    _sizeX = _sizeY = 1.55f * _blockScale;
    _distanceX = 3.5f * _widthBlock + 3 * _sizeX + 2 * _blockScale;
    _distanceY = 4 * _widthBlock + 4 * _sizeY - 15 * _blockScale;

    setAnchorPoint(engine::Vec2(0, 1));
    setPositionByCell();
    return true;
}

int BlockSprite::getId() const { return _id; }
void BlockSprite::setId(int id) { _id = id; }
int BlockSprite::getCurrentX() const { return _currentX; }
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
void BlockSprite::setLength(int length) { _length = length; }
float BlockSprite::getWidthBlock() const { return _widthBlock; }
void BlockSprite::setWidthBlock(float widthBlock) { _widthBlock = widthBlock; }
float BlockSprite::getDistanceX() const { return _distanceX; }
void BlockSprite::setDistanceX(float distanceX) { _distanceX = distanceX; }
float BlockSprite::getDistanceY() const { return _distanceY; }
void BlockSprite::setDistanceY(float distanceY) { _distanceY = distanceY; }
float BlockSprite::getSizeX() const { return _sizeX; }
void BlockSprite::setSizeX(float sizeX) { _sizeX = sizeX; }
float BlockSprite::getSizeY() const { return _sizeY; }
void BlockSprite::setSizeY(float sizeY) { _sizeY = sizeY; }
BlockType BlockSprite::getBlockType() const { return _blockType; }
void BlockSprite::setBlockType(BlockType blockType) { _blockType = blockType; }
BlockKind BlockSprite::getBlockKind() const { return _blockKind; }
void BlockSprite::setBlockKind(BlockKind blockKind) { _blockKind = blockKind; }
BlockModel BlockSprite::getBlockMod() const { return _blockMod; }
void BlockSprite::setBlockMod(BlockModel blockMod) { _blockMod = blockMod; }

float BlockSprite::columnBoundary(int i) const
{
    return _winSize.width / 2 - _distanceX + (_widthBlock + _sizeX) * i;
}

float BlockSprite::rowBoundary(int j) const
{
    return _winSize.height / 2 - (7 * _widthBlock + 6 * _sizeY - _distanceY) + (_widthBlock + _sizeY) * j;
}

void BlockSprite::setPositionByCell()
{
    setLastPosition();
    setPosition(columnBoundary(_currentX) + _sizeX,
                _winSize.height / 2 + _distanceY - (_widthBlock + _sizeY) * _currentY);
}

void BlockSprite::setFixedPosition()
{
    setLastPosition();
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
    for (int i = -1; i <= 6; ++i) {
        const float left = columnBoundary(i);
        const float right = columnBoundary(i + 1);
        if (!(left < x && x <= right)) continue;
        if (std::fabs(x - left) < std::fabs(x - right)) {
            setPositionX(left + _sizeX);
            _currentX = i;
        } else {
            setPositionX(right + _sizeX);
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
    for (int j = 0; j <= 7; ++j) {
        const float lower = rowBoundary(j);
        const float upper = rowBoundary(j + 1);
        if (!(lower < y && y <= upper)) continue;
        if (std::fabs(y - lower) < std::fabs(y - upper)) {
            setPositionY(lower - _sizeY);
            _currentY = 7 - j;
        } else {
            setPositionY(upper - _sizeY);
            _currentY = 6 - j;
        }
        return;
    }
}

void BlockSprite::setLastPosition()
{
    _lastX = _currentX;
    _lastY = _currentY;
}

// The probe steps by a whole cell without the gap, which still keeps it inside the cell it names for every
// column and row from 0 to 7.
bool BlockSprite::checkBlockIn(int col, int row) const
{
    const engine::Vec2 probe(_winSize.width / 2 - _distanceX + _widthBlock * (col + 0.5f),
                             _winSize.height / 2 + _distanceY - _widthBlock * (row + 0.5f));
    return getBoundingBox().containsPoint(probe);
}

bool BlockSprite::checkBlockHasMove() const
{
    return _lastX != _currentX || _lastY != _currentY;
}

bool BlockSprite::checkCollisionWithBlock(BlockSprite* other) const
{
    const engine::Vec2 corner = getPosition();
    const float half = _widthBlock / 2;
    engine::Vec2 first;
    engine::Vec2 second;
    if (_blockType == BlockTypeHorizontal) {
        first = engine::Vec2(corner.x, corner.y - half);
        second = engine::Vec2(corner.x + _widthBlock * _length, corner.y - half);
    } else {
        first = engine::Vec2(corner.x + half, corner.y);
        second = engine::Vec2(corner.x + half, corner.y - _widthBlock * _length);
    }
    const engine::Rect box = other->getBoundingBox();
    return box.containsPoint(first) || box.containsPoint(second);
}
