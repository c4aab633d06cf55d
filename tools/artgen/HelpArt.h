#pragma once

#include "FrameSpec.h"

#include <vector>

/// The help overlay's pictures, in "help_gameimage.plist": its full-screen backdrop, its one page, and the page
/// arrows and dot it would show with more pages.
class HelpArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
