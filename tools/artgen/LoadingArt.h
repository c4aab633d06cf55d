#pragma once

#include "FrameSpec.h"

#include <vector>

/// The loading overlay's pictures, in "loading/main_gameimage_loading.plist" (loaded and unloaded by the
/// overlay): the "loading" word, and a spinner and a start button per level.
class LoadingArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
