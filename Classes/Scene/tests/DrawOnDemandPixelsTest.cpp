// Drawing only the frames that changed must not change a pixel: one scripted play of stage 1-1 (drags, an undo,
// the pause overlay, the clear sequence), read back at chosen frames drawing on demand and drawing every frame.
#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Layer/PauseLayer.h"
#include "Game/Sprite/BlockSprite.h"

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using play::PlayWorld;

// What one run leaves for comparison: raw pixel bytes per shot, the frame counts and whether the
// stage was cleared. It holds copies, since the world that made them is gone when the run returns.
struct Play {
    std::vector<std::vector<std::uint8_t>> shots;
    std::uint64_t frames = 0;
    std::uint64_t drawnFrames = 0;
    bool cleared = false;
};

// The parameter is the frame size, so the comparison is repeated for each size in
// play::kPlayFrames.
class DrawOnDemandPixelsTest : public ::testing::TestWithParam<engine::Size> {
protected:
    // Both runs go through this one script, so shot i of one run shows the same moment as shot i
    // of the other. The drawing mode is the only thing that differs.
    static Play playStageOne(bool drawEveryFrame)
    {
        engine::testing::Harness::Options options = play::withFrame(GetParam());
        options.drawing = true;
        options.drawEveryFrame = drawEveryFrame;
        PlayWorld world(options);
        Play play;
        // Without a renderer the run returns with no shots, which the test takes as its sign to
        // skip.
        if (!world.harness.renderer()) return play;
        auto shoot = [&] {
            const engine::Image frame = world.harness.renderer()->readFrame();
            play.shots.emplace_back(frame.getData().begin(), frame.getData().end());
        };
        world.useShippedData();
        world.goTo(1, 1);
        GameScene* scene = world.startGame();
        GameLayerNewStage* layer = world.layer();
        world.harness.step(20);
        shoot();
        world.harness.stepSeconds(3);
        shoot();

        const std::vector<MoveModel> hint = layer->getHintMoves();
        // Looks the block up by id each time, because its cell changes with the moves. A hint for
        // an id not on the board would dereference end().
        auto blockOf = [&](const MoveModel& move) {
            const auto& blocks = layer->getBoardBlocks();
            return *std::find_if(blocks.begin(), blocks.end(),
                                 [&](BlockSprite* block) { return block->getId() == move.getBlockId(); });
        };
        // The first move, shot halfway through the drag and after it, then undone.
        BlockSprite* block = blockOf(hint.front());
        const engine::Vec2 from = PlayWorld::cell(block->getCurrentX(), block->getCurrentY());
        // A move names its target cell, while the drag needs a distance. A block at x = 1 with a
        // target of 3 is dragged by 2 cells.
        const engine::Vec2 to = PlayWorld::offset(from, static_cast<float>(hint.front().getX() - block->getCurrentX()),
                                                  static_cast<float>(hint.front().getY() - block->getCurrentY()));
        world.harness.touchDown(from);
        // Twelve equal moves with one frame each; the sixth lies exactly halfway, at 6 / 12.
        for (int i = 1; i <= 12; ++i) {
            world.harness.touchMove(from + (to - from) * (i / 12.0f));
            world.harness.step();
            if (i == 6) shoot();
        }
        world.harness.touchUp(to);
        world.harness.step();
        shoot();
        world.tapUndo();
        world.harness.step();
        shoot();
        world.harness.step(30);
        shoot();

        world.tapPause();
        world.harness.step();
        shoot();
        world.harness.step(30);
        shoot();
        auto* overlay = dynamic_cast<PauseLayer*>(scene->getChildByTag(303));
        if (overlay) world.tap(PlayWorld::item(overlay->getMenu(), 1)); // back to the game
        world.harness.step();
        shoot();

        // The undo has put the first move back, so the whole hint is played from its start.
        for (const MoveModel& move : hint) {
            BlockSprite* moving = blockOf(move);
            world.dragCells(moving->getCurrentX(), moving->getCurrentY(),
                            static_cast<float>(move.getX() - moving->getCurrentX()),
                            static_cast<float>(move.getY() - moving->getCurrentY()));
            world.harness.step();
            shoot();
        }
        play.cleared = layer->getIsCleared();
        // 12 rounds of 15 frames follow the clear sequence for 180 frames, with a shot at the end
        // of each round.
        for (int i = 0; i < 12; ++i) {
            world.harness.step(15);
            shoot();
        }
        play.frames = world.harness.director()->getTotalFrames();
        play.drawnFrames = world.harness.director()->getDrawnFrames();
        return play;
    }
};

TEST_P(DrawOnDemandPixelsTest, AScriptedPlayShowsTheSamePixelsAsDrawingEveryFrame)
{
    const Play everyFrame = playStageOne(true);
    if (everyFrame.shots.empty()) GTEST_SKIP() << "no headless GL context";
    const Play onDemand = playStageOne(false);
    // Guards the script itself: if the hint no longer cleared the stage, equal pixels would say
    // nothing about the clear sequence.
    ASSERT_TRUE(everyFrame.cleared);
    ASSERT_EQ(onDemand.shots.size(), everyFrame.shots.size());
    for (std::size_t i = 0; i < everyFrame.shots.size(); ++i) {
        // Compared with == inside EXPECT_TRUE, so a failure names the shot instead of printing
        // every byte of two frames.
        EXPECT_TRUE(onDemand.shots[i] == everyFrame.shots[i]) << "shot " << i << " differs";
    }
    EXPECT_EQ(onDemand.frames, everyFrame.frames);
    EXPECT_EQ(everyFrame.drawnFrames, everyFrame.frames);
    // Makes sure the comparison means something: the second run must have left out at least one
    // frame, while both ran equally many.
    EXPECT_LT(onDemand.drawnFrames, onDemand.frames);
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawOnDemandPixelsTest, ::testing::ValuesIn(play::kPlayFrames),
                         [](const ::testing::TestParamInfo<engine::Size>& info) { return play::frameName(info.param); });

} // namespace
