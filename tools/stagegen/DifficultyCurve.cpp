#include "DifficultyCurve.h"

#include <cassert>

std::vector<int> difficultyCurve(int places, int hardest)
{
    assert(places >= 2 && hardest >= 1);
    std::vector<int> moves;
    const int span = places - 1;
    for (int place = 0; place < places; ++place) {
        // 1 + (hardest - 1) * place / span, rounded to the nearest whole move.
        moves.push_back(1 + (2 * (hardest - 1) * place + span) / (2 * span));
    }
    return moves;
}
