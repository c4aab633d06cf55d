#pragma once

#include "HintMove.h"
#include "Layout.h"

#include <vector>

/// A shipped stage: its start layout and the moves of one of its shortest solutions.
struct Stage {
    Layout layout{0, 0};
    std::vector<HintMove> hint;

    int moves() const { return static_cast<int>(hint.size()); }
};
