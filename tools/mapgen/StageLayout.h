#pragma once

#include "TileMapDocument.h"

#include <string>
#include <vector>

/// Lays a stage out as the tile map the physics play layer builds it from.
///
/// The cell (c, r) of the board is the rectangle C(c, r): x = 14.9 + 41.55 c, y = 88.8 + 41.55 r (top-left corner,
/// y down), 40 x 40. With a map of 320 x 480 that the game centres on the visible area, it lands on the board
/// frame's cell at any screen height. A piece of n cells takes its anchor cell's corner and is 41.55 n - 1.55 long.
///
/// Groups, in this order: "grid" (the 49 cells, named 7 r + c), "goal" ("1" the exit under the player's column,
/// "2" and "3" the extra lengths 2.1 of vertical and horizontal cars' dragged shapes), "enemy" (the player "0",
/// then the cars: "1" vertical of 2, "2" vertical of 3, "3" horizontal of 2, "4" horizontal of 3, with the bool
/// "upndown") and "block" (the fixed blocks, visible, then the 27 hidden walls around the board, open below the
/// player's column).
class StageLayout {
public:
    /// The map of `stage` (counted from 1, for messages) from its stage lines "x,y,type,kind,length,index".
    /// False, with a message naming the stage and the line, for a line the map cannot express.
    static bool layout(int stage, const std::vector<std::string>& lines, TileMapDocument& map, std::string& error);

    /// "maps/stage_%03d.tmx", as the game names the map of stage n.
    static std::string mapFileName(int stage);
};
