#pragma once

#include "FrameSpec.h"

#include <vector>

/// The play screen's pictures: background, board frame, cars and stone, the buttons of the play layer, its
/// popups and pause menu, the level titles (all in "main_gameimage.plist"), and the pictures only the tile-map
/// layer uses (explosion frames and the hint frame's black backing, in "main_gameimage3.plist").
class PlayArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);

    /// Block pictures cover their cells exactly: 40 across and 41.55 n - 1.55 along, rounded to whole pixels.
    static double blockLength(int cells);
    /// Draws the full-screen background that the play, select, shop and result screens share.
    static void drawBackground(Painter& p);
};
