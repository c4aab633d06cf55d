#include "Game/Layer/tests/PlayWorld.h"

#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace play;
using engine::testing::TestJavaVM;
using Calls = std::vector<std::string>;

// The clear sequence (1.0 s) and the hand-over after it (0.7 s), with room to spare.
constexpr int kClearAndHandOverFrames = 150;

class GameSceneCallOutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
        // The car's column is free down to the bottom edge.
        world.useStage({{3, 1, BlockTypeVertical, BlockKindPlayer, 2}});
        scene = GameScene::sceneWithGameMode(GameModeNormal);
        world.harness.runScene(scene);
        TestJavaVM::takeCalls();
    }

    PlayWorld world;
    GameScene* scene = nullptr;
};

TEST_F(GameSceneCallOutsTest, AClearedStageReportsItsScoreToTheLeaderboard)
{
    world.dragCells(3, 1, 0, 5);
    world.harness.step(kClearAndHandOverFrames);
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{"rankingReportScore 0 1"});
}

TEST_F(GameSceneCallOutsTest, MoreAppsOpensTheAppPageAndCountsTheVisit)
{
    scene->moreAppsTouched();
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"launchWebView appinfo", "reportFlurryWithEvent P_HOUSEAD_APPS"}));
}

} // namespace
