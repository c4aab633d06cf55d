#pragma once

#include "FrameSpec.h"

#include <vector>

/// The house-ad popup's pictures, in "housead_image.plist": three Japanese promotion cards and an English one,
/// each with its install picture and close button.
class HouseAdArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
