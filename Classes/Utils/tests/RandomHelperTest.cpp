/*
 * Tests weighted choice, integer ranges, shuffling and coin tosses. Because the results are
 * random, the tests draw many times and check what must hold for each draw, or collect the
 * outcomes and check that the expected ones all appear. The numbers of draws are large enough to
 * make a chance failure practically impossible. Some CommonFunction calls are mixed in and must
 * obey the same rules.
 */
#include "Utils/RandomHelper.h"

#include "Utils/CommonFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Value;
using engine::ValueVector;

constexpr int kDraws = 2000;

TEST(RandomHelperTest, AWeightedChoiceNeverPicksAZeroWeight)
{
    // Weights 3 and 1 add up to 4, so index 1 is due three quarters of the draws and index 3 one
    // quarter.
    int weights[] = {0, 3, 0, 1, 0};
    std::vector<int> picked(5, 0);
    for (int i = 0; i < kDraws; ++i) ++picked[static_cast<std::size_t>(RandomHelper::getRandomByWeight(weights, 5))];
    EXPECT_EQ(picked[0] + picked[2] + picked[4], 0);
    // 3 : 1 over 2000 draws: about 1500 and 500, far from either bound.
    EXPECT_GT(picked[1], 1200);
    EXPECT_GT(picked[3], 300);
}

// Zero is the answer when the count is zero or negative, even with a null array, and when the
// weights add up to nothing or less: -3 - 4 = -7, 5 - 5 = 0. A single weight also gives 0, as its
// only index.
TEST(RandomHelperTest, AWeightedChoiceWithNothingToWeighAnswersZero)
{
    int zeros[] = {0, 0, 0};
    int negative[] = {-3, -4};
    int cancelling[] = {5, -5};
    int one[] = {7};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomHelper::getRandomByWeight(zeros, 0), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(zeros, -1), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(nullptr, 0), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(zeros, 3), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(negative, 2), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(cancelling, 2), 0);
        EXPECT_EQ(RandomHelper::getRandomByWeight(one, 1), 0);
        EXPECT_EQ(CommonFunction::getRandomByWeight(zeros, 3), 0);
    }
}

TEST(RandomHelperTest, ARandomIntegerCoversItsWholeRangeAndNothingElse)
{
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        // Both ends belong to the range, so -2 to 2 has five possible values.
        int n = RandomHelper::getRandInt(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
        seen.insert(CommonFunction::getRandInt(-2, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // The widest range neither overflows nor divides by zero, and reaches both signs.
    std::set<bool> signs;
    for (int i = 0; i < 100; ++i) {
        // This range has 2^32 values, more than an int or a 32-bit unsigned count can hold.
        signs.insert(RandomHelper::getRandInt(INT_MIN, INT_MAX) < 0);
        EXPECT_GE(RandomHelper::getRandInt(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
    EXPECT_EQ(signs.size(), 2u);
}

TEST(RandomHelperDeathTest, ARandomIntegerWithoutAProperRangeStopsTheProgram)
{
    // The threadsafe style runs the test binary anew for each death check instead of continuing in
    // a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The bounds must differ: equal ones are refused just like reversed ones. The match is on the
    // assertion's text, so the check depends on assertions being compiled in.
    EXPECT_DEATH(RandomHelper::getRandInt(5, 5), "Assertion `max > min' failed");
    EXPECT_DEATH(RandomHelper::getRandInt(6, 5), "max > min");
}

TEST(RandomHelperTest, AShuffleIsAPermutationAndReachesEveryOrder)
{
    std::set<std::vector<int>> orders;
    // Three values have 3! = 6 orders, so a fair shuffle gives each about 100 times in 600 rounds.
    for (int i = 0; i < 600; ++i) {
        ValueVector values{Value(1), Value(2), Value(3)};
        RandomHelper::randomizedArray(values);
        std::vector<int> order;
        for (const Value& v : values) order.push_back(v.asInt());
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);

    // With no element or just one there is nothing to swap, and the array must come back
    // unchanged.
    ValueVector empty;
    RandomHelper::randomizedArray(empty);
    EXPECT_TRUE(empty.empty());
    ValueVector single{Value("only")};
    CommonFunction::randomizedArray(single);
    EXPECT_EQ(single, ValueVector{Value("only")});
}

TEST(RandomHelperTest, ACoinTossFallsBothWays)
{
    std::set<bool> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandomHelper::coinToss());
        seen.insert(CommonFunction::coinToss());
    }
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
