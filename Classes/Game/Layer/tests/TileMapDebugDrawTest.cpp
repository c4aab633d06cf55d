// The physics debug drawing over a built stage's board, as `--physics-debug` adds it.

#include "Game/Extension/B2DebugDrawLayer.h"
#include "Game/Layer/tests/TileMapWorld.h"
#include "Game/Sprite/EnemyBodySprite.h"

#include "engine/scene/Sprite.h"

#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::testing::LogCapture;

engine::testing::Harness::Options drawing()
{
    engine::testing::Harness::Options options;
    options.drawing = true;
    return options;
}

class DebugLayerOnABoardTest : public ::testing::Test {
protected:
    tilemap::TileMapWorld world{drawing()};
};

TEST_F(DebugLayerOnABoardTest, DrawsTheCarsOutlineAtItsSpritesEdgesEveryFrame)
{
    world.writeMap(1, tilemap::TileMapWorld::layout({"3,0,0,2,2,0", "0,2,0,1,2,1"}));
    GameLayer* layer = tilemap::TileMapWorld::layerOf(world.runStage(1));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(world.harness.renderer(), nullptr);
    // A still stage is drawn once and then left as it is.
    world.harness.step(2);
    EXPECT_FALSE(world.harness.director()->isFrameDrawn());
    LogCapture log;
    layer->getBoard()->addChild(B2DebugDrawLayer::create(layer->getWorld(), 32, 0), 1000);

    const engine::Rect car = layer->getEnemies().at(0)->getNode()->getBoundingBox();
    // A static body's outline is drawn in (0.5, 0.9, 0.5).
    const engine::Color4B outline(128, 230, 128, 255);
    auto outlineNear = [&](const Vec2& point, bool alongX) {
        for (float d = -1; d <= 1; d += 0.25f) {
            const Vec2 at = point + (alongX ? Vec2(d, 0) : Vec2(0, d));
            if (engine::testing::colorNear(world.harness.pixelAt(layer->getBoard()->convertToWorldSpace(at)),
                                           outline, 4)) {
                return true;
            }
        }
        return false;
    };
    for (int frame = 0; frame < 3; ++frame) {
        world.harness.step();
        // The debug picture is drawn with GL directly, so the director cannot tell that it is unchanged.
        EXPECT_TRUE(world.harness.director()->isFrameDrawn()) << frame;
        EXPECT_TRUE(outlineNear(Vec2(car.getMinX(), car.getMidY()), true)) << frame;
        EXPECT_TRUE(outlineNear(Vec2(car.getMaxX(), car.getMidY()), true)) << frame;
        EXPECT_TRUE(outlineNear(Vec2(car.getMidX(), car.getMinY()), false)) << frame;
        EXPECT_TRUE(outlineNear(Vec2(car.getMidX(), car.getMaxY()), false)) << frame;
        EXPECT_FALSE(outlineNear(Vec2(car.getMidX(), car.getMidY()), true)) << frame;
    }
    EXPECT_FALSE(log.contains("OpenGL error"));
}

} // namespace
