/*
 * Launches the application on the engine's test harness and checks what the launch sets up, then
 * sends it to the background and back from different screens. Most launch tests build a PlayWorld
 * first and call applicationDidFinishLaunching() on a local delegate, after which the engine's
 * singletons are inspected. The lifecycle tests skip the launch: their fixture shows a screen,
 * calls the two lifecycle callbacks directly and then reads the director, the music and the pause
 * overlay. Because director, audio player and caches are process-wide, the world has to exist
 * before the delegate acts on them. Game time moves when the harness is stepped, so waits are
 * counted in frames or simulated seconds.
 */
#include "App/ApplicationDelegate.h"
#include "Scene/tests/ScreenWorld.h"

#include "Game/Layer/GameLayer.h"
#include "Game/Layer/PauseLayer.h"
#include "Game/Sprite/PlayerBodySprite.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TileMapScene.h"
#include "Scene/TitleLayer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/GLView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace play;
using screens::ScreenWorld;
using engine::Director;
using engine::Size;

// The order matters: the title's sheet stands at index 4, and the test of the sheets' lifetime
// removes it by that position.
const char* const kSheets[] = {"main_gameimage.plist",  "main_gameimage2.plist", "main_gameimage3.plist",
                               "main_language.plist",   "title_gameimage.plist", "housead_image.plist",
                               "help_gameimage.plist"};

// One launch: the device frame given to the harness, the design size the launch should choose, and
// the window size that should follow from the two.
struct FrameCase {
    Size frame;
    Size design;
    Size window;
};

// GoogleTest finds this by argument-dependent lookup and prints the frame size as the parameter in
// failure messages, so it has to stay in the namespace of FrameCase.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.frame.width << "x" << c.frame.height;
}

// The design size is passed as zero, so the one the test expects afterwards cannot have come from
// these options.
engine::testing::Harness::Options frameOptions(const Size& frame)
{
    engine::testing::Harness::Options options;
    options.frameSize = frame;
    options.designSize = Size::ZERO;
    return options;
}

class ApplicationLaunchTest : public ::testing::TestWithParam<FrameCase> {};

// The width of the design is kept and the height follows the frame: 320 * 1920 / 1080 gives about
// 568.9, and 480 * 1080 / 1920 gives 270. The square frame expects the landscape design, so
// portrait is chosen only when the height is greater than the width.
INSTANTIATE_TEST_SUITE_P(Frames, ApplicationLaunchTest,
                         ::testing::Values(FrameCase{{1080, 1920}, {320, 480}, {320, 320.0f * 1920 / 1080}},
                                           FrameCase{{1920, 1080}, {480, 320}, {480, 480.0f * 1080 / 1920}},
                                           FrameCase{{1080, 1080}, {480, 320}, {480, 480}},
                                           FrameCase{{640, 1136}, {320, 480}, {320, 568}}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             // Test names may hold only letters, digits and underscores. The casts
                             // to int keep out the decimal point that std::to_string writes for a
                             // float.
                             return "Frame" + std::to_string(static_cast<int>(info.param.frame.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.frame.height));
                         });

TEST_P(ApplicationLaunchTest, FitsTheDesignSizeToTheFrameAndReportsTheWindow)
{
    const FrameCase& c = GetParam();
    engine::testing::LogCapture logs;
    // Built before the delegate and therefore destroyed after it, so the engine is up for the
    // delegate's whole life.
    PlayWorld world(frameOptions(c.frame));
    ApplicationDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    Director* director = Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    EXPECT_EQ(view->getViewName(), "Test"); // the view there was is kept
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
    // Compared with a tolerance because a height such as 568.888... has no exact float value.
    EXPECT_NEAR(director->getWinSize().width, c.window.width, 1e-3);
    EXPECT_NEAR(director->getWinSize().height, c.window.height, 1e-3);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());

    char line[64];
    // Builds the expected log line from the measured size. For the 640x1136 frame it reads
    // "windowSize 320.000000 x 568.000000", as %f prints six decimals.
    std::snprintf(line, sizeof line, "windowSize %f x %f", director->getWinSize().width,
                  director->getWinSize().height);
    EXPECT_TRUE(logs.contains(line)) << line;
}

class ApplicationDelegateTest : public ::testing::Test {};

TEST_F(ApplicationDelegateTest, MakesTheGameViewOnlyWhenThereIsNone)
{
    PlayWorld world;
    // Takes away the view that the world installed, which leaves the launch to make its own. The
    // name "Game" instead of "Test" then tells the two apart.
    Director::getInstance()->setOpenGLView(nullptr);
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    engine::GLView* view = Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Game");
    EXPECT_EQ(view->getDesignResolutionSize(), Size(320, 480));
}

TEST_F(ApplicationDelegateTest, ReplacesTheSearchPaths)
{
    PlayWorld world;
    // A path that the launch does not use: if the launch appended its folders instead of replacing
    // the list, "elsewhere" would still show up in the comparison.
    engine::FileUtils::getInstance()->setSearchPaths({"elsewhere"});
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"particle", "images", "data", "fonts", "sounds"}));
}

TEST_F(ApplicationDelegateTest, PreloadsMusicThenEffectsWithThePlayer)
{
    PlayWorld world;
    // Empties the record first, so that the list compared below starts with the launch. The
    // comparison is of whole vectors, so the order of the preloads counts too.
    world.takeSounds();
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{
                                      "preloadBackgroundMusic BGM_InGame.mp3",
                                      "preloadBackgroundMusic BGM_Result.mp3",
                                      "preloadBackgroundMusic BGM_Title.mp3",
                                      "preloadEffect SE_Enter.mp3",
                                      "preloadEffect SE_Jump.mp3",
                                      "preloadEffect SE_Coin.mp3",
                                  }));
}

TEST_F(ApplicationDelegateTest, PreloadsNothingWithoutAnAudioDevice)
{
    PlayWorld world;
    // The old player goes first and the driver order is set before getInstance() makes the next
    // one. With no driver of that name to be found, the new player is silent.
    engine::AudioPlayer::destroyInstance();
    engine::AudioPlayer::setDriverOrder({"no-such-driver"});
    engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
    ASSERT_TRUE(player->isSilent());
    // The new player is told to record, so that an empty list means no preload was asked for
    // rather than none noted.
    player->setRecording(true);
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    EXPECT_TRUE(world.takeSounds().empty());
}

TEST_F(ApplicationDelegateTest, LoadsTheSevenSheets)
{
    PlayWorld world;
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    for (const char* sheet : kSheets) {
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    }
}

TEST_F(ApplicationDelegateTest, RunsTheTitleFirst)
{
    PlayWorld world;
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    // The running scene is looked at after one frame has been stepped.
    world.harness.step();
    EXPECT_NE(dynamic_cast<TitleLayer*>(Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(ApplicationDelegateTest, TheTitleSheetLivesWithTheTitleAndTheOtherSixStay)
{
    PlayWorld world;
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    world.harness.step();
    // Lists the loaded sheets in the order of kSheets, so the result can be compared directly with
    // a vector built from that array.
    auto loaded = [] {
        std::vector<std::string> sheets;
        for (const char* sheet : kSheets) {
            if (engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) sheets.push_back(sheet);
        }
        return sheets;
    };
    const std::vector<std::string> all(std::begin(kSheets), std::end(kSheets));
    std::vector<std::string> withoutTitle = all;
    // Index 4 is title_gameimage.plist.
    withoutTitle.erase(withoutTitle.begin() + 4);
    EXPECT_EQ(loaded(), all);

    // Leaving the title must drop its sheet alone, and coming back must load it again; a shared
    // sheet released by mistake would be missing from the first list.
    world.harness.runScene(SelectLevelScene::create());
    EXPECT_EQ(loaded(), withoutTitle);
    world.harness.runScene(TitleLayer::scene());
    EXPECT_EQ(loaded(), all);
}

TEST_F(ApplicationDelegateTest, EntryMakesTheApplicationThatTheEngineDeletes)
{
    engine::testing::LogCapture logs;
    // The entry creates the application itself, so the test holds no pointer to delete and ends it
    // through the engine's destroyInstance().
    appEntry(nullptr, nullptr);
    EXPECT_NE(dynamic_cast<ApplicationDelegate*>(engine::Application::getInstance()), nullptr);
    EXPECT_EQ(logs.lines().size(), 1u);
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // check.
    EXPECT_EQ(logs.lines().at(0).rfind("D/main: ", 0), 0u) << logs.lines().at(0);
    engine::Application::destroyInstance();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

// Background and foreground, from each kind of screen.
class ApplicationLifecycleTest : public ::testing::Test {
protected:
    // Null when no child has the tag or when the child is of another type, so tests can use it for
    // presence and absence alike.
    PauseLayer* pauseOverlay() const { return dynamic_cast<PauseLayer*>(world.running()->getChildByTag(303)); }

    // Counts by type rather than by tag, so a second overlay is noticed whatever its tag. Only
    // direct children of the running scene are looked at.
    int pauseOverlays() const
    {
        int count = 0;
        for (engine::Node* child : world.running()->getChildren()) {
            if (dynamic_cast<PauseLayer*>(child)) ++count;
        }
        return count;
    }

    bool musicPlays() const { return engine::AudioPlayer::getInstance()->isBackgroundMusicPlaying(); }

    // Starts a small stage with the player's vertical car and one obstacle, then starts the music
    // by name so that musicPlays() is true before the test goes to the background.
    void playStageOne()
    {
        world.useStage(
            {{3, 2, BlockTypeVertical, BlockKindPlayer, 2}, {0, 0, BlockTypeHorizontal, BlockKindObstacle, 2}});
        world.startGame();
        world.harness.step();
        SoundManager::getInstance()->playBackgroundMusic("BGM_InGame.mp3", true);
    }

    /// The player's car down and out through the bottom edge: the clear sequence begins.
    void driveOut() { world.dragCells(3, 2, 0, 5); }

    // Declared before the delegate, so it is constructed first and destroyed last.
    ScreenWorld world;
    ApplicationDelegate app;
};

TEST_F(ApplicationLifecycleTest, TheTitleAndTheSelectScreensPauseAndComeBackAtOnce)
{
    // Holds factories rather than scenes, so each screen is created only when its turn in the loop
    // comes.
    const std::vector<std::pair<const char*, std::function<engine::Scene*()>>> screens = {
        {"title", [] { return TitleLayer::scene(); }},
        {"level select", [] { return SelectLevelScene::create(); }},
        {"stage select", [] { return SelectStageScene::create(); }},
    };
    for (const auto& [name, make] : screens) {
        SCOPED_TRACE(name);
        world.show(make());
        // A precondition: without music playing here, the silence checked after going to the
        // background would prove nothing.
        ASSERT_TRUE(musicPlays());
        app.applicationDidEnterBackground();
        EXPECT_TRUE(Director::getInstance()->isPaused());
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_FALSE(musicPlays());

        app.applicationWillEnterForeground();
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_TRUE(musicPlays());
        EXPECT_EQ(pauseOverlays(), 0);
    }
}

TEST_F(ApplicationLifecycleTest, MusicSwitchedOffStaysOffAfterTheForeground)
{
    world.show(SelectLevelScene::create());
    // The switch is turned off while the app is in front. Coming back asks for the music again,
    // and the off switch must win over that request.
    SoundManager::getInstance()->setBackgroundMusicEnable(false);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(musicPlays());
}

TEST_F(ApplicationLifecycleTest, ARunningStageStaysPausedUnderItsOverlayUntilBackToGame)
{
    playStageOne();
    app.applicationDidEnterBackground();
    ASSERT_NE(pauseOverlay(), nullptr);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_FALSE(musicPlays());

    app.applicationWillEnterForeground();
    world.harness.step();
    EXPECT_NE(pauseOverlay(), nullptr);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    // Paused and animating are separate states: the game's time stands still while the main loop
    // runs again, so the overlay can still take the tap that follows.
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(musicPlays());

    // Item 1 of the overlay's menu returns to the game, which removes the overlay and lifts both
    // the pause and the silence.
    world.tap(PlayWorld::item(pauseOverlay()->getMenu(), 1));
    world.harness.step();
    EXPECT_EQ(pauseOverlay(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(musicPlays());
}

TEST_F(ApplicationLifecycleTest, AStageAlreadyPausedKeepsOneOverlay)
{
    playStageOne();
    world.tapPause();
    ASSERT_EQ(pauseOverlays(), 1);
    // The stage is paused by hand already, so going to the background must find the open overlay
    // and not add a second.
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(pauseOverlays(), 1);
    EXPECT_TRUE(Director::getInstance()->isPaused());
}

TEST_F(ApplicationLifecycleTest, DuringTheClearSequenceNoOverlayOpensAndTheClearCompletesAfterwards)
{
    playStageOne();
    driveOut();
    ASSERT_TRUE(world.layer()->getIsCleared());
    GameScene* scene = world.scene();
    // Cleared and game over are two moments: the first holds as soon as the car is out, the second
    // once the clear sequence has run. The app is sent away between them.
    ASSERT_FALSE(scene->getIsGameOver());

    app.applicationDidEnterBackground();
    EXPECT_EQ(pauseOverlays(), 0);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    // Three seconds is twice the 1.5 seconds that finish the sequence below, so it would have
    // ended here if time ran on.
    world.harness.stepSeconds(3);
    EXPECT_FALSE(scene->getIsGameOver()); // time stands still while away

    app.applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    world.harness.stepSeconds(1.5f);
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_TRUE(world.manager()->isClearStage(1, 1));
    // The end of the game is counted once, even though the sequence was interrupted.
    EXPECT_EQ(world.manager()->getGameEndTimes(), 1);
    EXPECT_EQ(pauseOverlays(), 0);
}

TEST_F(ApplicationLifecycleTest, DuringTheTileMapClearNoOverlayOpens)
{
    world.useShippedData();
    world.goTo(1, 1);
    world.harness.runScene(TileMapScene::create());
    auto* layer = dynamic_cast<GameLayer*>(world.running()->getChildByTag(2));
    ASSERT_NE(layer, nullptr);
    // Stage 1's way out is free: its hint is the player's car driven down.
    const engine::Node* car = layer->getPlayerBody()->getNode();
    const engine::Rect box = car->getBoundingBox();
    const engine::Vec2 start(box.getMidX(), box.getMidY());
    // The start point is in the board's coordinates, while touches are given in world coordinates,
    // hence the conversion.
    world.harness.touchDown(layer->getBoard()->convertToWorldSpace(start));
    // Drags down 4 units a frame until the stage counts as cleared. The limit of 400 allows at
    // most 99 moves, so a blocked car ends in the failed assertion below and not in an endless
    // loop.
    for (float down = 4; !layer->getIsCleared() && down < 400; down += 4) {
        world.harness.touchMove(layer->getBoard()->convertToWorldSpace(start - engine::Vec2(0, down)));
        world.harness.step();
    }
    ASSERT_TRUE(layer->getIsCleared());
    world.harness.touchUp(layer->getBoard()->convertToWorldSpace(start));

    app.applicationDidEnterBackground();
    EXPECT_EQ(pauseOverlays(), 0);
    app.applicationWillEnterForeground();
    world.harness.stepSeconds(1.1f);
    EXPECT_TRUE(world.manager()->isClearStage(1, 1));
    EXPECT_EQ(pauseOverlays(), 0);
}

TEST_F(ApplicationLifecycleTest, AfterTheClearNoOverlayOpens)
{
    playStageOne();
    driveOut();
    world.harness.stepSeconds(1.5f);
    ASSERT_TRUE(world.scene()->getIsGameOver());
    // The sequence is over at this point, which is a different state from the running one in the
    // tests above: again no overlay may open, and nothing may stay paused on return.
    app.applicationDidEnterBackground();
    EXPECT_EQ(pauseOverlays(), 0);
    app.applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
}

TEST_F(ApplicationLifecycleTest, TheLoadingWaitStopsWhileAway)
{
    world.show(SelectStageScene::create());
    auto* stages = world.runningAs<SelectStageScene>();
    auto* first = dynamic_cast<engine::Button*>(stages->getPageView()->getPages().at(0)->getChildByTag(1));
    world.tap(first);
    auto* overlay = dynamic_cast<PauseLayer*>(stages->getChildByTag(8));
    ASSERT_NE(overlay, nullptr);
    engine::Node* start = overlay->getChildByTag(10)->getChildByTag(11);

    // The 60 frames before and the 137 after make 197, with the start node still hidden; the next
    // frame shows it. The 600 frames spent away must not count.
    world.harness.step(60);
    app.applicationDidEnterBackground();
    world.harness.step(600);
    app.applicationWillEnterForeground();
    // 198 frames of running time in all, counted from the frame of the tap.
    world.harness.step(137);
    EXPECT_FALSE(start->isVisible());
    world.harness.step();
    EXPECT_TRUE(start->isVisible());
}

} // namespace
