/*
 * Pins down how settings reach the key-value store through two layers: a raw one that takes the
 * key as given, and named accessors that prefix the key and supply a default. Most checks write
 * through an accessor and then read the store directly as well, so a changed key text shows up
 * even when a setter and its getter still agree. The store is a singleton shared with the code
 * under test, so flush counts are compared with a count taken just before the write. The tests
 * need a store in which their keys are still absent.
 */
#include "App/PrivateUserDefault.h"

#include "engine/platform/UserDefault.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::UserDefault;

// The test framework builds a new fixture object for each test, so the harness is set up and torn
// down around every one of them. The store is fetched again on each use, and no pointer to it is
// kept.
class PrivateUserDefaultTest : public ::testing::Test {
protected:
    static UserDefault* store() { return UserDefault::getInstance(); }

    engine::testing::Harness harness;
};

TEST_F(PrivateUserDefaultTest, KeysArePrefixedWithTheProductName)
{
    EXPECT_EQ(PrivateUserDefault::getKeyName("playCount"), "ZUPO_playCount");
    // The key is a printf-style pattern: 37 replaces "%d", and the prefix stands in front of the
    // result.
    EXPECT_EQ(PrivateUserDefault::getKeyName("is_used_hint_%d", 37), "ZUPO_is_used_hint_37");
    EXPECT_EQ(PrivateUserDefault::getKeyName("BestScore_Point_%d", 2), "ZUPO_BestScore_Point_2");
    // The placeholder may stand in the middle, and a negative index is written with its sign, not
    // refused.
    EXPECT_EQ(PrivateUserDefault::getKeyName("Item%d_Count", -1), "ZUPO_Item-1_Count");
}

TEST_F(PrivateUserDefaultTest, TheRawLayerUsesTheKeyUnchangedAndFlushesEveryWrite)
{
    // The key is absent, so the caller's fallback comes back.
    EXPECT_FALSE(PrivateUserDefault::getValue("isEnding", false));
    std::size_t before = store()->getFlushCount();
    PrivateUserDefault::setValue("isEnding", true);
    PrivateUserDefault::setValue("text", std::string("words"));
    // A literal is a const char*, which C++ converts to bool in preference to std::string. Without
    // handling of its own this call could store a flag, so the text is read back further down.
    PrivateUserDefault::setValue("literal", "as typed");
    PrivateUserDefault::setValue("number", 12);
    PrivateUserDefault::setValue("wide", 12LL);
    PrivateUserDefault::setValue("ratio", 0.5f);
    // Six writes of six argument types give six flushes; none of them is batched.
    EXPECT_EQ(store()->getFlushCount() - before, 6u);

    EXPECT_TRUE(store()->getBoolForKey("isEnding"));
    // The raw layer adds no prefix. A caller that wants the prefixed entry has to build its key
    // with getKeyName first.
    EXPECT_FALSE(store()->getBoolForKey("ZUPO_isEnding"));
    EXPECT_TRUE(PrivateUserDefault::getValue("isEnding", false));
    EXPECT_EQ(PrivateUserDefault::getValue("text", std::string("")), "words");
    EXPECT_EQ(PrivateUserDefault::getValue("number", 0), 12);
    EXPECT_EQ(PrivateUserDefault::getValue("wide", 0LL), 12LL);
    EXPECT_FLOAT_EQ(PrivateUserDefault::getValue("ratio", 0.0f), 0.5f);
    EXPECT_EQ(PrivateUserDefault::getValue("missing", std::string("default")), "default");
    EXPECT_EQ(PrivateUserDefault::getValue("literal", ""), "as typed");
    EXPECT_EQ(PrivateUserDefault::getValue("missing", "default"), "default");
}

TEST_F(PrivateUserDefaultTest, WideValuesKeepTheirLow32Bits)
{
    // Each pair holds the value written and the value read back. The upper 32 bits are cut off and
    // bit 31 becomes the sign: 2^32 + 1 leaves 1, 0xFFFFFFFF leaves -1 and 2^31 leaves
    // -2147483648. Values within the int range, such as -2, pass unchanged.
    const std::pair<long long, long long> cases[] = {
        {(1LL << 32) + 1, 1},
        {0xFFFFFFFFLL, -1},
        {-2, -2},
        {(1LL << 31), -2147483648LL},
        {123456789, 123456789},
    };
    for (const auto& [written, read] : cases) {
        PrivateUserDefault::setNormalBestScore(1, written);
        EXPECT_EQ(store()->getIntegerForKey("ZUPO_BestScore_Point_1"), static_cast<int>(read)) << written;
        // The getter widens the stored int with its sign, so -1 comes back as -1 and not as
        // 4294967295.
        EXPECT_EQ(PrivateUserDefault::getNormalBestScore(1), read) << written;
    }
    // The default is cut in the same way although nothing is stored: 2^32 + 5 comes back as 5. A
    // default beyond the int range therefore cannot serve as a "not set" marker.
    EXPECT_EQ(PrivateUserDefault::getValue("missing", (1LL << 32) + 5), 5);
}

TEST_F(PrivateUserDefaultTest, NamedSettingsHaveTheirKeysAndDefaultsAndFlushEveryWrite)
{
    using P = PrivateUserDefault;
    // One row per named setting. Going through long long lets the int, long long and bool
    // accessors share one table and one loop.
    struct Case {
        const char* key;
        // Chooses the typed read that checks the store, and how a value other than the default is
        // made.
        bool isBool;
        long long defaultValue;
        std::function<long long()> get;
        std::function<void(long long)> set;
    };
    // Keys are spelled out in full instead of being built with getKeyName, so a renamed key fails
    // here; a renamed key would no longer find values saved earlier. Indexed settings use a sample
    // index that also appears in the key, such as 3 in "BestScore_Point_3", so an accessor that
    // ignores its index misses the entry.
    const Case cases[] = {
        {"ZUPO_playCount", false, 0, [] { return P::getPlayCount(); }, [](long long v) { P::setPlayCount(int(v)); }},
        {"ZUPO_LastViewDateMoreApps", false, 0, [] { return P::getLastViewDateMoreApps(); },
         [](long long v) { P::setLastViewDateMoreApps(int(v)); }},
        {"ZUPO_Sound", true, 1, [] { return P::getSound(); }, [](long long v) { P::setSound(v); }},
        {"ZUPO_CurrentScore", false, 0, [] { return P::getCurrentScore(); }, [](long long v) { P::setCurrentScore(v); }},
        {"ZUPO_BestScore_Point_3", false, 0, [] { return P::getNormalBestScore(3); },
         [](long long v) { P::setNormalBestScore(3, v); }},
        {"ZUPO_BestScore_Premium_Point_2", false, 0, [] { return P::getPremiumBestScore(2); },
         [](long long v) { P::setPremiumBestScore(2, v); }},
        {"ZUPO_Item4_Count", false, 0, [] { return P::getNormalItemCount(4); },
         [](long long v) { P::setNormalItemCount(4, int(v)); }},
        {"ZUPO_Item4_Visibled", true, 0, [] { return P::getNormalItemVisibled(4); },
         [](long long v) { P::setNormalItemVisibled(4, v); }},
        {"ZUPO_Premium_Item5_Count", false, 0, [] { return P::getPremiumItemCount(5); },
         [](long long v) { P::setPremiumItemCount(5, int(v)); }},
        {"ZUPO_Premium_Item5_Visibled", true, 0, [] { return P::getPremiumItemVisibled(5); },
         [](long long v) { P::setPremiumItemVisibled(5, v); }},
        {"ZUPO_NextItemIndex", false, 0, [] { return P::getNormalNextItemIndex(); },
         [](long long v) { P::setNormalNextItemIndex(int(v)); }},
        {"ZUPO_Premium_NextItemIndex", false, 0, [] { return P::getPremiumNextItemIndex(); },
         [](long long v) { P::setPremiumNextItemIndex(int(v)); }},
        {"ZUPO_CurrentStageNumber", false, 0, [] { return P::getCurrentStage(); },
         [](long long v) { P::setCurrentStage(int(v)); }},
        {"ZUPO_UnlockedStageNumber", false, 0, [] { return P::getUnlockedStage(); },
         [](long long v) { P::setUnlockedStage(int(v)); }},
        {"ZUPO_current_level", false, 1, [] { return P::getCurrentLevel(); },
         [](long long v) { P::setCurrentLevel(int(v)); }},
        {"ZUPO_unlock_level", false, 1, [] { return P::getUnlockLevel(); },
         [](long long v) { P::setUnlockLevel(int(v)); }},
        {"ZUPO_unlock_level_addition", false, 1, [] { return P::getUnlockLevelAddition(); },
         [](long long v) { P::setUnlockLevelAddition(int(v)); }},
        {"ZUPO_unlock_level_new_stage", false, 1, [] { return P::getUnlockLevelNewStage(); },
         [](long long v) { P::setUnlockLevelNewStage(int(v)); }},
        {"ZUPO_SelectionSceneMode", false, 0, [] { return P::getSelectionMode(); },
         [](long long v) { P::setSelectionMode(int(v)); }},
        {"ZUPO_ShowNewRecord", false, 0, [] { return P::getShowNewRecord(); },
         [](long long v) { P::setShowNewRecord(int(v)); }},
        {"ZUPO_is_used_hint_37", true, 0, [] { return P::getIsUsedHintForStage(37); },
         [](long long v) { P::setIsUsedHintForStage(37, v); }},
    };
    for (const Case& c : cases) {
        // This has to come before the write, as the default shows only while the key is absent.
        // The rows have distinct keys, so earlier rows do not disturb it.
        EXPECT_EQ(c.get(), c.defaultValue) << c.key;
        // The value must differ from the default, or a lost write would go unnoticed. Flags flip,
        // so Sound goes from 1 to 0; numbers gain 5, so unlock_level goes from 1 to 6. Going
        // upward matters, because the unlock level setters ignore anything that is not greater.
        long long written = c.isBool ? !c.defaultValue : c.defaultValue + 5;
        std::size_t before = store()->getFlushCount();
        c.set(written);
        EXPECT_EQ(store()->getFlushCount() - before, 1u) << c.key;
        EXPECT_EQ(c.get(), written) << c.key;
        if (c.isBool) {
            // The fallback is the opposite of the expected flag, so an absent key fails the check.
            EXPECT_EQ(store()->getBoolForKey(c.key, !written), written != 0) << c.key;
        } else {
            // The numbers written are 5 or 6, so a fallback of -1 cannot pass for a stored value.
            EXPECT_EQ(store()->getIntegerForKey(c.key, -1), written) << c.key;
        }
    }
}

TEST_F(PrivateUserDefaultTest, TheUnlockLevelsOnlyRise)
{
    using Setter = void (*)(int);
    using Getter = int (*)();
    const std::pair<Setter, Getter> settings[] = {
        {PrivateUserDefault::setUnlockLevel, PrivateUserDefault::getUnlockLevel},
        {PrivateUserDefault::setUnlockLevelAddition, PrivateUserDefault::getUnlockLevelAddition},
        {PrivateUserDefault::setUnlockLevelNewStage, PrivateUserDefault::getUnlockLevelNewStage},
    };
    for (const auto& [set, get] : settings) {
        std::size_t before = store()->getFlushCount();
        set(1); // not greater than the default 1
        // A refused value causes no flush, so the flush count tells whether the setter wrote. With
        // the key absent, the comparison is made against the default of 1.
        EXPECT_EQ(store()->getFlushCount(), before);
        set(2);
        EXPECT_EQ(store()->getFlushCount(), before + 1);
        EXPECT_EQ(get(), 2);
        set(2);
        set(0);
        // Equal and lower values are both refused: after 2, neither 2 nor 0 moves the count or the
        // level.
        EXPECT_EQ(store()->getFlushCount(), before + 1);
        EXPECT_EQ(get(), 2);
    }
    EXPECT_EQ(store()->getIntegerForKey("ZUPO_unlock_level"), 2);
}

} // namespace
