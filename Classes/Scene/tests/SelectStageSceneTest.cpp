/*
 * Opens the stage select scene for a chosen level and checks its three pages of buttons, the marks
 * on them, the ways to turn pages and the ways in and out. Progress, current stage and the page
 * flag live in the shared manager, so tests set them before calling open(). The helpers search the
 * running scene on every call, which keeps them right after a scene change but makes them unusable
 * while another scene runs. Page turns take time, so tests let half a second of frames pass before
 * they compare page, dots and arrows.
 */
#include "Scene/tests/ScreenWorld.h"

#include "Game/Layer/PauseLayer.h"
#include "Scene/GameScene.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"

#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace play;
using screens::ScreenWorld;
using engine::Button;
using engine::Color3B;
using engine::Vec2;

class SelectStageSceneTest : public ::testing::Test {
protected:
    // Changes the level but keeps the current stage, so a stage set by an earlier goTo() is still
    // current when the scene is built.
    SelectStageScene* open(int level)
    {
        world.goTo(level, world.manager()->getCurrentStage());
        return world.show(SelectStageScene::create());
    }

    // Null while another kind of scene runs. The helpers below dereference it unchecked, so tests
    // that leave the scene check it first.
    SelectStageScene* scene() const { return world.runningAs<SelectStageScene>(); }
    engine::PageView* pages() const { return scene()->getPageView(); }

    // Pages hold 25 stages and stages count from 1, hence the subtraction: stage 25 gives 24 / 25
    // = 0, the first page, and stage 26 gives 1, the second.
    Button* stageButton(int stage) const
    {
        engine::Layout* page = pages()->getPages().at(static_cast<std::size_t>((stage - 1) / 25));
        return dynamic_cast<Button*>(page->getChildByTag(stage));
    }

    // Takes the first label among the direct children, or null when there is none.
    static engine::Label* numberOf(Button* button)
    {
        for (engine::Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        }
        return nullptr;
    }

    static bool hasChildShowing(Button* button, const std::string& frameName)
    {
        for (engine::Node* child : button->getChildren()) {
            if (ScreenWorld::shows(child, frameName)) return true;
        }
        return false;
    }

    // All page dots share tag 3, so a lookup by tag cannot tell them apart and they are counted in
    // child order. The && leaves `seen` alone for other children, so it counts dots only.
    engine::Node* dot(int page) const
    {
        int seen = 0;
        for (engine::Node* child : scene()->getChildren()) {
            if (child->getTag() == 3 && seen++ == page) return child;
        }
        return nullptr;
    }

    // One separate node marks the current page by lying at the position of that page's dot.
    engine::Node* onDot() const { return scene()->getChildByTag(4); }
    // Both arrows are items of the menu with tag 5: index 0 turns back and index 1 turns forward.
    engine::Node* arrow(std::size_t index) const
    {
        return PlayWorld::item(dynamic_cast<engine::Menu*>(scene()->getChildByTag(5)), index);
    }

    /// Page, highlighted dot and arrows agree on `page`.
    void expectOnPage(long page)
    {
        EXPECT_EQ(pages()->getCurrentPageIndex(), page);
        EXPECT_EQ(onDot()->getPosition(), dot(static_cast<int>(page))->getPosition());
        // An arrow is hidden where it has no page to turn to, the first on page 0 and the second
        // on page 2.
        EXPECT_EQ(arrow(0)->isVisible(), page != 0);
        EXPECT_EQ(arrow(1)->isVisible(), page != 2);
    }

    ScreenWorld world;
};

// A stage's look: open or locked, number shown, clear and coin marks.
struct StageLook {
    // Decides three things at once: whether the button is enabled, whether it is bright and
    // whether its number is visible.
    bool open;
    bool clearMark;
    // In the cases below the coin shows on stages 20, 40 and 60, locked or open, until the stage
    // is cleared.
    bool coinMark;
};

struct MarksCase {
    const char* name;
    int unlocked; // stored count of open stages; 0 stores nothing
    std::vector<int> cleared;
    std::vector<std::pair<int, StageLook>> looks;
};

void PrintTo(const MarksCase& c, std::ostream* os)
{
    *os << c.name;
}

class SelectStageMarksTest : public SelectStageSceneTest, public ::testing::WithParamInterface<MarksCase> {};

// With nothing stored, stages 1 to 3 are open. A stored count of 23 opens stage 23 but not 24.
// With a stored count of zero, stage 2 is still open because it was cleared, while stage 1 is
// locked. A count of 61, one past the last stage, does no harm to stage 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectStageMarksTest,
    ::testing::Values(
        MarksCase{"FreshLevel",
                  0,
                  {},
                  {{1, {true, false, false}},
                   {3, {true, false, false}},
                   {4, {false, false, false}},
                   {20, {false, false, true}},
                   {40, {false, false, true}},
                   {59, {false, false, false}},
                   {60, {false, false, true}}}},
        MarksCase{"FirstClearOfStage20",
                  23,
                  {20},
                  {{20, {true, true, false}}, {23, {true, false, false}}, {24, {false, false, false}}}},
        MarksCase{"StoredCountZero", -1, {2}, {{1, {false, false, false}}, {2, {true, true, false}}}},
        MarksCase{"StoredCount61", 61, {}, {{1, {true, false, false}}, {60, {true, false, true}}}}),
    [](const ::testing::TestParamInfo<MarksCase>& info) { return info.param.name; });

TEST_P(SelectStageMarksTest, ButtonsShowClearsLocksAndCoins)
{
    const MarksCase& c = GetParam();
    // Zero skips the call, and a negative value stores a real zero. The two differ: stage 1 is
    // open when nothing is stored and locked when zero is.
    if (c.unlocked != 0) world.manager()->setUnlockedStageByLevel(3, c.unlocked < 0 ? 0 : c.unlocked);
    for (int stage : c.cleared) world.manager()->setClearStage(stage, 3, true);
    open(3);
    for (const auto& [stage, look] : c.looks) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Button* button = stageButton(stage);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), look.open);
        EXPECT_EQ(button->isBright(), look.open);
        EXPECT_EQ(numberOf(button)->isVisible(), look.open);
        // The text is set on locked stages too, where the label is only hidden.
        EXPECT_EQ(numberOf(button)->getString(), std::to_string(stage));
        // The mark is found by its tag and then by its picture, whose name ends in the level, 3
        // here.
        EXPECT_EQ(button->getChildByTag(9) != nullptr, look.clearMark);
        EXPECT_EQ(hasChildShowing(button, "main_select_stage_clear_3.png"), look.clearMark);
        EXPECT_EQ(hasChildShowing(button, "main_select_stage_coin.png"), look.coinMark);
        EXPECT_TRUE(ScreenWorld::shows(button->getNormalPicture(), "main_select_stage_3.png"));
        EXPECT_TRUE(ScreenWorld::shows(button->getDisabledPicture(), "main_select_stage_lock.png"));
    }
}

TEST_F(SelectStageSceneTest, ThreePagesOfFiveByFiveTheLastWithTenStagesInTwoRows)
{
    open(1);
    ASSERT_EQ(pages()->getPages().size(), 3u);
    EXPECT_EQ(pages()->getPages().at(0)->getChildren().size(), 25u);
    EXPECT_EQ(pages()->getPages().at(1)->getChildren().size(), 25u);
    engine::Layout* last = pages()->getPages().at(2);
    ASSERT_EQ(last->getChildren().size(), 10u);
    const float k = 1;
    const engine::Size cell = stageButton(1)->getBoundingBox().size;
    // The third of five columns lies on the middle of the page, so the first is two steps to its
    // left, a step being a cell and a gap of 10.
    const float left = last->getContentSize().width / 2 - 2 * (cell.width + 10 * k);
    const float top = scene()->getChildByTag(1)->getBoundingBox().getMinY() - cell.height;
    for (int stage = 51; stage <= 60; ++stage) {
        // Stage 57 has slot 6: 6 % 5 = 1 is the second column and 6 / 5 = 1 the second row.
        const int slot = stage - 51;
        EXPECT_NEAR(stageButton(stage)->getPositionX(), left + (slot % 5) * (cell.width + 10), 1e-3) << stage;
        EXPECT_NEAR(stageButton(stage)->getPositionY(), top - (slot / 5) * (cell.height + 22), 1e-3) << stage;
    }
    EXPECT_FALSE(pages()->isClippingEnabled());
}

TEST_F(SelectStageSceneTest, DotsSitAQuarterStepRightOfTheMiddleWithTheArrowsOutside)
{
    open(1);
    const float d = dot(0)->getBoundingBox().size.width;
    const float middle = engine::Director::getInstance()->getVisibleSize().width / 2;
    for (int p = 0; p < 3; ++p) {
        // Three centred dots would start a whole step left of the middle; these start three
        // quarters of one to its left. Dots 20 wide make a step of 40, so they lie at -30, +10 and
        // +50 from the middle.
        EXPECT_NEAR(dot(p)->getPositionX(), middle - (d + 20) * 3 / 4 + (d + 20) * p, 1e-3) << p;
        EXPECT_NEAR(dot(p)->getPositionY(), 50 + 0.6f * stageButton(1)->getBoundingBox().size.height, 1e-3);
    }
    EXPECT_LT(PlayWorld::centerOf(arrow(0)).x, dot(0)->getPositionX());
    EXPECT_GT(PlayWorld::centerOf(arrow(1)).x, dot(2)->getPositionX());
    expectOnPage(0);
}

TEST_F(SelectStageSceneTest, ThePageFlagTurnsToTheCurrentStagesPageOnce)
{
    world.goTo(1, 27);
    world.manager()->setShouldMoveToCurrentPage(true);
    open(1);
    // Showing the scene uses the flag up, so the turn to stage 27's page happens once.
    EXPECT_FALSE(world.manager()->getShouldMoveToCurrentPage());
    expectOnPage(1);

    // Back to level select and in again: the flag is clear, so the first page shows.
    world.tap(world.menuItem(6));
    world.harness.step();
    ASSERT_NE(world.runningAs<SelectLevelScene>(), nullptr);
    // Stage 27 is still current here, so only the cleared flag explains the first page.
    open(1);
    expectOnPage(0);
}

TEST_F(SelectStageSceneTest, ArrowsAndASwipeTurnThePages)
{
    open(1);
    world.tap(arrow(1));
    world.harness.stepSeconds(0.5f);
    expectOnPage(1);
    world.tap(arrow(1));
    world.harness.stepSeconds(0.5f);
    expectOnPage(2);
    world.tap(arrow(0));
    world.harness.stepSeconds(0.5f);
    expectOnPage(1);

    // A swipe to the right starting on a stage button turns back, and the press opens nothing.
    const Vec2 from = PlayWorld::centerOf(stageButton(27));
    world.harness.drag(from, Vec2(from.x + 150, from.y), 10);
    world.harness.stepSeconds(0.5f);
    expectOnPage(0);
    // A pressed stage would put its overlay under tag 8, so null shows that the swipe did not
    // count as a press.
    EXPECT_EQ(scene()->getChildByTag(8), nullptr);
}

TEST_F(SelectStageSceneTest, ACancelledPressGoesBackToWhiteAndOpensNothing)
{
    // A clear gives the button its mark, which has to change colour together with the picture.
    world.manager()->setClearStage(1, 1, true);
    open(1);
    Button* button = stageButton(1);
    world.takeSounds();
    world.harness.touchDown(PlayWorld::centerOf(button));
    EXPECT_EQ(button->getPressedPicture()->getColor(), Color3B::GRAY);
    EXPECT_EQ(button->getChildByTag(9)->getColor(), Color3B::GRAY);
    world.harness.touchCancel();
    // Read before the step, so the cancel itself must restore the colours.
    EXPECT_EQ(button->getPressedPicture()->getColor(), Color3B::WHITE);
    EXPECT_EQ(button->getChildByTag(9)->getColor(), Color3B::WHITE);
    world.harness.step();
    EXPECT_EQ(scene()->getChildByTag(8), nullptr);
    EXPECT_TRUE(world.takeSounds().empty());
}

TEST_F(SelectStageSceneTest, APressOpensTheLoadingOverlayWhoseStartPlaysThatStage)
{
    world.useShippedData();
    world.manager()->setUnlockedStageByLevel(2, 10);
    world.goTo(2, 1);
    open(2);
    world.takeSounds();
    world.tap(stageButton(7));
    // The press stores the stage and adds the overlay at once, with no step needed.
    EXPECT_EQ(world.manager()->getCurrentStage(), 7);
    auto* overlay = dynamic_cast<PauseLayer*>(scene()->getChildByTag(8));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 8);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});

    // The start item is only looked for after 3.3 seconds of frames, and must be visible by then.
    world.harness.stepSeconds(3.3f);
    auto* start = PlayWorld::item(dynamic_cast<engine::Menu*>(overlay->getChildByTag(10)), 0);
    ASSERT_TRUE(start->isVisible());
    world.tap(start);
    world.harness.step();
    auto* game = world.runningAs<GameScene>();
    ASSERT_NE(game, nullptr);
    // Only asks whether the sound is among those recorded, since the wait and the new scene may
    // add others.
    EXPECT_TRUE(PlayWorld::has(world.takeSounds(), kButtonSound));
    // Real stages run on through the levels, 60 to each: level 2, stage 7 is 60 + 7 = 67.
    EXPECT_EQ(world.manager()->getCurrentRealStage(), 67);
}

TEST_F(SelectStageSceneTest, ThePauseOverlaysStageSelectTurnsToThePageOfThePlayedStage)
{
    world.useShippedData();
    world.manager()->setUnlockedStageByLevel(1, 30);
    world.goTo(1, 30);
    world.startGame();
    world.harness.step();
    world.tapPause();
    auto* overlay = dynamic_cast<PauseLayer*>(world.running()->getChildByTag(303));
    ASSERT_NE(overlay, nullptr);
    world.tap(PlayWorld::item(overlay->getMenu(), 0));
    world.harness.stepSeconds(0.5f);
    ASSERT_NE(scene(), nullptr);
    // Stage 30 is on the second page, as (30 - 1) / 25 = 1. The test never sets the page flag
    // itself, so the way out of the game has to bring the scene to that page.
    expectOnPage(1);
}

TEST_F(SelectStageSceneTest, ALevelOutsideOneToTenStillBuildsAndGoesBack)
{
    // Must exist before open(), or the message logged while the scene is built would be missed.
    engine::testing::LogCapture logs;
    open(11);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(pages()->getPages().size(), 3u);
    // Level 11 has no title picture: its name turns up in the log, and the scene still has its
    // pages and a working back item.
    EXPECT_TRUE(logs.contains("main_select_stage_title_11.png"));
    world.tap(world.menuItem(6));
    world.harness.step();
    EXPECT_NE(world.runningAs<SelectLevelScene>(), nullptr);
}

TEST_F(SelectStageSceneTest, EnteringStartsTheTitleMusicOnlyWhenNoneIsPlaying)
{
    open(1);
    EXPECT_EQ(world.takeSounds(),
              (std::vector<std::string>{"isBackgroundMusicPlaying", "playBackgroundMusic BGM_Title.mp3 true"}));
    // This second scene finds the music of the first still playing, so it asks and leaves it
    // alone.
    open(1);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"isBackgroundMusicPlaying"});
}

} // namespace
