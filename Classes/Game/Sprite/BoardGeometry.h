#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

/// Where the cells of the board lie in the board node's space, which spans the window: square cells of
/// `widthBlock` with gaps of `sizeX` between columns and `sizeY` between rows, the grid centred across the window
/// and standing a little above its middle. Columns count from the left and rows from the top; y grows upwards.
struct BoardGeometry {
    BoardGeometry() = default;
    /// The board of a window of `winSize`, every length multiplied by `blockScale`.
    BoardGeometry(const engine::Size& winSize, float blockScale);

    engine::Size winSize;
    /// Side of a cell: 40 at scale 1.
    float widthBlock = 0;
    /// Gap between neighbouring columns and rows: 1.55 at scale 1.
    float sizeX = 0;
    float sizeY = 0;
    /// From the window's middle left to column boundary 0 (146.65) and up to the top edge of row 0 (151.2).
    float distanceX = 0;
    float distanceY = 0;

    /// Column boundary i (-1 to 7): a block on column i has its left edge `sizeX` to the right of it.
    float columnBoundary(int i) const;
    /// Row boundary j (0 to 8), counted upwards: the top edge of row 7 - j lies `sizeY` below it.
    float rowBoundary(int j) const;
    /// The top-left corner of a block standing on cell (`col`, `row`).
    engine::Vec2 cellCorner(int col, int row) const;
    /// The point that tells whether a block covers cell (`col`, `row`). It steps by a whole cell without the gap,
    /// which still keeps it inside the cell it names for every column and row from 0 to 7.
    engine::Vec2 cellProbe(int col, int row) const;
};
