#pragma once

#include "FrameSpec.h"

#include <vector>

/// Level select, stage select and shop pictures, all in "main_gameimage2.plist": headers, level and stage
/// buttons per level, locks, clear marks, the coin mark, page dots and page arrows.
class SelectArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
