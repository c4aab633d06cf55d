/*
 * Checks how the pool drops duplicates, shares candidates out to places and reports a curve it
 * cannot fill. The helper derives the picture from the player's column alone, so equal columns
 * count as duplicates whatever their hardest value.
 */
#include "CandidatePool.h"

#include <gtest/gtest.h>

namespace {

Candidate candidate(int playerColumn, int hardest)
{
    BoardPicture picture;
    picture.player = uint64_t{1} << playerColumn;
    return {Layout(playerColumn, 0), hardest, picture};
}

TEST(CandidatePoolTest, KeepsOneCandidatePerPicture)
{
    CandidatePool pool;
    EXPECT_TRUE(pool.add(candidate(0, 5)));
    EXPECT_FALSE(pool.add(candidate(0, 9)));
    EXPECT_TRUE(pool.add(candidate(1, 5)));
    EXPECT_EQ(pool.size(), 2u);
}

TEST(CandidatePoolTest, EachPlaceGetsTheCandidateWithTheFewestMovesToSpare)
{
    CandidatePool pool;
    pool.add(candidate(0, 12));
    pool.add(candidate(1, 4));
    pool.add(candidate(2, 7));
    pool.add(candidate(3, 7));
    std::string error;
    const std::vector<size_t> chosen = pool.assign({3, 7, 7, 10}, error);
    EXPECT_EQ(error, "");
    // The results are candidate indices in the order of the wanted moves: 3 takes the candidate
    // with 4, the two 7s take one each, and 10 takes the 12.
    EXPECT_EQ(chosen, (std::vector<size_t>{1, 2, 3, 0}));
}

TEST(CandidatePoolTest, RefusesACurveThePoolCannotFill)
{
    CandidatePool pool;
    pool.add(candidate(0, 12));
    pool.add(candidate(1, 4));
    pool.add(candidate(2, 9));
    std::string error;
    // Three places want 9 or more, but only the candidates with 12 and 9 reach that.
    EXPECT_TRUE(pool.assign({2, 9, 10, 9}, error).empty());
    EXPECT_EQ(error, "the search found 2 different stages that need 9 moves or more, but the difficulty curve "
                     "asks for 3");
}

} // namespace
