#pragma once

#include <cstddef>

/// One move of a hint: the block on that line of its stage slides along its axis until its anchor cell is (x, y).
struct HintMove {
    size_t line = 0;
    int x = 0;
    int y = 0;
};
