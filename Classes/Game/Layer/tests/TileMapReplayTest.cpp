// Shipped tile-map stages played to their clear with real drags: each stage's hint replayed move by move, then
// the player's car driven out through the exit.

#include "Game/Layer/tests/TileMapWorld.h"

#include "Game/Sprite/BlockSprite.h"
#include "Game/Sprite/CellSprite.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Game/Sprite/PlayerBodySprite.h"
#include "Game/Sprite/UndoNode.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::testing::LogCapture;
using tilemap::TileMapWorld;

// Distance from one cell to the next on the board; it turns a hint move's difference in cells into
// a drag length, so two columns make 83.1.
constexpr float kPitch = 41.55f;
// A car held against a neighbour stops 1.53 short of its cell's edge, without a snap.
constexpr float kOnCell = 2.5f;

class TileMapReplayTest : public ::testing::TestWithParam<int> {
protected:
    // Cells are looked up row by row, seven to a row: column 2 of row 3 is entry 23.
    Rect cell(int c, int r) const { return layer->getCells().at(static_cast<std::size_t>(7 * r + c))->getBoundingBox(); }
    Vec2 window(const Vec2& boardPoint) const { return layer->getBoard()->convertToWorldSpace(boardPoint); }

    /// The car of hint piece `id`: 0 the player's, i the i-th obstacle car; null for a block.
    PhysicsSprite* carOf(int id) const
    {
        if (id == 0) return layer->getPlayerBody();
        // Ids of obstacles start at 1 and the list at 0; an id past the last car ends in null,
        // which the replay skips.
        const auto i = static_cast<std::size_t>(id - 1);
        return i < layer->getEnemies().size() ? layer->getEnemies()[i] : nullptr;
    }

    // Drags from the middle of the car's present box, so the box has to be read anew for each
    // drag. Returns once the layer takes input again and holds no body, or after 300 further
    // steps.
    void dragBy(PhysicsSprite* car, const Vec2& by)
    {
        const Rect box = car->getNode()->getBoundingBox();
        const Vec2 from(box.getMidX(), box.getMidY());
        world.harness.touchDown(window(from));
        world.harness.step();
        // No touch move is longer than 4 units: one cell of 41.55 gives 11 moves of about 3.78.
        // The minimum of 1 keeps the division below valid for a zero drag.
        const int moves = std::max(1, static_cast<int>(std::ceil(by.length() / 4)));
        for (int i = 1; i <= moves; ++i) {
            world.harness.touchMove(window(from + by * (static_cast<float>(i) / static_cast<float>(moves))));
            world.harness.step();
        }
        world.harness.step(15);
        world.harness.touchUp(window(from + by));
        for (int i = 0; i < 300 && !(layer->getIsInputEnabled() && !layer->getSelectedBody()); ++i) {
            world.harness.step();
        }
        // A failed assertion here leaves only this helper; the replay loop stops through its own
        // HasFailure check.
        ASSERT_TRUE(layer->getIsInputEnabled());
    }

    TileMapWorld world;
    // Null until the test has run its scene, so the helpers above can't be called before that.
    GameLayer* layer = nullptr;
};

// At 60 stages a level, these are the first stages of levels 1 and 2 and the last stage of level
// 3.
INSTANTIATE_TEST_SUITE_P(Stages, TileMapReplayTest, ::testing::Values(1, 61, 180),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

TEST_P(TileMapReplayTest, TheHintPlayedAsDragsLeadsToTheClear)
{
    const int n = GetParam();
    world.useShippedData();
    layer = TileMapWorld::layerOf(world.runStage(n));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getPlayerBody(), nullptr);
    const std::vector<MoveModel>& moves = layer->getHintMoves();
    ASSERT_FALSE(moves.empty());

    // The cell each piece stands on now, by id. Hint moves name a target cell rather than a
    // distance, so the replay has to keep the previous cell itself.
    std::map<int, std::pair<int, int>> at;
    std::map<int, const BlockSprite*> pieces;
    for (const BlockSprite* piece : layer->getHintBlocks()) {
        at[piece->getId()] = {piece->getStartX(), piece->getStartY()};
        pieces[piece->getId()] = piece;
    }
    int carMoves = 0;
    for (std::size_t m = 0; m < moves.size(); ++m) {
        const MoveModel& move = moves[m];
        PhysicsSprite* car = carOf(move.getBlockId());
        if (!car) continue;
        ++carMoves;
        SCOPED_TRACE("move " + std::to_string(m) + " of piece " + std::to_string(move.getBlockId()));
        const std::pair<int, int> from = at[move.getBlockId()];
        // Rows count downwards while y grows upwards, hence the minus: from row 2 to row 4 the
        // drag is -83.1.
        dragBy(car, Vec2(static_cast<float>(move.getX() - from.first) * kPitch,
                         -static_cast<float>(move.getY() - from.second) * kPitch));
        at[move.getBlockId()] = {move.getX(), move.getY()};
        // The piece's top-left cell is its hint cell.
        const Rect box = car->getNode()->getBoundingBox();
        const Rect target = cell(move.getX(), move.getY());
        EXPECT_NEAR(box.getMinX(), target.getMinX(), kOnCell);
        EXPECT_NEAR(box.getMaxY(), target.getMaxY(), kOnCell);
        // The next drags assume this car is on its cell, so a miss ends the replay here.
        if (HasFailure()) return;
    }

    // Every move of the hint takes its car to another cell.
    EXPECT_EQ(layer->getMoveCount(), carMoves);
    EXPECT_EQ(static_cast<int>(layer->getUndoNodes().size()), carMoves);
    // Capturing starts before the drive, since the clear is reached while the car is still being
    // dragged.
    LogCapture log;
    PhysicsSprite* player = layer->getPlayerBody();
    const Rect box = player->getNode()->getBoundingBox();
    const Vec2 start(box.getMidX(), box.getMidY());
    world.harness.touchDown(window(start));
    world.harness.step();
    // Pulls the player's car down 4 units a frame until the layer reports the clear, giving up
    // after 8 cells (332.4 units), one more than the board has rows.
    for (float down = 4; !layer->getIsCleared() && down < 8 * kPitch; down += 4) {
        world.harness.touchMove(window(start - Vec2(0, down)));
        world.harness.step();
    }
    ASSERT_TRUE(layer->getIsCleared());
    world.harness.touchUp(window(start));
    world.harness.stepSeconds(1.0f);
    // Stage 61 is expected as "level 2, stage 1" and stage 180 as "level 3, stage 60"; subtracting
    // 1 first keeps 180 in level 3.
    const std::string cleared = "GameScene: level " + std::to_string((n - 1) / 60 + 1) + ", stage " +
                                std::to_string((n - 1) % 60 + 1) + " cleared";
    EXPECT_TRUE(log.contains(cleared));
    EXPECT_TRUE(world.manager()->isClearStage((n - 1) % 60 + 1, (n - 1) / 60 + 1));
    world.harness.stepSeconds(0.75f);
    EXPECT_EQ(dynamic_cast<GameScene*>(world.harness.director()->getRunningScene()), nullptr);
}

} // namespace
