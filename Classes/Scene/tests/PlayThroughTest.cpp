/*
 * Plays shipped stages from start to result by feeding each stage's own hint back as drag
 * gestures, once for every listed stage and play frame. The hint comes from the running layer, so
 * the stage has to be chosen and the game started before it can be read. After the clearing move
 * the test steps frames on and checks what the manager recorded.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Sprite/BlockSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace play;

struct StageCase {
    int level;
    int stage;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StageCase& c, std::ostream* os)
{
    *os << "level " << c.level << " stage " << c.stage;
}

class PlayThroughTest : public ::testing::TestWithParam<std::tuple<StageCase, engine::Size>> {
protected:
    PlayWorld world{withFrame(std::get<1>(GetParam()))};
};

// The first and the last stage of the play order, a tile-map stage among the easy ones, and the longest hint, on
// each of the play frames.
INSTANTIATE_TEST_SUITE_P(
    Stages, PlayThroughTest,
    ::testing::Combine(::testing::Values(StageCase{1, 1}, StageCase{1, 44}, StageCase{5, 30}, StageCase{10, 60}),
                       ::testing::ValuesIn(kPlayFrames)),
    [](const ::testing::TestParamInfo<std::tuple<StageCase, engine::Size>>& info) {
        const StageCase& c = std::get<0>(info.param);
        return "Level" + std::to_string(c.level) + "Stage" + std::to_string(c.stage) + "_" +
               frameName(std::get<1>(info.param));
    });

TEST_P(PlayThroughTest, ReplayingTheHintAsDragsClearsTheStage)
{
    const StageCase& c = std::get<0>(GetParam());
    world.useShippedData();
    world.goTo(c.level, c.stage);
    GameScene* scene = world.startGame();
    GameLayerNewStage* layer = world.layer();
    const std::vector<MoveModel> hint = layer->getHintMoves();
    ASSERT_FALSE(hint.empty());

    for (std::size_t i = 0; i < hint.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        ASSERT_FALSE(layer->getIsCleared());
        const MoveModel& move = hint[i];
        const auto& blocks = layer->getBoardBlocks();
        auto found = std::find_if(blocks.begin(), blocks.end(),
                                  [&](BlockSprite* block) { return block->getId() == move.getBlockId(); });
        ASSERT_NE(found, blocks.end());
        BlockSprite* block = *found;
        // The hint stores target cells while a drag takes a distance, so the current cell is
        // subtracted: from x 2 to target 5 the drag is 3.
        world.dragCells(block->getCurrentX(), block->getCurrentY(),
                        static_cast<float>(move.getX() - block->getCurrentX()),
                        static_cast<float>(move.getY() - block->getCurrentY()));
        // A clear is accepted only on the last move, and the loop then ends without comparing the
        // block's cell.
        if (layer->getIsCleared()) {
            EXPECT_EQ(i, hint.size() - 1) << "cleared before the last move";
            break;
        }
        EXPECT_EQ(block->getCurrentX(), move.getX());
        EXPECT_EQ(block->getCurrentY(), move.getY());
        world.harness.step();
    }
    ASSERT_TRUE(layer->getIsCleared());

    world.harness.step(60);
    EXPECT_TRUE(scene->getIsGameOver());
    EXPECT_TRUE(world.manager()->isClearStage(c.stage, c.level));
    // Three stages past the cleared one open, capped at the level's size and never below 3:
    // clearing stage 1 gives 4 under any cap of 4 or more.
    EXPECT_EQ(world.manager()->getUnlockedStageByLevel(c.level),
              std::max(3, std::min(c.stage + 3, PuzzleRules::STAGES_PER_LEVEL)));
    EXPECT_TRUE(world.manager()->getIsClearStageFirstTime());
    EXPECT_EQ(world.manager()->getGameEndTimes(), 1);
    // Sounds so far are dropped, so the stop checked below must come from the next 42 steps.
    world.takeSounds();
    world.harness.step(42);
    EXPECT_TRUE(PlayWorld::has(world.takeSounds(), "stopAllEffects"));
}

} // namespace
