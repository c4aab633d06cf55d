/*
 * Opens the stage-clear result screen for chosen stages and checks its layout, its buttons, the
 * rewards it gives and the share picture it writes. A test sets up the stored game state first,
 * because the screen reads it while opening, then opens the screen through ResultScreen and taps
 * items or steps frames through ScreenWorld. Effects are read from the sound log, the shared
 * manager and the scene that runs afterwards. Reading the sound log also empties it, so tests read
 * it once just before an action to drop the noise of the set-up. A scene change asked for by a tap
 * shows only after a further frame step.
 */
#include "Scene/tests/ResultScreen.h"

#include "Scene/GameScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TitleLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Pixels.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace screens;
using engine::Director;
using engine::Size;
using engine::Vec2;
using Calls = std::vector<std::string>;

// Positions built from several float sums are compared within this margin; values the screen sets
// directly are compared exactly.
constexpr float kTolerance = 1e-3f;
// A sound call is logged as one string, the call's name followed by its arguments. Tests compare
// the whole string, so a change of any argument fails them.
const char* const kButton = "playEffect SE_Button.mp3 false 1 0 1";

// The order of the two members matters: result is built on a reference to world, so world has to
// be constructed first and destroyed last.
class ClearLayerTest : public ::testing::Test {
protected:
    ScreenWorld world;
    ResultScreen result{world};
};

// Checks the layer as it is built, before its scene runs. The labels are still null here because
// they come into being only when setScoreLabel or setBestScoreLabel is called.
TEST_F(ClearLayerTest, TheSceneHoldsTheLayerOverTheWindow)
{
    engine::Scene* scene = ClearLayer::sceneWithResult(GameModePremium, 12);
    // The cast gives null both for a missing child and for a child of another type, so the
    // assertion below covers both before the pointer is used.
    auto* layer = dynamic_cast<ClearLayer*>(scene->getChildByTag(1));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 1);
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(layer->getGameMode(), GameModePremium);
    EXPECT_EQ(layer->getScorePoint(), 12);
    EXPECT_EQ(layer->getFilePath(), "");
    EXPECT_EQ(layer->getNewRecord(), nullptr);
    EXPECT_EQ(layer->getScoreLabel(), nullptr);
    EXPECT_EQ(layer->getBestLabel(), nullptr);
}

TEST_F(ClearLayerTest, LaysOutTheRowTheNextStageButtonTheLogoAndTheCar)
{
    // The braces hold level, then stage, so this is stage 12 of level 3. Further values, used by
    // the reward tests, are the first-clear flag and the number of game ends.
    ClearLayer* layer = result.open({3, 12});
    const Size visible = Director::getInstance()->getVisibleSize();
    // These children use one number both as tag and as z-order, so a single loop checks both.
    for (int tag : {1, 13, 14, 15, 16}) {
        ASSERT_NE(layer->getChildByTag(tag), nullptr) << tag;
        EXPECT_EQ(layer->getChildByTag(tag)->getLocalZOrder(), tag);
    }
    engine::Menu* row = result.rowMenu();
    EXPECT_EQ(row->getPosition(), Vec2(visible.width / 2, visible.height * 0.5f));
    ASSERT_EQ(row->getChildren().size(), 4u);
    const char* pictures[] = {"ending_btn_title.png", "ending_btn_stageselect.png", "ending_btn_twitter.png",
                              "ending_btn_shop.png"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(ScreenWorld::showsPicture(row->getChildren().at(i), pictures[i]));
    // Neighbours overlap by ten points.
    const engine::Rect title = result.titleItem()->getBoundingBox();
    // Example: if the title button ends at x = 200, the stage select button has to begin at x =
    // 190.
    const engine::Rect select = result.selectItem()->getBoundingBox();
    EXPECT_NEAR(select.getMinX(), title.getMaxX() - 10, kTolerance);

    // Half the height of the next-stage button is the unit of the vertical spacing. Each gap going
    // up, from row to button, button to logo and logo to car, is h / 2.
    const float h = result.nextItem()->getBoundingBox().size.height / 2;
    EXPECT_TRUE(ScreenWorld::showsPicture(result.nextItem(), "ending_btn_nextstage.png"));
    // With a row 100 high and h = 40, the button's centre lies 50 + 60 = 110 above the row's
    // centre. Its lower edge is then at 70, which is 20, or h / 2, above the row's upper edge at
    // 50.
    EXPECT_NEAR(result.nextMenu()->getPositionY(), row->getPositionY() + title.size.height / 2 + 1.5f * h,
                kTolerance);
    engine::Node* logo = layer->getChildByTag(13);
    EXPECT_TRUE(ScreenWorld::shows(logo, "ending_logo_stageclear.png"));
    // The button reaches h above its centre, so 1.5 h leaves the same gap of h / 2 below the logo.
    EXPECT_NEAR(logo->getBoundingBox().getMinY(), result.nextMenu()->getPositionY() + 1.5f * h, kTolerance);
    engine::Node* car = layer->getChildByTag(14);
    EXPECT_TRUE(ScreenWorld::shows(car, "main_player.png"));
    EXPECT_NEAR(car->getBoundingBox().getMinY(), logo->getBoundingBox().getMaxY() + h / 2, kTolerance);
    EXPECT_TRUE(result.nextMenu()->isVisible());
}

TEST_F(ClearLayerTest, TheScreenBringsItsSheetAndTakesItAway)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    result.open({});
    EXPECT_NE(frames->getSpriteFrameByName("ending_btn_nextstage.png"), nullptr);
    EXPECT_NE(Director::getInstance()->getTextureCache()->getTextureForKey("ending_gameimage.png"), nullptr);
    // Running an empty scene makes the result screen leave. Sprite frames and texture are checked
    // separately, since dropping the frames alone would leave the picture in the texture cache.
    world.harness.runScene(engine::Scene::create());
    EXPECT_EQ(frames->getSpriteFrameByName("ending_btn_nextstage.png"), nullptr);
    EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureForKey("ending_gameimage.png"), nullptr);
}

TEST_F(ClearLayerTest, TheResultMusicStartsWhenTheScreenShows)
{
    world.takeSounds();
    result.open({});
    EXPECT_EQ(world.takeSounds(), Calls{"playBackgroundMusic BGM_Result.mp3 true"});
}

// A cleared stage and the stage the button has to lead to. The cases cover a step within a level
// (1-1 to 1-2), the wrap after stage 60 (1-60 to 2-1, 9-60 to 10-1) and the step to the very last
// stage.
struct NextStageCase {
    int level;
    int stage;
    int nextLevel;
    int nextStage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. A case prints as, for example, 1-60.
void PrintTo(const NextStageCase& c, std::ostream* os)
{
    *os << c.level << "-" << c.stage;
}

class NextStageTest : public ClearLayerTest, public ::testing::WithParamInterface<NextStageCase> {};

// Nothing is cleared: level 2 is still locked, and the last stage of level 1 leads there all the same.
INSTANTIATE_TEST_SUITE_P(Stages, NextStageTest,
                         ::testing::Values(NextStageCase{1, 1, 1, 2}, NextStageCase{1, 60, 2, 1},
                                           NextStageCase{9, 60, 10, 1}, NextStageCase{10, 59, 10, 60}));

TEST_P(NextStageTest, LeadsToTheNextStageAndStoresTheLevel)
{
    const NextStageCase& c = GetParam();
    world.useShippedData();
    result.open({c.level, c.stage});
    world.takeSounds();
    world.tap(result.nextItem());
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments.
    EXPECT_EQ(world.takeSounds(), (Calls{"stopBackgroundMusic", kButton}));
    // The manager already holds the new stage before any frame has run, so the game scene that
    // comes up next can read it from there.
    EXPECT_EQ(world.manager()->getCurrentLevel(), c.nextLevel);
    EXPECT_EQ(world.manager()->getCurrentStage(), c.nextStage);
    world.harness.step();
    EXPECT_NE(world.scene(), nullptr);
    EXPECT_EQ(world.scene()->getGameMode(), GameModeNormal);

    // Dropping the singletons throws away the manager's values in memory. The level read
    // afterwards has to come from the store, which shows that the tap saved it.
    ScreenWorld::resetSingletons();
    EXPECT_EQ(world.manager()->getCurrentLevel(), c.nextLevel);
}

TEST_F(ClearLayerTest, TheLastStageOfAllHasNoNextStageButton)
{
    result.open({10, 60});
    EXPECT_FALSE(result.nextMenu()->isVisible());
    world.takeSounds();
    // The touch goes to the point where the hidden button stands. No sound and an unchanged stage
    // 60 show that an invisible menu takes no touch.
    world.harness.tap(ScreenWorld::centerOf(result.nextItem()));
    EXPECT_TRUE(world.takeSounds().empty());
    EXPECT_EQ(world.manager()->getCurrentStage(), 60);
}

TEST_F(ClearLayerTest, TheLogoShowsTheGameClearOnlyWithAllSixHundredStagesCleared)
{
    // Straight into the store: the manager would flush after each of the 600.
    for (int level = 1; level <= 10; ++level) {
        // Ten levels of sixty stages make the 600 flags. The key, such as stage_33_level_4_clear,
        // has to match the one the manager reads, or the game-clear logo at the end would not
        // appear.
        for (int stage = 1; stage <= 60; ++stage) {
            const std::string key = "stage_" + std::to_string(stage) + "_level_" + std::to_string(level) + "_clear";
            engine::UserDefault::getInstance()->setBoolForKey(key, true);
        }
    }
    // The stage comes first and the level second here, the reverse of the order used by open().
    // One gap among 600 has to be enough to keep the ordinary logo.
    world.manager()->setClearStage(33, 4, false);
    ClearLayer* layer = result.open({2, 5});
    EXPECT_TRUE(ScreenWorld::shows(layer->getChildByTag(13), "ending_logo_stageclear.png"));

    // One screen at a time: a result screen replaced by another takes the sheet with it.
    world.harness.runScene(engine::Scene::create());
    // Fills the gap again. Both screens are opened for 2-5, so the change of logo can come only
    // from the stored flags.
    world.manager()->setClearStage(33, 4, true);
    layer = result.open({2, 5});
    EXPECT_TRUE(ScreenWorld::shows(layer->getChildByTag(13), "ending_logo_gameclear.png"));
}

TEST_F(ClearLayerTest, TitleDisablesItsButtonAndStopsTheMusicOnTheWayToTheTitle)
{
    world.useShippedData();
    result.open({});
    world.takeSounds();
    world.tap(result.titleItem());
    // The button goes dead at the tap, before the scene changes, so a second tap in between cannot
    // ask for the title again. The stage select button, by contrast, stays enabled.
    EXPECT_FALSE(result.titleItem()->isEnabled());
    EXPECT_EQ(world.takeSounds(), (Calls{"stopBackgroundMusic", kButton}));
    world.harness.step();
    EXPECT_NE(world.runningAs<TitleLayer>(), nullptr);
}

// The wish to open on the current page travels through the shared manager, so the test checks both
// ends: the page stage select shows and the flag being down afterwards.
TEST_F(ClearLayerTest, StageSelectOpensOnTheCurrentStagesPageAfterTheMusicStops)
{
    result.open({2, 27});
    world.takeSounds();
    world.tap(result.selectItem());
    EXPECT_TRUE(result.selectItem()->isEnabled());
    EXPECT_EQ(world.takeSounds(), (Calls{"stopBackgroundMusic", kButton}));
    world.harness.step();
    auto* stages = world.runningAs<SelectStageScene>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->getPageView()->getCurrentPageIndex(), 1);
    // Stage select has used the request up.
    EXPECT_FALSE(world.manager()->getShouldMoveToCurrentPage());
}

TEST_F(ClearLayerTest, ShareOnlyPlaysTheEnterSound)
{
    result.open({});
    world.takeSounds();
    world.tap(result.shareItem());
    // Comparing the whole log also shows that the music is not stopped and that the common button
    // sound is not played.
    EXPECT_EQ(world.takeSounds(), Calls{"playEffect SE_Enter.mp3 false 1 0 1"});
}

TEST_F(ClearLayerTest, TheShopOpensOverTheScreenWithTheMusicPlayingAndGoesAgain)
{
    ClearLayer* layer = result.open({});
    world.takeSounds();
    world.tap(result.shopItem());
    // The button sound is the only entry, so the result music goes on under the shop.
    EXPECT_EQ(world.takeSounds(), Calls{kButton});
    ShopScene* shop = result.shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 20);
    // As an overlay, the shop has to be removed on closing instead of changing the scene. The end
    // of this test relies on that.
    EXPECT_TRUE(shop->getShouldRemoveNode());
    EXPECT_EQ(shop->getSceneCode(), GameSceneCodeResult);
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop->getPosition(), Vec2(visible.width / 2, visible.height / 2));

    // The overlay takes the touches: the row's buttons beneath it do nothing.
    world.harness.tap(ScreenWorld::centerOf(result.shareItem()));
    EXPECT_EQ(result.shop(), shop);
    EXPECT_TRUE(world.takeSounds().empty());

    // The first entry under the shop's child 6 is the item that closes it.
    world.tap(shop->getChildByTag(6)->getChildren().at(0));
    EXPECT_EQ(result.shop(), nullptr);
    // A scene change would take effect on this frame. Finding the same layer afterwards shows that
    // closing the shop asked for none.
    world.harness.step();
    EXPECT_EQ(result.layer(), layer);
}

// --- Rewards ----------------------------------------------------------------------------------------------------

struct RewardCase {
    // Also used as the test's name suffix, so it has to be unique and hold only letters, digits or
    // underscores.
    const char* name;
    Cleared cleared;
    // Total hint coins once the screen is open. A first clear of stage 20 or 40 brings one; a
    // replay of 40 brings none.
    int coins;
    /// The popups right after the screen shows, and 30 frames later.
    std::vector<std::string> atStart;
    std::vector<std::string> after30Frames;
    // The count goes back to 0 when the offer shows and otherwise stays as it was. Four game ends
    // are enough for an offer and three are not.
    int gameEndsAfter;
};

void PrintTo(const RewardCase& c, std::ostream* os)
{
    *os << c.name;
}

class RewardTest : public ClearLayerTest, public ::testing::WithParamInterface<RewardCase> {};

// The cases part two rules: the coin depends on the stage and its first clear, the offer on the
// count of game ends. FirstClearOfForty meets both, so its count stays at 5 while the coin popup
// is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardTest,
    ::testing::Values(
        // The offer waits for the coin popup's close.
        RewardCase{"FirstClearOfForty", {1, 40, true, 5}, 1, {"coin"}, {"coin"}, 5},
        RewardCase{"ReplayOfForty", {1, 40, false, 5}, 0, {}, {"offer"}, 0},
        RewardCase{"FirstClearOfTwentyTooEarlyForTheOffer", {1, 20, true, 2}, 1, {"coin"}, {"coin"}, 2},
        RewardCase{"ThreeGameEnds", {1, 7, false, 3}, 0, {}, {}, 3},
        RewardCase{"FourGameEnds", {1, 7, false, 4}, 0, {}, {"offer"}, 0}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_P(RewardTest, CoinAndOfferFollowTheStageTheFirstClearAndTheGameEnds)
{
    const RewardCase& c = GetParam();
    result.open(c.cleared);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), c.coins);
    // Opening the screen lowers the flag even in the cases that start with it raised, so the same
    // clear cannot earn a second coin.
    EXPECT_FALSE(world.manager()->getIsClearStageFirstTime());
    EXPECT_EQ(result.popupKinds(), c.atStart);
    // Pins down the moment of the offer: after 28 steps the popups are unchanged, and the next
    // step brings it. Stepping past that point in one go would hide an offer that came too early.
    world.harness.step(28);
    EXPECT_EQ(result.popupKinds(), c.atStart);
    world.harness.step();
    EXPECT_EQ(result.popupKinds(), c.after30Frames);
    EXPECT_EQ(world.manager()->getGameEndTimes(), c.gameEndsAfter);
    for (PopupCreator* popup : result.popups()) {
        EXPECT_EQ(popup->getLocalZOrder(), 20);
        EXPECT_EQ(popup->getScale(), world.manager()->getPortraitDeviceScale());
    }
}

// With both rewards due, the popups come one after the other: the answer to the first opens the
// second at once, without waiting for a frame.
TEST_F(ClearLayerTest, ClosingTheCoinPopupBringsTheOfferAndLeavesItOnTheScreen)
{
    result.open({1, 40, true, 5});
    result.answer("close");
    EXPECT_EQ(result.popupKinds(), std::vector<std::string>{"offer"});
    EXPECT_EQ(world.manager()->getGameEndTimes(), 0);
    // Sixty frames go well past the usual delay of the offer, so a timer that was still running
    // would show up here as a second popup.
    world.harness.step(60);
    EXPECT_EQ(result.popupKinds(), std::vector<std::string>{"offer"});

    const Size visible = Director::getInstance()->getVisibleSize();
    // The offer sits slightly above the middle, at 0.52 of the height, while the coin popup sits
    // exactly in the centre.
    EXPECT_EQ(result.popups().at(0)->getPosition(), Vec2(visible.width * 0.5f, visible.height * 0.52f));
}

TEST_F(ClearLayerTest, ClosingTheCoinPopupWithoutAnOfferDueShowsNothingMore)
{
    result.open({1, 20, true, 2});
    EXPECT_EQ(result.popups().at(0)->getPosition(),
              Vec2(Director::getInstance()->getVisibleSize().width / 2,
                   Director::getInstance()->getVisibleSize().height / 2));
    result.answer("close");
    EXPECT_TRUE(result.popups().empty());
    // The count stays at 2 because no offer was shown, so these game ends still count towards a
    // later one.
    EXPECT_EQ(world.manager()->getGameEndTimes(), 2);
}

// A replay after four game ends has an offer on its way. Until it shows, a tap that got through
// could change the scene before the popup appears.
TEST_F(ClearLayerTest, TheButtonsRestUntilTheOfferComes)
{
    result.open({1, 7, false, 4});
    world.takeSounds();
    // Goes through all five buttons. Between them they would leave a sound, a shop or a new
    // current stage behind, and the three checks below look for each of these.
    for (engine::MenuItem* item : {result.nextItem(), result.titleItem(), result.selectItem(), result.shareItem(),
                                   result.shopItem()}) {
        world.tap(item);
    }
    EXPECT_TRUE(world.takeSounds().empty());
    EXPECT_EQ(result.shop(), nullptr);
    EXPECT_EQ(world.manager()->getCurrentStage(), 7);

    world.harness.step(30);
    // Both menus are switched on again as soon as the offer shows, not when it is answered.
    EXPECT_TRUE(result.nextMenu()->isEnabled());
    EXPECT_TRUE(result.rowMenu()->isEnabled());
    // Declining closes the offer and gives the buttons back.
    result.answer("no");
    EXPECT_TRUE(result.popups().empty());
    world.takeSounds();
    world.tap(result.shareItem());
    EXPECT_EQ(world.takeSounds(), Calls{"playEffect SE_Enter.mp3 false 1 0 1"});
}

// --- Operations nothing calls ------------------------------------------------------------------------------------

TEST_F(ClearLayerTest, TheScoreBlocksStandWhereTheySay)
{
    // The best score has to be stored before setBestScoreLabel runs, as the label takes its text
    // from there: first place of the normal mode, 345.
    GameScene::setBestPoint(GameModeNormal, 1, 345);
    ClearLayer* layer = result.open({}, 12);
    layer->setScoreLabel(100);
    layer->setBestScoreLabel(40);

    engine::Node* score = layer->getChildByTag(5);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getLocalZOrder(), 5);
    EXPECT_EQ(layer->getScoreLabel()->getString(), "12");
    EXPECT_EQ(layer->getScorePtLabel()->getString(), "m");
    EXPECT_EQ(layer->getScoreTitleLabel()->getString(), "今回の結果");
    EXPECT_EQ(score->getChildByTag(4), layer->getScoreTitleLabel());
    EXPECT_EQ(score->getChildByTag(6), layer->getScoreLabel());
    EXPECT_EQ(score->getChildByTag(7), layer->getScorePtLabel());
    // The block is as wide as the number and its unit together; the title above does not count.
    // With a visible width of 640 and a block of 100, the x position is 320 - 50 = 270.
    const float scoreWidth =
        layer->getScoreLabel()->getContentSize().width + layer->getScorePtLabel()->getContentSize().width;
    EXPECT_NEAR(score->getContentSize().width, scoreWidth, kTolerance);
    EXPECT_NEAR(score->getPositionX(), Director::getInstance()->getVisibleSize().width / 2 - scoreWidth / 2,
                kTolerance);
    EXPECT_EQ(score->getPositionY(), 100);

    engine::Node* best = layer->getChildByTag(8);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(layer->getBestLabel()->getString(), "345");
    EXPECT_EQ(layer->getBestTitleLabel()->getString(), "BEST");
    EXPECT_EQ(best->getChildByTag(9), layer->getBestTitleLabel());
    EXPECT_EQ(best->getChildByTag(10), layer->getBestLabel());
    EXPECT_EQ(best->getChildByTag(11), layer->getBestPtLabel());
    // The best block is aligned to the right, 10 points from the window's edge. A window of 640
    // and a block of 80 put it at x = 550, so a longer number grows to the left.
    EXPECT_NEAR(best->getPositionX() + best->getContentSize().width,
                Director::getInstance()->getWinSize().width - 10, kTolerance);
    EXPECT_EQ(best->getPositionY(), 40);
}

TEST_F(ClearLayerTest, TheEndingParticlesStartAboveTheScreen)
{
    ClearLayer* layer = result.open({});
    layer->particleEnding();
    auto* particles = dynamic_cast<engine::ParticleSystem*>(layer->getChildByTag(19));
    ASSERT_NE(particles, nullptr);
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(particles->getPosition(), Vec2(visible.width / 2, visible.height + 150));
    // The emitter needs some frames before it has particles to count, so the test lets it run
    // first.
    world.harness.step(60);
    EXPECT_GT(particles->getParticleCount(), 0u);
}

// createShareButton decorates the item with tag 17 in the next-stage menu. Here there is none, so
// neither the button nor the menu may gain a child.
TEST_F(ClearLayerTest, WithoutTheShareItemTheShareDecorationDoesNothing)
{
    ClearLayer* layer = result.open({});
    const std::size_t children = result.nextItem()->getChildren().size();
    layer->createShareButton();
    EXPECT_EQ(result.nextItem()->getChildren().size(), children);
    EXPECT_EQ(result.nextMenu()->getChildren().size(), 1u);
}

/// The share picture is drawn, so these tests draw through the headless GL context.
class ResultPictureTest : public ::testing::Test {
protected:
    // Static, because it supplies the options for world while the fixture is still being
    // constructed and touches no member.
    static engine::testing::Harness::Options drawing()
    {
        engine::testing::Harness::Options options;
        options.drawing = true;
        return options;
    }

    /// The share picture of a fresh result screen, read back from its file.
    engine::Image sharePicture()
    {
        // The layer writes the picture to a file and returns its path, so reading it back checks
        // the finished PNG. Plain EXPECT is needed here, as ASSERT works only in functions that
        // return void.
        ClearLayer* layer = result.open({});
        const std::string path = layer->createResultImg();
        EXPECT_EQ(path, world.harness.writablePath() + "tweet_img.png");
        engine::Image picture;
        EXPECT_TRUE(picture.initWithFile(path));
        return picture;
    }

    ScreenWorld world{drawing()};
    ResultScreen result{world};
};

TEST_F(ResultPictureTest, WithoutAScreenshotThePictureIsWhiteAndHalfAsHighAsWide)
{
    const engine::Image picture = sharePicture();
    // The size is laid out in points but the file is in pixels. A window 640 wide at a scale of
    // 1.5 gives 960 by 480, with fractions cut off by the casts.
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Size win = Director::getInstance()->getWinSize();
    ASSERT_EQ(picture.getWidth(), static_cast<int>(win.width * scale));
    ASSERT_EQ(picture.getHeight(), static_cast<int>(win.width / 2 * scale));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{picture.getWidth() / 2, picture.getHeight() / 2},
                               std::pair{picture.getWidth() - 1, picture.getHeight() - 1}}) {
        EXPECT_TRUE(engine::testing::colorNear(picture.getPixel(x, y), engine::Color4B(255, 255, 255, 255)));
    }
}

TEST_F(ResultPictureTest, TheScreenshotIsDrawnInTheMiddleOnWhite)
{
    // A red screenshot of 100 x 40 pixels.
    ASSERT_TRUE(engine::testing::writePicture(world.harness.writablePath() + "screenshot.png", 100, 40,
                                              [](int, int) { return engine::Color4B(255, 0, 0, 255); }));
    const engine::Image picture = sharePicture();
    const int midX = picture.getWidth() / 2;
    const int midY = picture.getHeight() / 2;
    // The middle has to be red, while a corner and the middle of the top edge stay white. That
    // shows the screenshot is centred and does not cover the whole picture.
    EXPECT_TRUE(engine::testing::colorNear(picture.getPixel(midX, midY), engine::Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(engine::testing::colorNear(picture.getPixel(2, 2), engine::Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(engine::testing::colorNear(picture.getPixel(midX, 2), engine::Color4B(255, 255, 255, 255)));
}

TEST_F(ResultPictureTest, ANewScreenshotIsReadAgain)
{
    const std::string screenshot = world.harness.writablePath() + "screenshot.png";
    ClearLayer* layer = result.open({});
    // The same layer reads the same path twice with different contents. A texture kept in the
    // cache under that path would give red again in the blue round.
    for (const engine::Color4B& colour : {engine::Color4B(255, 0, 0, 255), engine::Color4B(0, 0, 255, 255)}) {
        ASSERT_TRUE(engine::testing::writePicture(screenshot, 100, 40, [&](int, int) { return colour; }));
        engine::Image picture;
        ASSERT_TRUE(picture.initWithFile(layer->createResultImg()));
        EXPECT_TRUE(engine::testing::colorNear(picture.getPixel(picture.getWidth() / 2, picture.getHeight() / 2),
                                               colour));
    }
}

TEST_F(ResultPictureTest, TheShareItemBecomesAFramedThumbnailThatGrowsIn)
{
    const std::string thumbnail = world.harness.writablePath() + "thumbnail.png";
    ASSERT_TRUE(
        engine::testing::writePicture(thumbnail, 64, 32, [](int, int) { return engine::Color4B(0, 255, 0, 255); }));
    ClearLayer* layer = result.open({});
    auto* item = engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), nullptr);
    // Tag 17 is the one createShareButton looks for. The item and the file path both have to be in
    // place before the call.
    result.nextMenu()->addChild(item, 0, 17);
    layer->setFilePath(thumbnail);
    layer->createShareButton();

    engine::Node* normal = item->getNormalImage();
    engine::Node* selected = item->getSelectedImage();
    EXPECT_EQ(normal->getContentSize(), Size(32, 16));
    // The normal picture starts almost invisible at 0.01 and grows to 0.15, while the selected one
    // has its final size from the start.
    EXPECT_FLOAT_EQ(normal->getScale(), 0.01f);
    EXPECT_FLOAT_EQ(selected->getScale(), 0.15f);
    for (engine::Node* picture : {normal, selected}) {
        // The frame is made of four draw nodes, one for each edge, added as children of the
        // picture. Other children are left out of the count.
        std::size_t edges = 0;
        for (engine::Node* child : picture->getChildren()) edges += dynamic_cast<engine::DrawNode*>(child) ? 1 : 0;
        EXPECT_EQ(edges, 4u);
    }
    // The small mark is found by the picture it shows. It stays hidden during the growth and
    // appears once that is over.
    engine::Node* mark = nullptr;
    for (engine::Node* child : item->getChildren()) {
        if (ScreenWorld::shows(child, "ending_btn_twitter.png")) mark = child;
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FLOAT_EQ(mark->getScale(), 0.4f);

    // A tenth of a second's wait, then half a second's growth.
    world.harness.stepSeconds(0.65f);
    EXPECT_NEAR(normal->getScale(), 0.15f, kTolerance);
    EXPECT_TRUE(mark->isVisible());
}

} // namespace
