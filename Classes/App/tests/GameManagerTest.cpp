/*
 * Checks the game's saved progress and the small calculations built on it, through the GameManager
 * singleton and the engine's key-value store. The tests separate three fates of a value: written
 * and flushed at once, written but waiting for a later flush, or held in memory alone. They tell
 * these apart by counting flushes and by destroying both singletons, after which the next access
 * starts from the store's file. The remaining tests set a level, a stage or a frame size and
 * compare the derived price, colour, scale or number with fixed tables.
 */
#include "App/GameManager.h"

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::UserDefault;

// Gives each test a manager of its own. The harness is a member, so it is already up when the
// constructor's body runs and still up in the destructor's body; the manager is thus dropped both
// times while the engine exists.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() { GameManager::destroyInstance(); }
    ~GameManagerTest() override { GameManager::destroyInstance(); }

    // Asks for the instance at each use. A pointer kept across restart() would point to a
    // destroyed manager.
    static GameManager* manager() { return GameManager::getInstance(); }
    static UserDefault* store() { return UserDefault::getInstance(); }

    /// The app ends cleanly (the director flushes the store) and starts again from the store file.
    static void restart()
    {
        store()->flush();
        killAndStart();
    }

    /// The process dies: what was not flushed is lost.
    static void killAndStart()
    {
        // Both singletons have to go: a surviving store would still hold unflushed values, and a
        // surviving manager would keep its members.
        UserDefault::destroyInstance();
        GameManager::destroyInstance();
    }

    engine::testing::Harness harness;
};

// Pins the defaults a player meets with an empty store, among them three unlocked stages in each
// of the ten levels and a tutorial still to be shown.
TEST_F(GameManagerTest, AFreshInstallStartsAtTheFirstLevelWithNothingCleared)
{
    EXPECT_EQ(manager()->getCurrentLevel(), 1);
    EXPECT_EQ(manager()->getCurrentStage(), 0);
    EXPECT_EQ(manager()->getTotalHintCoins(), 0);
    EXPECT_EQ(manager()->getGameEndTimes(), 0);
    EXPECT_EQ(manager()->getGameEnterTimes(), 0);
    EXPECT_FALSE(manager()->getIsClearStageFirstTime());
    EXPECT_FALSE(manager()->getShouldMoveToCurrentPage());
    EXPECT_FLOAT_EQ(manager()->getTimeRemainShowReward(), 300.0f);
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(manager()->getUnlockedStageByLevel(level), 3) << level;
        for (int stage = 1; stage <= 60; ++stage) EXPECT_FALSE(manager()->isClearStage(stage, level));
    }
    EXPECT_EQ(manager()->getDateTimeReward(), 0.0);
    EXPECT_EQ(manager()->getCoinsRewardDaily(), 1);
    EXPECT_TRUE(manager()->shouldShowTutorial());
    EXPECT_FALSE(manager()->isBuyHintForStage(1, 1));
}

// The flag tells whether a call flushes, not whether it writes. setCurrentLevel() writes to the
// store without a flush, while setCurrentStage() does not flush because its value stays in memory.
TEST_F(GameManagerTest, EveryStoredSetterFlushesButTheLevelAndTheGiftTime)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        bool flushes;
    };
    const Case cases[] = {
        {"setCurrentLevel", [] { manager()->setCurrentLevel(4); }, false},
        {"saveDateTimeGetReward", [] { manager()->saveDateTimeGetReward(1700000000); }, false},
        {"setTotalHintCoins", [] { manager()->setTotalHintCoins(7); }, true},
        {"setGameEndTimes", [] { manager()->setGameEndTimes(2); }, true},
        {"setClearStage", [] { manager()->setClearStage(12, 3, true); }, true},
        {"setUnlockedStageByLevel", [] { manager()->setUnlockedStageByLevel(3, 15); }, true},
        {"setCoinsRewardDaily", [] { manager()->setCoinsRewardDaily(2); }, true},
        {"setShouldShowTutorial", [] { manager()->setShouldShowTutorial(false); }, true},
        {"setIsBuyHintForStage", [] { manager()->setIsBuyHintForStage(5, 2, true); }, true},
        {"saveCurrentDateTime", [] { manager()->saveCurrentDateTime(1700000000.5); }, true},
        {"saveLocalData", [] { manager()->saveLocalData(); }, true},
        {"setCurrentStage", [] { manager()->setCurrentStage(9); }, false},
        {"setIsClearStageFirstTime", [] { manager()->setIsClearStageFirstTime(true); }, false},
        {"setGameEnterTimes", [] { manager()->setGameEnterTimes(3); }, false},
        {"setShouldMoveToCurrentPage", [] { manager()->setShouldMoveToCurrentPage(true); }, false},
        {"setTimeRemainShowReward", [] { manager()->setTimeRemainShowReward(12); }, false},
        {"resetTimeRemain", [] { manager()->resetTimeRemain(); }, false},
    };
    for (const Case& c : cases) {
        // The count is taken anew for each case and the difference must be exactly 1 or 0, so a
        // setter that flushes twice fails as well.
        std::size_t before = store()->getFlushCount();
        c.write();
        EXPECT_EQ(store()->getFlushCount() - before, c.flushes ? 1u : 0u) << c.name;
    }
}

TEST_F(GameManagerTest, StoredValuesSurviveARestartAndMemoryOnlyOnesDoNot)
{
    manager()->setCurrentLevel(4);
    manager()->setTotalHintCoins(7);
    manager()->setGameEndTimes(2);
    manager()->setClearStage(12, 3, true);
    manager()->setUnlockedStageByLevel(3, 15);
    manager()->saveDateTimeGetReward(1700000000);
    manager()->setCoinsRewardDaily(2);
    manager()->setShouldShowTutorial(false);
    manager()->setTimeRemainShowReward(42);
    // Comes after setTimeRemainShowReward(), which does not flush by itself, so that the 42
    // seconds are part of what is saved.
    manager()->saveLocalData();
    // The four values from here on are memory only. restart() flushes the store before it drops
    // the instances, so their return to the defaults cannot be blamed on a missing flush.
    manager()->setCurrentStage(9);
    manager()->setIsClearStageFirstTime(true);
    manager()->setGameEnterTimes(3);
    manager()->setShouldMoveToCurrentPage(true);

    restart();

    EXPECT_EQ(manager()->getCurrentLevel(), 4);
    EXPECT_EQ(manager()->getTotalHintCoins(), 7);
    EXPECT_EQ(manager()->getGameEndTimes(), 2);
    EXPECT_TRUE(manager()->isClearStage(12, 3));
    // Stage and level swapped: clearing stage 12 of level 3 must not mark stage 3 of level 12.
    EXPECT_FALSE(manager()->isClearStage(3, 12));
    EXPECT_EQ(manager()->getUnlockedStageByLevel(3), 15);
    EXPECT_EQ(manager()->getDateTimeReward(), 1700000000.0);
    EXPECT_EQ(manager()->getCoinsRewardDaily(), 2);
    EXPECT_FALSE(manager()->shouldShowTutorial());
    EXPECT_FLOAT_EQ(manager()->getTimeRemainShowReward(), 42.0f);

    EXPECT_EQ(manager()->getCurrentStage(), 0);
    EXPECT_FALSE(manager()->getIsClearStageFirstTime());
    EXPECT_EQ(manager()->getGameEnterTimes(), 0);
    EXPECT_FALSE(manager()->getShouldMoveToCurrentPage());
}

TEST_F(GameManagerTest, WritesWithoutAFlushAreLostWhenTheProcessDiesBeforeTheNextFlush)
{
    // Neither of these two setters flushes, so after the kill the level is back to 1 and the gift
    // time to 0.
    manager()->setCurrentLevel(4);
    manager()->saveDateTimeGetReward(1700000000);
    killAndStart();
    EXPECT_EQ(manager()->getCurrentLevel(), 1);
    EXPECT_EQ(manager()->getDateTimeReward(), 0.0);

    // A later flushing write carries them along.
    manager()->setCurrentLevel(4);
    // A flush saves the whole store and not just the key being set, so the coin total takes the
    // waiting level 4 with it.
    manager()->setTotalHintCoins(1);
    killAndStart();
    EXPECT_EQ(manager()->getCurrentLevel(), 4);
    EXPECT_EQ(manager()->getTotalHintCoins(), 1);
}

// Reads the store by key, past the manager. A renamed key would go unnoticed in the restart test,
// where writing and reading change together, but saves already on a device would no longer be
// found.
TEST_F(GameManagerTest, ValuesLieUnderTheirPlainKeysUnchanged)
{
    manager()->setCurrentLevel(4);
    manager()->setTotalHintCoins(7);
    manager()->setGameEndTimes(2);
    manager()->setClearStage(12, 3, true);
    manager()->setUnlockedStageByLevel(3, 15);
    manager()->setCoinsRewardDaily(5);
    manager()->setShouldShowTutorial(false);
    manager()->setIsBuyHintForStage(5, 2, true);
    manager()->saveCurrentDateTime(1700000000.5);
    manager()->setTimeRemainShowReward(42);
    manager()->saveLocalData();
    // The gift time is stored as text in whole seconds, rounded: 1700000000.6 becomes
    // "1700000001". The saved time above is a double and keeps its .5.
    manager()->saveDateTimeGetReward(1700000000.6);

    EXPECT_EQ(store()->getIntegerForKey("key_current_level"), 4);
    EXPECT_EQ(store()->getIntegerForKey("key_total_hint_coins"), 7);
    EXPECT_EQ(store()->getIntegerForKey("game_end_times"), 2);
    EXPECT_TRUE(store()->getBoolForKey("stage_12_level_3_clear"));
    EXPECT_EQ(store()->getIntegerForKey("stage_unlocked_level_3"), 15);
    EXPECT_EQ(store()->getIntegerForKey("coin_reward"), 5);
    // The default passed is true, so the answer false can come only from a stored value.
    EXPECT_FALSE(store()->getBoolForKey("should_show_tutorial", true));
    EXPECT_TRUE(store()->getBoolForKey("is_buy_hint_stage_5_level_2"));
    EXPECT_EQ(store()->getDoubleForKey("key_saved_time"), 1700000000.5);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("time_show_gift"), 42.0f);
    EXPECT_EQ(store()->getStringForKey("date_reward"), "1700000001");
}

// The setter keeps no maximum: 20 followed by 4 leaves 4. A caller that must not lock stages again
// has to compare before it stores.
TEST_F(GameManagerTest, TheUnlockedStageIsStoredAsGivenEvenWhenSmaller)
{
    manager()->setUnlockedStageByLevel(2, 20);
    manager()->setUnlockedStageByLevel(2, 4);
    EXPECT_EQ(manager()->getUnlockedStageByLevel(2), 4);
}

// Parsing stops at the first character that does not belong to the number: "123abc" gives 123.
// Text without a leading number, the empty one included, gives 0 and does not throw.
TEST_F(GameManagerTest, TheGiftTimeReadsTheLeadingNumberOfItsText)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0.0}, {"1700000000", 1700000000.0}, {"123abc", 123.0}, {"abc", 0.0}, {"-5", -5.0},
    };
    for (const auto& [text, expected] : cases) {
        store()->setStringForKey("date_reward", text);
        EXPECT_EQ(manager()->getDateTimeReward(), expected) << '"' << text << '"';
    }
}

TEST_F(GameManagerTest, TheHintPriceRisesWithTheLevel)
{
    // For levels 1 to 10 the prices match (level + 1) / 2 in whole numbers, so level 3 costs 2 and
    // level 10 costs 5. Levels 0 and 11 lie outside that range and cost 5.
    const int prices[] = {5, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}; // levels 0 to 11
    for (int level = 0; level <= 11; ++level) {
        manager()->setCurrentLevel(level);
        // The first and the last stage of a level must cost the same: the price depends on the
        // level alone.
        for (int stage : {1, 60}) {
            manager()->setCurrentStage(stage);
            EXPECT_EQ(manager()->getHintCoinsNeedByCurrentStageAndLevel(), prices[level]) << level;
        }
    }
}

TEST_F(GameManagerTest, EachLevelHasItsColourAndAnyOtherIsOpaqueBlack)
{
    // Indexed by level. The first and last entries stand for levels 0 and 11, which have no colour
    // of their own.
    const engine::Color4B colors[] = {
        {0, 0, 0, 255},       {20, 120, 172, 255}, {88, 197, 199, 255}, {38, 175, 84, 255},
        {136, 194, 50, 255},  {230, 183, 32, 255}, {230, 134, 32, 255}, {158, 92, 22, 255},
        {219, 69, 18, 255},   {219, 103, 159, 255}, {121, 68, 156, 255}, {0, 0, 0, 255},
    };
    for (int level = 0; level <= 11; ++level) {
        engine::Color4B c = manager()->getColorByLevel(level);
        // The channels are bytes, which a stream would print as characters; the casts show them as
        // numbers.
        EXPECT_EQ(c, colors[level]) << level << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
    }
    EXPECT_EQ(manager()->getColorByLevel(-1), engine::Color4B(0, 0, 0, 255));
}

TEST_F(GameManagerTest, ThePortraitDeviceScaleFollowsTheFrameSize)
{
    struct Case {
        engine::Size frame;
        float scale;
    };
    // The expected scales equal the frame's height over width, divided by 1136 / 640 = 1.775. For
    // 768x1024 that is 1.33333 / 1.775, about 0.75117.
    const Case cases[] = {
        {{640, 1136}, 1.0f},
        {{1080, 1920}, 1.00156f},
        {{768, 1024}, 0.75117f},
    };
    for (const Case& c : cases) {
        // The frame changes under the same manager, so the scale has to be worked out at each call
        // and not remembered from the first.
        harness.director()->getOpenGLView()->setFrameSize(c.frame);
        EXPECT_NEAR(manager()->getPortraitDeviceScale(), c.scale, 1e-5f) << c.frame.width << " x " << c.frame.height;
    }
}

// Levels and stages count from 1, so the number is (level - 1) * 60 + stage: level 3, stage 12
// gives 2 * 60 + 12 = 132.
TEST_F(GameManagerTest, TheRealStageCountsSixtyStagesALevel)
{
    manager()->setCurrentLevel(3);
    manager()->setCurrentStage(12);
    EXPECT_EQ(manager()->getCurrentRealStage(), 132);
    manager()->setCurrentLevel(10);
    manager()->setCurrentStage(60);
    EXPECT_EQ(manager()->getCurrentRealStage(), 600);
}

TEST_F(GameManagerTest, SplitReadsPiecesAsAStreamDoes)
{
    using Pieces = std::vector<std::string>;
    // Follows std::getline: an empty piece at the front or in the middle is kept, the one after a
    // final separator is dropped, and empty text yields no pieces at all.
    const std::pair<const char*, Pieces> cases[] = {
        {"1,2,0,2,3", {"1", "2", "0", "2", "3"}},
        {"", {}},
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"abc", {"abc"}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(manager()->split(text, ','), pieces) << '"' << text << '"';
}

TEST_F(GameManagerTest, TheCurrentDateTimeIsTheClockInWholeSeconds)
{
    // The clock may tick during the test, so the manager's answer is held between two readings
    // instead of being compared with one.
    double before = static_cast<double>(std::time(nullptr));
    double now = manager()->getCurrentDateTime();
    double after = static_cast<double>(std::time(nullptr));
    EXPECT_EQ(now, std::floor(now));
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

} // namespace
