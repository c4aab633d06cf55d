#pragma once

#include "FrameSpec.h"

#include <vector>

/// The pictures whose names come from the language table, each drawn twice: with Japanese texts under the
/// ".png" name and with English texts under the "_en.png" name. All in "main_language.plist": the popup
/// frames, the hint overlay's frame, the shop items and the tutorial's step texts.
///
/// The code writes numbers over several of these pictures at fixed fractions of their size (a price, a level,
/// a coin total); each picture leaves room for its number there, in the language's own word order.
class LanguageArt {
public:
    static void addFrames(std::vector<FrameSpec>& frames);
};
