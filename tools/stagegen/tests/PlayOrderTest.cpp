/*
 * Checks the mapping from places in the play order to stages in the two files, and the curve of
 * move counts laid over those places. The mapping is tested by samples and then by a sweep over
 * every place; the curve is tested at its fixed points and for never falling.
 */
#include "DifficultyCurve.h"
#include "PlayOrder.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(PlayOrderTest, PlacesTakeTheStagesTheGameLoadsThere)
{
    struct Case {
        int place;
        bool tileMap;
        int index;
    };
    // Each file is counted on its own: place 43 takes tile-map stage 40, because places 0 to 39
    // used up 0 to 39, and place 44 goes on with easy stage 3 after 42 took 2.
    const Case cases[] = {
        {0, true, 0}, {39, true, 39}, {40, false, 0}, {42, false, 2}, {43, true, 40}, {44, false, 3},
        {60, false, 15}, // level 2, stage 1
        {598, false, 419}, {599, true, 179},
    };
    for (const Case& c : cases) {
        const PlayOrder::Source source = PlayOrder::sourceOf(c.place);
        EXPECT_EQ(source.tileMap, c.tileMap) << "place " << c.place;
        EXPECT_EQ(source.index, c.index) << "place " << c.place;
    }
}

TEST(PlayOrderTest, EveryStageOfBothFilesHasExactlyOnePlace)
{
    std::set<std::pair<bool, int>> used;
    for (int place = 0; place < PlayOrder::kPlaces; ++place) {
        const PlayOrder::Source source = PlayOrder::sourceOf(place);
        // The file is part of the key because both files have a stage 0; insert reports false for
        // a repeated pair.
        EXPECT_TRUE(used.insert({source.tileMap, source.index}).second) << "place " << place;
        EXPECT_LT(source.index, source.tileMap ? PlayOrder::kTileMapStages : PlayOrder::kEasyStages);
    }
}

TEST(DifficultyCurveTest, RisesFromOneMoveToTheKneeThenToTheHardest)
{
    struct Case {
        int knee, hardest, finale;
    };
    for (const Case& c : {Case{30, 30, 0}, Case{37, 45, 10}, Case{5, 40, 1}}) {
        const std::vector<int> moves = difficultyCurve(PlayOrder::kPlaces, c.knee, c.hardest, c.finale);
        ASSERT_EQ(moves.size(), static_cast<size_t>(PlayOrder::kPlaces));
        EXPECT_EQ(moves.front(), 1);
        // With a finale of 0 the knee falls on the last place, so the knee and the hardest value
        // must be equal, as in the first case.
        EXPECT_EQ(moves[static_cast<size_t>(PlayOrder::kPlaces - 1 - c.finale)], c.knee) << "knee " << c.knee;
        EXPECT_EQ(moves.back(), c.hardest) << "hardest " << c.hardest;
        for (size_t place = 1; place < moves.size(); ++place) {
            EXPECT_LE(moves[place - 1], moves[place]) << "place " << place << ", knee " << c.knee;
        }
    }
}

} // namespace
