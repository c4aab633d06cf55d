/*
 * Opens the shop from a running play scene and checks that it stands as a child of the game layer,
 * keeps touches from the board and leaves the same scene running when it closes. The fixture sets
 * a two-piece stage, starts the game and taps the shop button, so a coin count the board should
 * start with has to be set before that. Closing takes a tap and one stepped frame, after which the
 * overlay and the coin label are looked up again.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "Bridge/PlatformEvents.h"
#include "Game/Sprite/BlockSprite.h"
#include "Scene/ShopScene.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace play;

constexpr float kTolerance = 1e-3f;
constexpr int kShopTag = 208;

// The car's column is free down to the bottom edge; the obstacle can slide along row 3.
const std::vector<Line> kStage = {{0, 3, BlockTypeHorizontal, BlockKindObstacle, 2},
                                  {5, 1, BlockTypeVertical, BlockKindPlayer, 2}};

class ShopOverlayTest : public ::testing::Test {
protected:
    ShopScene* openShop(int level = 1)
    {
        world.useStage(kStage, {}, level, 1);
        world.startGame();
        world.tapShop();
        return shop();
    }

    // Null once the overlay has left the layer, which is how a test sees that the shop has closed.
    ShopScene* shop() const { return dynamic_cast<ShopScene*>(world.layer()->getChildByTag(kShopTag)); }
    void tapBack() { world.tap(shop()->getChildByTag(6)->getChildren().at(0)); }

    engine::Label* coinCount() const
    {
        // Read afresh on each call, as the label that showed 998 need not be the one that shows
        // 1000.
        return dynamic_cast<engine::Label*>(PlayWorld::item(world.rightMenu(), 1)->getChildren().back());
    }

    static void videoWatched()
    {
        // Each call earns one coin: two of them take 998 to 1000 in the coin test.
        const engine::Value yes(true);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(PlatformEvents::VideoCompleted,
                                                                                   &yes);
    }

    PlayWorld world;
};

TEST_F(ShopOverlayTest, TheShopButtonOpensAnOverlayThatReturnsToTheBoard)
{
    ShopScene* overlay = openShop();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), kShopTag);
    EXPECT_TRUE(overlay->getShouldRemoveNode());
    EXPECT_EQ(overlay->getSceneCode(), GameSceneCodeResult);
    EXPECT_EQ(overlay->getCarriedValue(), 0);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(overlay->getPosition(), Vec2(visible.width / 2, visible.height / 2));

    GameScene* scene = world.scene();
    tapBack();
    world.harness.step();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(world.scene(), scene);
}

TEST_F(ShopOverlayTest, CoinsEarnedInTheShopShowOnTheBoardOnceItHasGone)
{
    world.manager()->setTotalHintCoins(998);
    openShop();
    videoWatched();
    videoWatched();
    world.harness.step();
    // Two coins are earned by now, but the board keeps its old count until the shop goes.
    EXPECT_EQ(coinCount()->getString(), "998");

    tapBack();
    world.harness.step();
    engine::Label* count = coinCount();
    EXPECT_EQ(count->getString(), "1000");
    // Written as the layer's start writes it: kept to three digits' width, and placed by that width.
    engine::Label* threeDigits = engine::Label::createWithTTF("999", "logotypejp_mp_m_1.1.ttf", 14);
    EXPECT_LT(count->getScale(), 1);
    EXPECT_NEAR(count->getBoundingBox().size.width, threeDigits->getContentSize().width, kTolerance);
    const engine::Size size = count->getBoundingBox().size;
    const float hintWidth = PlayWorld::item(world.rightMenu(), 1)->getContentSize().width;
    // The centre lies half a width past 0.69 of the button, so the left edge stays put: a button
    // 100 wide and a label 20 wide give 69 + 10 = 79.
    EXPECT_NEAR(count->getPositionX(), 0.69f * hintWidth + size.width / 2, kTolerance);
    EXPECT_NEAR(count->getPositionY(), 0.8f * size.height, kTolerance);
}

TEST_F(ShopOverlayTest, NothingOnTheBoardAnswersATouchWhileTheShopStands)
{
    ShopScene* overlay = openShop();
    ASSERT_NE(overlay, nullptr);
    GameScene* scene = world.scene();
    BlockSprite* obstacle = world.layer()->getBoardBlocks().at(0);
    const Vec2 start = obstacle->getPosition();
    // Drops the sounds made while opening the shop, so that the last check hears only the touches
    // below.
    world.takeSounds();

    // The retry button lies under the shop's back button, which takes that tap.
    world.dragCells(0, 3, 3, 0);
    world.tapUndo();
    world.tapPause();
    world.tapHint();
    world.harness.step();
    EXPECT_EQ(obstacle->getPosition(), start);
    EXPECT_FALSE(world.layer()->getIsTouching());
    EXPECT_EQ(world.scene(), scene);
    EXPECT_EQ(scene->getChildByTag(303), nullptr);
    EXPECT_EQ(world.layer()->getChildByTag(205), nullptr);
    EXPECT_TRUE(world.takeSounds().empty());
}

} // namespace
