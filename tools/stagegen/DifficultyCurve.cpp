/*
 * Builds the list of wanted moves from two straight segments that meet at the knee.
 */
#include "DifficultyCurve.h"

#include <cassert>

namespace {

/// from + (to - from) * step / steps, rounded to the nearest whole move.
int between(int from, int to, int step, int steps)
{
    // Adding steps before dividing rounds halves up, provided to is not below from: between(1, 10,
    // 2, 4) is 1 + 40 / 8 = 6 for an exact 5.5.
    return from + (2 * (to - from) * step + steps) / (2 * steps);
}

} // namespace

std::vector<int> difficultyCurve(int places, int knee, int hardest, int finale)
{
    assert(finale >= 0 && places - 1 - finale >= 1 && knee >= 1 && hardest >= knee);
    assert(finale > 0 || knee == hardest);
    const int kneePlace = places - 1 - finale;
    std::vector<int> moves;
    for (int place = 0; place < places; ++place) {
        // With finale 0 every place takes the first branch, so steps is never 0.
        moves.push_back(place <= kneePlace ? between(1, knee, place, kneePlace)
                                           : between(knee, hardest, place - kneePlace, finale));
    }
    return moves;
}
