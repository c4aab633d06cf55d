#pragma once

#include "FrameSpec.h"

#include <vector>

/// The title screen's pictures, in "title_gameimage.plist" (a sheet the title screen unloads when it goes):
/// backgrounds, logo, the start, sound, share, help and shop buttons, the coin and daily-gift buttons, the
/// daily-reward coin and the new badge.
class TitleArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
