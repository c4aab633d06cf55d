#pragma once

/// The role of a block. The numbers are those of the stage files (and of the tile-map converter's tile kinds);
/// the fixed underlying type keeps any number a file holds a valid value.
enum BlockKind : int {
    /// An obstacle car or a fixed block.
    BlockKindObstacle = 1,
    /// The player's car, which must leave the board through the bottom edge.
    BlockKindPlayer = 2,
};
