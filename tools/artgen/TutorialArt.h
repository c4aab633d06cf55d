#pragma once

#include "FrameSpec.h"

#include <vector>

/// The tutorial's own pictures, in "tutorial_image.plist" (unloaded with the tutorial): its title, the
/// miniature board and the two pointers. Its cars and stone are the play pictures.
class TutorialArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
