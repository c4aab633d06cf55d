#pragma once

#include "FrameSpec.h"

#include <vector>

/// The result screen's pictures, in "ending_gameimage.plist" (unloaded with the screen): the row of four
/// buttons, the next-stage button and the stage-clear and game-clear logos.
class ResultArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
