#include "Game/Sprite/BoardGeometry.h"

#include "Game/Data/PuzzleRules.h"

BoardGeometry::BoardGeometry(const engine::Size& winSize, float blockScale)
    : winSize(winSize), widthBlock(40 * blockScale), sizeX(1.55f * blockScale), sizeY(1.55f * blockScale)
{
    // The grid is 7 cells and 6 gaps on each side; these put it about the window's middle across (145.1 to its
    // left, 144.2 to its right) and 6.55 above its middle.
    distanceX = 3.5f * widthBlock + 3 * sizeX + 2 * blockScale;
    distanceY = 4 * widthBlock + 4 * sizeY - 15 * blockScale;
}

float BoardGeometry::columnBoundary(int i) const
{
    return winSize.width / 2 - distanceX + (widthBlock + sizeX) * i;
}

float BoardGeometry::rowBoundary(int j) const
{
    const int side = PuzzleRules::BOARD_SIDE;
    return winSize.height / 2 - (side * widthBlock + (side - 1) * sizeY - distanceY) + (widthBlock + sizeY) * j;
}

engine::Vec2 BoardGeometry::cellCorner(int col, int row) const
{
    return engine::Vec2(columnBoundary(col) + sizeX, winSize.height / 2 + distanceY - (widthBlock + sizeY) * row);
}

engine::Vec2 BoardGeometry::cellProbe(int col, int row) const
{
    return engine::Vec2(winSize.width / 2 - distanceX + widthBlock * (col + 0.5f),
                        winSize.height / 2 + distanceY - widthBlock * (row + 0.5f));
}
