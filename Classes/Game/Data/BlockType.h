#pragma once

/// The axis a block slides along. The numbers are those of the stage files (and of the tile-map converter's
/// tile types); the fixed underlying type keeps any number a file holds a valid value.
enum BlockType : int {
    BlockTypeVertical = 0,
    BlockTypeHorizontal = 1,
    BlockTypeFixed = 2,
};
