#pragma once

#include "FrameSpec.h"

#include <vector>

/// The play screen's pictures: background, board frame, cars and stone, the buttons of the play layer, its
/// popups and pause menu, the level titles (all in "main_gameimage.plist"), and the pictures only the tile-map
/// layer uses (explosion frames and the hint frame's black backing, in "main_gameimage3.plist").
class PlayArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);

    /// Draws the full-screen background that the play, select, shop and result screens share.
    static void drawBackground(Painter& p);
};
