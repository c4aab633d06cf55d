/*
 * Puts a level select scene on a simulated screen, sends it taps and touches, and checks the
 * locks, layout, stored level, sounds and following scene. The fixture finds its widgets by tag in
 * whichever scene is running, so its helpers only work while level select is showing. Clears go
 * straight into the shared manager, from which the scene works out its locks. A tap can disable a
 * button or play a sound at once, but a change of scene is only checked after a harness step.
 */
#include "Scene/tests/ScreenWorld.h"

#include "Scene/PopupCreator.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TitleLayer.h"

#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace play;
using screens::ScreenWorld;
using engine::Button;
using engine::Color3B;
using engine::Vec2;

class SelectLevelSceneTest : public ::testing::Test {
protected:
    // Looked up anew on each call, so it follows the running scene. The cast gives null when child
    // 1 is missing or is no scroll view.
    engine::ScrollView* list() const
    {
        return dynamic_cast<engine::ScrollView*>(world.running()->getChildByTag(1));
    }

    // Buttons hang in the scroll view's inner container, not in the list itself, and carry their
    // level, 1 to 10, as tag. list() is dereferenced unchecked here.
    Button* levelButton(int level) const
    {
        return dynamic_cast<Button*>(list()->getInnerContainer()->getChildByTag(level));
    }

    static bool hasLock(Button* button)
    {
        for (engine::Node* child : button->getChildren()) {
            if (ScreenWorld::shows(child, "main_select_lv_lock.png")) return true;
        }
        return false;
    }

    // The manager takes the stage first and the level second, the reverse of this helper's own
    // order.
    static void clearStages(int level, const std::vector<int>& stages)
    {
        for (int stage : stages) PlayWorld::manager()->setClearStage(stage, level, true);
    }

    ScreenWorld world;
};

// clearedLevel need not be the level just before `level`: one case clears all 60 stages of level 1
// and still expects level 3 to be locked, because level 2 has no clears.
struct UnlockCase {
    const char* name;
    int level;
    int clearedLevel;
    std::vector<int> clearedStages;
    bool open;
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* os)
{
    *os << c.name;
}

class SelectLevelUnlockTest : public SelectLevelSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

// Counts `last` in, so 15 gives 1 to 15, exactly the number that opens a level. A value below 1
// gives an empty list.
std::vector<int> stagesFromOneTo(int last)
{
    std::vector<int> stages;
    for (int stage = 1; stage <= last; ++stage) stages.push_back(stage);
    return stages;
}

// The two spread cases hold the threshold from both sides, with stages scattered up to 60: 14
// clears of level 1 keep level 2 locked and 15 open it. The names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectLevelUnlockTest,
    ::testing::Values(UnlockCase{"Level1AlwaysOpen", 1, 1, {}, true},
                      UnlockCase{"Level2With14Spread", 2, 1, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 60},
                                 false},
                      UnlockCase{"Level2With15Spread", 2, 1, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 54, 60},
                                 true},
                      UnlockCase{"Level3WithLevel1CompleteAndLevel2Empty", 3, 1, stagesFromOneTo(60), false},
                      UnlockCase{"Level3With15OfLevel2", 3, 2, stagesFromOneTo(15), true}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

TEST_P(SelectLevelUnlockTest, OpensALevelOnFifteenClearsOfTheLevelBefore)
{
    const UnlockCase& c = GetParam();
    // Stored before the scene is created, so the lock pictures it builds already take these clears
    // into account.
    clearStages(c.clearedLevel, c.clearedStages);
    auto* scene = world.show(SelectLevelScene::create());
    // The rule and the picture must agree: a level reported open has no lock child, a closed one
    // has.
    EXPECT_EQ(scene->checkIsUnlockLevel(c.level), c.open);
    EXPECT_EQ(hasLock(levelButton(c.level)), !c.open);
}

TEST_F(SelectLevelSceneTest, CountsClearsOverAHundredStagesAndNeedsFifteenPastLevelOne)
{
    auto* scene = world.show(SelectLevelScene::create());
    // Stage 100 counts and 101 does not, so these five clears give 4. They are stored after the
    // scene was shown, which also proves that the total is worked out when asked for, not kept
    // from the start.
    clearStages(4, {1, 60, 61, 100, 101});
    EXPECT_EQ(scene->getTotalClearStageByLevel(4), 4);
    EXPECT_EQ(scene->getRequiredStageUnlock(1), 0);
    EXPECT_EQ(scene->getRequiredStageUnlock(2), 15);
    EXPECT_EQ(scene->getRequiredStageUnlock(10), 15);
    // Level 0 has no button, yet it must be reported as open.
    EXPECT_TRUE(scene->checkIsUnlockLevel(0));
}

TEST_F(SelectLevelSceneTest, FreshStoreShowsLevelOneOpenAndNineLocks)
{
    world.show(SelectLevelScene::create());
    // An assert, because levelButton() in the loop would dereference a null list.
    ASSERT_NE(list(), nullptr);
    int locks = 0;
    for (int level = 1; level <= 10; ++level) {
        Button* button = levelButton(level);
        ASSERT_NE(button, nullptr) << level;
        // Normal, pressed and disabled states share one picture, so a lock can only be told from
        // the extra child.
        const std::string picture = "main_select_lv_" + std::to_string(level) + ".png";
        EXPECT_TRUE(ScreenWorld::shows(button->getNormalPicture(), picture));
        EXPECT_TRUE(ScreenWorld::shows(button->getPressedPicture(), picture));
        EXPECT_TRUE(ScreenWorld::shows(button->getDisabledPicture(), picture));
        if (hasLock(button)) ++locks;
    }
    // Nine locks in all and none on level 1 together place them on levels 2 to 10.
    EXPECT_EQ(locks, 9);
    EXPECT_FALSE(hasLock(levelButton(1)));
}

TEST_F(SelectLevelSceneTest, LayoutPutsLevelOneAtTheTopOfAListBetweenBannerAndTitle)
{
    world.show(SelectLevelScene::create());
    engine::Node* title = world.running()->getChildByTag(2);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(title->getBoundingBox().getMaxY(), visible.height);
    EXPECT_FLOAT_EQ(title->getScale(), 1);

    const engine::Size cell = levelButton(1)->getBoundingBox().size;
    // The list takes the height between 50 above the bottom and half a cell below the title. With
    // the title's lower edge at 400 and cells 80 high, that is 400 - 50 - 40 = 310.
    const float listHeight = title->getBoundingBox().getMinY() - 50 - 0.5f * cell.height;
    EXPECT_FLOAT_EQ(list()->getContentSize().height, listHeight);
    EXPECT_FLOAT_EQ(list()->getBoundingBox().getMinY(), 50);
    EXPECT_FLOAT_EQ(list()->getInnerContainerSize().width, visible.width);
    // Ten rows of a cell and a gap of 9, but never less than the list itself. Cells 80 high need
    // 10 * 89 = 890.
    EXPECT_FLOAT_EQ(list()->getInnerContainerSize().height, std::max(listHeight, 10 * (cell.height + 9)));
    // Level 1 shows at the top of the list, level 2 one cell and gap below.
    EXPECT_NEAR(PlayWorld::centerOf(levelButton(1)).y, list()->getBoundingBox().getMaxY() - cell.height / 2, 1e-3);
    // Y grows upwards, so the higher level number has the smaller position.
    EXPECT_NEAR(levelButton(1)->getPositionY() - levelButton(2)->getPositionY(), cell.height + 9, 1e-3);
    EXPECT_FLOAT_EQ(world.menuItem(3)->getParent()->getPositionY(), title->getBoundingBox().getMidY());
    EXPECT_FLOAT_EQ(world.menuItem(4)->getParent()->getPositionY(), title->getBoundingBox().getMidY());
}

/// The first menu item below `node` whose picture is `name`, depth first.
engine::MenuItem* itemShowing(engine::Node* node, const std::string& name)
{
    // A child is tested before its own children. If the matching child is no menu item, the null
    // cast ends the search at this depth, and the caller goes on with the next sibling.
    for (engine::Node* child : node->getChildren()) {
        if (ScreenWorld::showsPicture(child, name)) return dynamic_cast<engine::MenuItem*>(child);
        if (engine::MenuItem* inner = itemShowing(child, name)) return inner;
    }
    return nullptr;
}

TEST_F(SelectLevelSceneTest, LockedTapShowsTheNoticeOfTheLevelBeforeAndChangesNothingElse)
{
    // A known level is stored first, so that the check after the tap can show it was not
    // overwritten.
    world.manager()->setCurrentLevel(1);
    world.show(SelectLevelScene::create());
    engine::Scene* scene = world.running();
    Button* locked = levelButton(3);
    // Empties the record of sounds made on entering, which would otherwise fail the exact
    // comparison below.
    world.takeSounds();
    world.tap(locked);
    world.harness.step();

    engine::Node* notice = scene->getChildByTag(5);
    ASSERT_NE(dynamic_cast<PopupCreator*>(notice), nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), 5);
    EXPECT_EQ(notice->getPosition(), Vec2(160, 284));
    std::vector<std::string> texts;
    for (engine::Label* label : ScreenWorld::labelsBelow(notice)) texts.push_back(label->getString());
    // The notice for level 3 holds a single text, the number of the level that still needs clears.
    EXPECT_EQ(texts, std::vector<std::string>{"2"});
    EXPECT_EQ(world.running(), scene);
    EXPECT_EQ(world.manager()->getCurrentLevel(), 1);
    EXPECT_TRUE(locked->isEnabled());
    EXPECT_EQ(locked->getColor(), Color3B::WHITE);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});

    // The notice takes every touch: level 1 under it does not open.
    world.tap(levelButton(1));
    world.harness.step();
    EXPECT_EQ(world.running(), scene);

    engine::MenuItem* close = itemShowing(notice, "hint_btn_close.png");
    ASSERT_NE(close, nullptr);
    world.tap(close);
    world.harness.step();
    EXPECT_EQ(scene->getChildByTag(5), nullptr);
}

TEST_F(SelectLevelSceneTest, OpenTapStoresTheLevelWithoutAFlushAndOpensItsStageSelect)
{
    clearStages(1, stagesFromOneTo(15));
    // Writes the clears out now, so that the file exists and has a write time to compare with. The
    // tap must then change the value in memory and leave that time alone.
    engine::UserDefault::getInstance()->flush();
    const std::string storeFile = engine::UserDefault::getInstance()->getFilePath();
    const auto written = std::filesystem::last_write_time(storeFile);
    world.show(SelectLevelScene::create());
    Button* level2 = levelButton(2);
    world.tap(level2);
    // Checked before the step: the button is disabled within the tap itself, while the new scene
    // only runs after the step.
    EXPECT_FALSE(level2->isEnabled());
    EXPECT_EQ(level2->getColor(), Color3B::WHITE);
    world.harness.step();

    ASSERT_NE(world.runningAs<SelectStageScene>(), nullptr);
    EXPECT_EQ(world.manager()->getCurrentLevel(), 2);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_current_level", 0), 2);
    EXPECT_EQ(std::filesystem::last_write_time(storeFile), written);
    auto* title = dynamic_cast<engine::Sprite*>(world.running()->getChildByTag(1));
    EXPECT_TRUE(ScreenWorld::shows(title, "main_select_stage_title_2.png"));
}

TEST_F(SelectLevelSceneTest, PressTurnsGrayAndACancelledPressStaysWhiteAndDoesNothing)
{
    world.show(SelectLevelScene::create());
    engine::Scene* scene = world.running();
    Button* level1 = levelButton(1);
    world.takeSounds();
    world.harness.touchDown(PlayWorld::centerOf(level1));
    EXPECT_EQ(level1->getColor(), Color3B::GRAY);
    world.harness.touchCancel();
    world.harness.step();
    EXPECT_EQ(level1->getColor(), Color3B::WHITE);
    EXPECT_TRUE(level1->isEnabled());
    EXPECT_EQ(world.running(), scene);
    EXPECT_TRUE(world.takeSounds().empty());
}

TEST_F(SelectLevelSceneTest, EnteringStartsTheTitleMusicOnlyWhenNoneIsPlaying)
{
    world.show(SelectLevelScene::create());
    EXPECT_EQ(world.takeSounds(),
              (std::vector<std::string>{"isBackgroundMusicPlaying", "playBackgroundMusic BGM_Title.mp3 true"}));
    // The music started by the first entry still counts as playing, so the second entry asks and
    // starts nothing.
    world.show(SelectLevelScene::create());
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"isBackgroundMusicPlaying"});
}

TEST_F(SelectLevelSceneTest, ShopPlaysTheButtonSoundAndBackGoesToTheTitle)
{
    world.show(SelectLevelScene::create());
    world.takeSounds();
    world.tap(world.menuItem(4));
    // No step lies between the taps, so the scene is still there for the back item although the
    // shop was asked for. The later request decides which scene runs next.
    world.tap(world.menuItem(3));
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, kButtonSound}));
    world.harness.step();
    EXPECT_NE(world.runningAs<TitleLayer>(), nullptr);
}

} // namespace
