#pragma once

/// A piece's axis, numbered as `BlockType`, so that converted lines read back as board pieces unchanged.
enum TileType {
    TileTypeVertical = 0,
    TileTypeHorizontal = 1,
    TileTypeFixed = 2,
};

/// A piece's role, numbered as `BlockKind`.
enum TileKind {
    TileKindObstacle = 1,
    TileKindPlayer = 2,
};

/// One piece of a converted tile map: x is the row and y the column of its top-left cell.
struct XBlock {
    /// The parameters come in another order than the fields.
    XBlock(int x, int y, TileType type, TileKind kind, int length, int id)
        : id(id), x(x), y(y), kind(kind), type(type), length(length)
    {
    }

    int id;
    int x;
    int y;
    TileKind kind;
    TileType type;
    int length;
};
