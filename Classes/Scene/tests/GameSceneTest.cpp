/*
 * Plays a tiny stage in the game scene and checks what the scene does around the board: starting,
 * pausing, scoring, ending a game and handing over to the next screen. The fixture's play()
 * installs the stage and runs the scene; tests then call the scene's operations directly or send
 * touches through PlayWorld. Results are read from the shared manager, the stored best scores and
 * the sound log, which is emptied by each reading. Scene changes and timers need frame steps
 * before they show.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "App/PrivateUserDefault.h"
#include "Game/Layer/InputLayer.h"
#include "Game/Layer/PauseLayer.h"
#include "Scene/ClearLayer.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TitleLayer.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace play;
using engine::Director;
using engine::UserDefault;

// Short names for direction and kind, so that a stage reads like a small table.
constexpr BlockType V = BlockTypeVertical;
constexpr BlockType H = BlockTypeHorizontal;
constexpr BlockKind O = BlockKindObstacle;
constexpr BlockKind P = BlockKindPlayer;

// The player block at cell 3,1 stands upright with nothing else in its column, so dragging it by
// four cells clears the stage in one move. The pause tests rely on this.
const std::vector<Line> kStage = {{0, 0, H, O, 2}, {3, 1, V, P, 2}};

// gameEnd's hand-over waits 0.7 s: 42 frames of 1/60 s.
constexpr int kHandOverFrames = 42;

class GameSceneTest : public ::testing::Test {
protected:
    // The stage has to be installed before the scene is made, because the board layer already
    // exists when sceneWithGameMode returns.
    GameScene* play(int level = 1, int stage = 1, GameMode mode = GameModeNormal)
    {
        world.useStage(kStage, {}, level, stage);
        GameScene* scene = GameScene::sceneWithGameMode(mode);
        world.harness.runScene(scene);
        return scene;
    }

    // First, second and third place in that order; ranks count from 1.
    static std::vector<long long> bestPoints(GameMode mode)
    {
        return {GameScene::getBestPoint(mode, 1), GameScene::getBestPoint(mode, 2), GameScene::getBestPoint(mode, 3)};
    }

    // Comparing this count before and after an action shows whether it wrote to the store, which
    // the values alone cannot tell.
    static std::size_t flushes() { return UserDefault::getInstance()->getFlushCount(); }

    PlayWorld world;
};

TEST_F(GameSceneTest, HoldsTheBoardLayerAndStartsOnItsFirstFrame)
{
    world.useStage(kStage);
    // Raised on purpose, so that finding it down later proves that starting a game resets it.
    world.manager()->setIsClearStageFirstTime(true);
    GameScene* scene = GameScene::sceneWithGameMode(GameModeNormal);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getGameLayer(), nullptr);
    EXPECT_EQ(scene->getChildByTag(2)->getLocalZOrder(), 2);
    EXPECT_FALSE(scene->getIsGameStart());
    EXPECT_FALSE(scene->getIsGameOver());
    EXPECT_EQ(scene->getScore(), 0);
    EXPECT_EQ(scene->getGameMode(), GameModeNormal);

    world.takeSounds();
    world.harness.runScene(scene);
    EXPECT_TRUE(scene->getIsGameStart());
    EXPECT_FALSE(world.manager()->getIsClearStageFirstTime());
    EXPECT_TRUE(PlayWorld::has(world.takeSounds(), "playBackgroundMusic BGM_InGame.mp3 true"));
}

TEST_F(GameSceneTest, PartsThatOnlyTheTileMapLayerOrNoScreenHasAreMissing)
{
    GameScene* scene = play();
    EXPECT_EQ(scene->getInputLayer(), nullptr);
    EXPECT_EQ(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getPauseMenu(), nullptr);
}

// The cleared stage, with the number of open stages before and after it.
struct UnlockCase {
    int stage;
    int openBefore;
    int openAfter;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UnlockCase& c, std::ostream* os)
{
    *os << "stage " << c.stage << " with " << c.openBefore << " open";
}

class UnlockTest : public GameSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

// The new number is the larger of the old one and the cleared stage plus 3, but at most 60. So 3
// gives 6, 58 gives 60 instead of 61, and clearing stage 1 with 20 open leaves 20.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockTest,
                         ::testing::Values(UnlockCase{3, 3, 6}, UnlockCase{58, 58, 60}, UnlockCase{1, 20, 20},
                                           UnlockCase{60, 60, 60}, UnlockCase{5, 3, 8}));

TEST_P(UnlockTest, ClearOpensUpToThreeStagesBeyondTheClearedOne)
{
    const UnlockCase& c = GetParam();
    // Level 4 is used throughout, so the last check on level 3 can show that a clear is recorded
    // for its own level only.
    world.manager()->setUnlockedStageByLevel(4, c.openBefore);
    GameScene* scene = play(4, c.stage);
    scene->gameEnd(false);
    EXPECT_EQ(world.manager()->getUnlockedStageByLevel(4), c.openAfter);
    EXPECT_TRUE(world.manager()->isClearStage(c.stage, 4));
    EXPECT_FALSE(world.manager()->isClearStage(c.stage, 3));
}

TEST_F(GameSceneTest, FirstClearSetsTheFirstClearFlagCountsTheGameEndAndIsLogged)
{
    world.manager()->setGameEndTimes(4);
    GameScene* scene = play(2, 10);
    // Capturing begins after the scene is running, so lines logged while it loads are not in the
    // comparison.
    engine::testing::LogCapture log;
    scene->gameEnd(false);
    EXPECT_TRUE(world.manager()->getIsClearStageFirstTime());
    EXPECT_EQ(world.manager()->getGameEndTimes(), 5);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"GameScene: level 2, stage 10 cleared"});
}

TEST_F(GameSceneTest, ClearingAClearedStageLeavesTheFirstClearFlagOff)
{
    // The manager takes the stage first and then the level, while play() takes the level first:
    // both calls mean 2-10.
    world.manager()->setClearStage(10, 2, true);
    world.manager()->setIsClearStageFirstTime(true);
    GameScene* scene = play(2, 10);
    scene->gameEnd(false);
    EXPECT_FALSE(world.manager()->getIsClearStageFirstTime());
    EXPECT_EQ(world.manager()->getGameEndTimes(), 1);
}

TEST_F(GameSceneTest, HandOverComesSevenTenthsOfASecondAfterTheFirstGameEnd)
{
    GameScene* scene = play();
    world.takeSounds();
    scene->gameEnd(false);
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"stopBackgroundMusic"});

    // A second report records the clear again but hands over only once.
    scene->gameEnd(false);
    // Each report adds to the count of game ends, but the music is stopped and the hand-over timer
    // started only by the first.
    EXPECT_EQ(world.manager()->getGameEndTimes(), 2);
    EXPECT_TRUE(world.takeSounds().empty());

    // The effects must still be untouched after 41 frames and stop on the 42nd. Reading the log
    // here empties it, so the next check sees that one frame alone.
    world.harness.step(kHandOverFrames - 1);
    EXPECT_FALSE(PlayWorld::has(world.takeSounds(), "stopAllEffects"));
    world.harness.step();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"stopAllEffects"});

    // The result screen takes over on the next frame, with the mode and the score of the game.
    world.harness.step();
    engine::Scene* next = Director::getInstance()->getRunningScene();
    auto* result = dynamic_cast<ClearLayer*>(next->getChildByTag(1));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGameMode(), GameModeNormal);
    EXPECT_EQ(result->getScorePoint(), 0);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"playBackgroundMusic BGM_Result.mp3 true"});
    // Waits out the delay once more. If the second report had started a timer of its own, it would
    // replace the result screen in this time.
    world.harness.step(kHandOverFrames);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
}

// A score and the three places expected after it, starting from 10, 5 and 0.
struct BestCase {
    const char* name;
    long long score;
    std::vector<long long> after;
    bool flushed;
};

void PrintTo(const BestCase& c, std::ostream* os)
{
    *os << c.name;
}

class BestPointsTest : public GameSceneTest, public ::testing::WithParamInterface<BestCase> {};

// A new score is placed below an equal one, so 10 comes second. The lowest place drops out: 7
// gives 10, 7, 5. A score of 0 changes nothing and must not write to the store either.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestPointsTest,
    ::testing::Values(BestCase{"SecondPlace", 7, {10, 7, 5}, true},
                      BestCase{"EqualToTheFirstTakesSecond", 10, {10, 10, 5}, true},
                      BestCase{"FirstPlace", 11, {11, 10, 5}, true},
                      BestCase{"ThirdPlace", 3, {10, 5, 3}, true},
                      BestCase{"ZeroChangesNothing", 0, {10, 5, 0}, false}),
    [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST_P(BestPointsTest, KeepTheBestThreeOfTheMode)
{
    for (GameMode mode : {GameModeNormal, GameModePremium}) {
        SCOPED_TRACE(mode);
        GameMode other = mode == GameModeNormal ? GameModePremium : GameModeNormal;
        GameScene::setBestPoint(mode, 1, 10);
        GameScene::setBestPoint(mode, 2, 5);
        GameScene::setBestPoint(mode, 3, 0);
        // Fills the other mode with ones, so that a score stored under the wrong mode would be
        // noticed.
        for (int rank = 1; rank <= 3; ++rank) GameScene::setBestPoint(other, rank, 1);
        GameScene* scene = play(1, 1, mode);
        scene->setScore(GetParam().score);
        // Counted after the set-up, because storing the starting scores may flush as well.
        const std::size_t before = flushes();

        scene->gameClear();
        EXPECT_EQ(bestPoints(mode), GetParam().after);
        EXPECT_EQ(bestPoints(other), (std::vector<long long>{1, 1, 1}));
        EXPECT_EQ(flushes() > before, GetParam().flushed);
    }
}

TEST_F(GameSceneTest, BestPointsOfAnUnknownModeAreZeroAndNeverStored)
{
    // Matches neither of the two modes. Storing under it must not spill into theirs, and reading
    // gives 0.
    const GameMode unknown = static_cast<GameMode>(7);
    GameScene::setBestPoint(unknown, 1, 40);
    EXPECT_EQ(GameScene::getBestPoint(unknown, 1), 0);
    EXPECT_EQ(bestPoints(GameModeNormal), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ(bestPoints(GameModePremium), (std::vector<long long>{0, 0, 0}));
    EXPECT_EQ(GameScene::getBestPoint(GameModeNormal, 1), PrivateUserDefault::getNormalBestScore(1));
}

TEST_F(GameSceneTest, PausingTwiceLeavesOneOverlay)
{
    GameScene* scene = play();
    world.takeSounds();
    scene->pauseGame(false);
    scene->pauseGame(false);
    int overlays = 0;
    // Counts the children by tag, since getChildByTag would return one overlay even if there were
    // two.
    for (engine::Node* child : scene->getChildren()) overlays += child->getTag() == 303 ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    auto* overlay = dynamic_cast<PauseLayer*>(scene->getChildByTag(303));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 303);
    // The cast brings the scene to the delegate type before comparing, as a base pointer may
    // differ from the object's own address.
    EXPECT_EQ(overlay->getDelegate(), static_cast<PauseDelegate*>(scene));
    EXPECT_NE(overlay->getMenu(), nullptr);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    // Only the overlay is kept single; the second call still plays the button sound and pauses the
    // music again.
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, "pauseBackgroundMusic", kButtonSound,
                                                            "pauseBackgroundMusic"}));
}

TEST_F(GameSceneTest, BackToTheGameResumesTimersAndMusicAndClosesTheOverlay)
{
    GameScene* scene = play();
    world.tapPause();
    auto* overlay = dynamic_cast<PauseLayer*>(scene->getChildByTag(303));
    ASSERT_NE(overlay, nullptr);

    // Paused, the game's timers stand still and the board behind the overlay takes no touch.
    world.dragCells(3, 1, 0, 4);
    EXPECT_FALSE(world.layer()->getIsCleared());
    world.harness.step(10);

    world.takeSounds();
    // Item 1 of the overlay's menu goes back to the game; item 0, used in the next test, leads to
    // stage select.
    world.tap(PlayWorld::item(overlay->getMenu(), 1));
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{"stopAllEffects", kButtonSound, "resumeBackgroundMusic"}));
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_EQ(scene->getChildByTag(303), nullptr);

    world.dragCells(3, 1, 0, 4);
    ASSERT_TRUE(world.layer()->getIsCleared());
    // Enough frames for the clear to reach the scene as a game end, which happens only if the
    // timers run again.
    world.harness.step(60);
    EXPECT_TRUE(scene->getIsGameOver());
}

TEST_F(GameSceneTest, PauseOverlaysStageSelectButtonEndsThePause)
{
    GameScene* scene = play();
    world.tapPause();
    auto* overlay = dynamic_cast<PauseLayer*>(scene->getChildByTag(303));
    world.tap(PlayWorld::item(overlay->getMenu(), 0));
    // The pause belongs to the director, not the scene, so it has to end before the change or
    // stage select would come up with its timers standing still.
    EXPECT_FALSE(Director::getInstance()->isPaused());
    world.harness.step();
    EXPECT_NE(dynamic_cast<SelectStageScene*>(Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(GameSceneTest, LeavingAddsOneToTheGameEnterCount)
{
    play();
    EXPECT_EQ(world.manager()->getGameEnterTimes(), 0);
    // Replacing the scene makes the game scene exit, and it is then that the count goes up, not on
    // entering.
    world.harness.runScene(engine::Scene::create());
    EXPECT_EQ(world.manager()->getGameEnterTimes(), 1);
}

TEST_F(GameSceneTest, TitleOperationEndsTheGameAndOpensTheTitle)
{
    GameScene* scene = play();
    // Paused by hand, so that the end of the pause checked below is the work of titleTouched
    // itself.
    Director::getInstance()->pause();
    world.takeSounds();
    scene->titleTouched();
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{"stopBackgroundMusic", kButtonSound}));
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    world.harness.step();
    EXPECT_NE(dynamic_cast<TitleLayer*>(Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(GameSceneTest, MoreAppsPlaysTheButtonSoundWithoutAJavaSide)
{
    GameScene* scene = play();
    world.takeSounds();
    scene->moreAppsTouched();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
}

TEST_F(GameSceneTest, ButtonOperationsPostTheirEvents)
{
    GameScene* scene = play();
    std::vector<std::string> heard;
    engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const char* name : {"event_undo_game", "event_restart_game", "event_hint_game"}) {
        // The name is captured by value because the loop variable changes, while the list is
        // shared by reference to record the order across the three events.
        dispatcher->addCustomEventListener(name, [&heard, name](engine::EventCustom*) { heard.push_back(name); });
    }
    world.takeSounds();
    scene->undoTouched(nullptr);
    scene->resetTouched(nullptr);
    scene->hintTouched(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"event_undo_game", "event_restart_game", "event_hint_game"}));
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, kButtonSound, kButtonSound}));

    scene->pauseTouched(nullptr);
    EXPECT_NE(scene->getChildByTag(303), nullptr);
}

TEST_F(GameSceneTest, ScoreGrowsOnlyOnceTheGameHasStarted)
{
    world.useStage(kStage);
    GameScene* scene = GameScene::sceneWithGameMode(GameModeNormal);
    // The scene is not running yet, so the points are dropped, not kept for later.
    scene->addScore(5);
    EXPECT_EQ(scene->getScore(), 0);
    world.harness.runScene(scene);
    scene->addScore(5);
    scene->addScore(-2);
    EXPECT_EQ(scene->getScore(), 3);

    struct Case {
        long long value;
        long long after;
    };
    // updateScore only ever raises the score. The cases run on one scene in turn, starting from 3:
    // 2, 3 and -9 leave it alone, and 8 replaces it. addScore above does accept a negative amount.
    for (Case c : {Case{2, 3}, Case{3, 3}, Case{-9, 3}, Case{8, 8}}) {
        scene->updateScore(c.value);
        EXPECT_EQ(scene->getScore(), c.after) << c.value;
    }
}

TEST_F(GameSceneTest, NodeRemovalIgnoresNull)
{
    GameScene* scene = play();
    scene->nodeRemoveFromParent(nullptr);
    engine::Node* layer = scene->getGameLayer();
    scene->nodeRemoveFromParent(layer);
    EXPECT_EQ(scene->getGameLayer(), nullptr);
}

class GameSceneCaptureTest : public ::testing::Test {
protected:
    static engine::testing::Harness::Options drawing()
    {
        engine::testing::Harness::Options options;
        options.drawing = true;
        return options;
    }

    // Drawing has to be chosen when the world is built, so this test has its own fixture.
    PlayWorld world{drawing()};
};

TEST_F(GameSceneCaptureTest, CaptureWritesTheScreenIntoTheWritableFolder)
{
    if (!world.harness.renderer()) GTEST_SKIP() << "no headless GL context on this machine";
    world.useStage(kStage);
    GameScene* scene = world.startGame();
    scene->takeScreenCapture();
    std::ifstream file(world.harness.writablePath() + "screenshot.png", std::ios::binary);
    ASSERT_TRUE(file.good());
    // A PNG file begins with eight signature bytes, of which the second to fourth are the letters
    // checked below. The zeros make a file that is too short fail the comparison.
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace
