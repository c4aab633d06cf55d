#pragma once

#include "Layout.h"
#include "Rng.h"

#include <vector>

/// Makes hard stages: mutates a layout (adds, removes or moves a block, toggles a fixed cell) and keeps the
/// change when the hardest position of the new cluster needs no fewer moves than before.
class HillClimber {
public:
    /// One layout met on the way, with the moves its hardest position needs.
    struct Step {
        Layout layout;
        int hardest = 0;
    };

    /// maxPositions bounds the clusters it explores: larger ones are rejected as too slow to search.
    HillClimber(uint64_t seed, size_t maxPositions);

    /// A random solvable layout of about that many blocks, the player's car included.
    Layout randomLayout(int blocks);
    /// Climbs from a random layout of about that many blocks; as climbFrom.
    std::vector<Step> climb(int blocks, int goal, int maxMutations);
    /// Climbs from the layout until its hardest position needs at least goal moves or maxMutations mutations
    /// were tried. Gives the start's hardest position, then each layout that was harder than every one before it
    /// (so no step is easier than the start), and last the layout the climb ended on, the hardest reached (which
    /// walking across a plateau may have made another layout of the same difficulty).
    std::vector<Step> climbFrom(const Layout& start, int goal, int maxMutations);

private:
    bool addRandomCar(Layout& layout);
    bool addRandomFixed(Layout& layout);
    bool moveRandomBlock(Layout& layout);
    /// Changes the layout in one random way; false when the chosen change was not possible.
    bool mutate(Layout& layout);

    Rng _rng;
    size_t _maxPositions;
};
