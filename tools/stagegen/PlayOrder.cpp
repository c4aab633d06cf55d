/*
 * Turns a place of the play order into a stage file and an index by arithmetic alone.
 */
#include "PlayOrder.h"

#include <cassert>

namespace {

constexpr int kLeadingTileMapStages = 40;

} // namespace

PlayOrder::Source PlayOrder::sourceOf(int place)
{
    assert(place >= 0 && place < kPlaces);
    if (place < kLeadingTileMapStages) {
        return {true, place};
    }
    // Place 43 gives h = 3, so tile-map stage 40; place 44 gives h = 4, so easy stage 3.
    const int h = place - kLeadingTileMapStages;
    if (h % 4 == 3) {
        return {true, kLeadingTileMapStages + h / 4};
    }
    return {false, 3 * (h / 4) + h % 4};
}
