/*
 * Checks the play layer's board, physics world, header, overlays and end-of-game bookkeeping.
 * Tests reach the layer by two main routes: run() plays a numbered stage through TileMapWorld,
 * which puts a play scene above the layer, while underPlainScene() hangs a bare, initialised layer
 * under an ordinary scene, where getGameScene() is null. Handlers such as btnRestartTouched() are
 * called directly, and world.harness.step() then advances the frames in which a scene change or a
 * removal takes effect. Sounds, coins and the stored level live outside the layer, so tests drain
 * or set them before the call they measure.
 */
#include "Game/Layer/tests/TileMapWorld.h"

#include "App/PrivateUserDefault.h"
#include "Game/Extension/ContactListener.h"
#include "Game/Layer/GameLayerNewStage.h"
#include "Game/Layer/InputLayer.h"
#include "Game/Layer/PauseLayer.h"
#include "Game/Sprite/GridModel.h"
#include "Scene/ShopScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Vec2;
using engine::testing::LogCapture;
using tilemap::TileMapWorld;

// Tag of the pause overlay, which is looked up on the layer's parent and not on the layer itself.
constexpr int kPauseOverlayTag = 303;

class GameLayerTest : public ::testing::Test {
protected:
    // Turns a level and stage, both counted from 1, into the single running number runStage()
    // takes, at 60 stages a level: level 3 stage 7 gives 2 * 60 + 7 = 127. The shipped data has to
    // be selected first, because the stage is built from it.
    GameLayer* run(int level = 1, int stage = 1)
    {
        world.useShippedData();
        return TileMapWorld::layerOf(world.runStage((level - 1) * 60 + stage));
    }

    /// The layer's menus of one tag, in the order they were added.
    static std::vector<engine::Menu*> menusTagged(GameLayer* layer, int tag)
    {
        // getChildByTag() yields a single node, but the header puts two menus under tag 16, so the
        // children are walked by hand.
        std::vector<engine::Menu*> menus;
        for (engine::Node* child : layer->getChildren()) {
            if (child->getTag() != tag) continue;
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
        }
        return menus;
    }

    /// A layer that is only constructed and initialised, under a plain scene.
    GameLayer* underPlainScene()
    {
        engine::Scene* scene = engine::Scene::create();
        // The layer starts with the reference that new gives it. The scene takes its own in
        // addChild(), and only then is the first one released; releasing earlier would destroy the
        // layer before it had an owner. Afterwards the scene alone decides how long the returned
        // pointer stays valid.
        auto* layer = new GameLayer();
        layer->init();
        scene->addChild(layer, 2, 2);
        layer->release();
        world.harness.runScene(scene);
        return layer;
    }

    // gtest builds a new fixture for each test, so each one starts with its own world.
    TileMapWorld world;
};

// Pins the state a fresh layer starts from. With automatic force clearing off, Box2D keeps applied
// forces from one Step() to the next until ClearForces() is called, so code that steps this world
// has to clear them itself. The ground body has no fixture, so nothing can collide with it.
TEST_F(GameLayerTest, InitMakesTheBoardTheWorldAndTheInputLayer)
{
    GameLayer* layer = run();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBoard()->getTag(), 2);
    EXPECT_EQ(layer->getBoard()->getPosition(), Vec2(160, 284));
    EXPECT_EQ(layer->getBoard()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(layer->getInputLayer()->getLocalZOrder(), 8);
    b2World* physics = layer->getWorld();
    EXPECT_EQ(physics->GetGravity(), b2Vec2(0, 0));
    EXPECT_TRUE(physics->GetAllowSleeping());
    EXPECT_FALSE(physics->GetContinuousPhysics());
    EXPECT_FALSE(physics->GetAutoClearForces());
    EXPECT_EQ(layer->getGroundBody()->GetType(), b2_staticBody);
    EXPECT_EQ(layer->getGroundBody()->GetFixtureList(), nullptr);
    EXPECT_NE(layer->getContactListener(), nullptr);
    EXPECT_TRUE(layer->getIsUndoEnabled());
    EXPECT_TRUE(layer->getIsInputEnabled());
    EXPECT_FALSE(layer->getIsCleared());
    EXPECT_EQ(layer->getMoveCount(), 0);
    EXPECT_EQ(layer->getSelectedBody(), nullptr);
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
}

// Runs the header twice with different levels, stages and coin counts. The coin text is padded to
// two digits and grows beyond that: 5 becomes "05", 123 stays "123".
TEST_F(GameLayerTest, HeaderShowsLevelStageAndCoins)
{
    const struct {
        int level;
        int stage;
        int coins;
        const char* title;
        const char* stageText;
        const char* coinText;
    } cases[] = {{3, 7, 5, "main_title_3.png", "STAGE 7", "05"}, {1, 60, 123, "main_title_1.png", "STAGE 60", "123"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The coins are set before run(), since the label is read straight after the layer is
        // built.
        world.manager()->setTotalHintCoins(c.coins);
        GameLayer* layer = run(c.level, c.stage);
        const engine::Size visible = Director::getInstance()->getVisibleSize();

        auto* title = dynamic_cast<engine::Sprite*>(layer->getChildByTag(14));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.title));
        // The title's top edge touches the top of the visible area; the stage text and both side
        // menus are then placed from the title's middle.
        EXPECT_FLOAT_EQ(title->getBoundingBox().getMaxY(), visible.height);
        auto* stage = dynamic_cast<engine::Label*>(layer->getChildByTag(15));
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->getString(), c.stageText);
        EXPECT_FLOAT_EQ(stage->getPositionY(),
                        title->getBoundingBox().getMidY() - 0.85f * stage->getContentSize().height);
        ASSERT_NE(layer->getCoinLabel(), nullptr);
        EXPECT_EQ(layer->getCoinLabel()->getString(), c.coinText);
        EXPECT_NE(layer->getChildByTag(1), nullptr);

        const std::vector<engine::Menu*> sides = menusTagged(layer, 16);
        ASSERT_EQ(sides.size(), 2u);
        // The side menus mirror each other at one eighth and seven eighths of the width, and share
        // one height. The order in the vector is the order of adding, so index 0 is the left one.
        EXPECT_EQ(sides[0]->getPosition(), Vec2(visible.width * 0.125f, title->getBoundingBox().getMidY()));
        EXPECT_EQ(sides[1]->getPosition(), Vec2(visible.width * 0.875f, sides[0]->getPositionY()));
        EXPECT_EQ(sides[0]->getChildrenCount(), 2u);
        EXPECT_EQ(sides[1]->getChildrenCount(), 2u);
        const std::vector<engine::Menu*> shop = menusTagged(layer, 17);
        ASSERT_EQ(shop.size(), 1u);
        const float shopHeight = shop[0]->getChildren().at(0)->getContentSize().height;
        EXPECT_EQ(shop[0]->getPosition(), Vec2(visible.width * 0.875f, 50 + shopHeight / 2));
    }
}

// The header must survive missing sprite frames. Without the title there is no middle to align to,
// so the side menus fall back to the top of the visible area; without the retry picture the left
// menu keeps one button instead of two.
TEST_F(GameLayerTest, AMissingHeaderPictureIsLeftOut)
{
    // The frames go before run(), because the header looks them up while the layer is being built.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("main_title_1.png");
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("main_btn_retry.png");
    GameLayer* layer = run();
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(layer->getChildByTag(14), nullptr);
    ASSERT_NE(layer->getChildByTag(15), nullptr);
    const std::vector<engine::Menu*> sides = menusTagged(layer, 16);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0]->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(sides[0]->getPositionY(), visible.height);
}

// Levels 1 to 100 fall into bands of 20, so 20 gives 1, 21 gives 2 and 100 gives 5. From 101 the
// count starts again, with 121 giving 2 and 150 giving 3. The values tried outside these ranges,
// 0, -3 and 151, give 1.
TEST_F(GameLayerTest, IndexBackFollowsTheStoredLevel)
{
    GameLayer* layer = underPlainScene();
    const std::pair<int, int> cases[] = {{0, 1},   {1, 1},   {20, 1},  {21, 2},  {41, 3},  {61, 4},  {81, 5},
                                         {100, 5}, {101, 1}, {121, 2}, {141, 3}, {150, 3}, {151, 1}, {-3, 1}};
    for (const auto& [level, index] : cases) {
        PrivateUserDefault::setCurrentLevel(level);
        EXPECT_EQ(layer->getIndexBack(), index) << level;
    }
}

// Uses both overloads, one taking a colour object and one taking four channels, with the same tag.
// The second call must take out the first view, so exactly one child with tag 500 remains and it
// carries the second rectangle and colour.
TEST_F(GameLayerTest, DebugViewReplacesTheChildOfItsTag)
{
    GameLayer* layer = underPlainScene();
    layer->showDebugView(engine::Rect(10, 20, 30, 40), engine::Color4B(255, 0, 0, 128), 500);
    layer->showDebugView(engine::Rect(1, 2, 3, 4), 0, 255, 0, 255, 500);
    world.harness.step();
    int tagged = 0;
    for (engine::Node* child : layer->getChildren()) tagged += child->getTag() == 500;
    EXPECT_EQ(tagged, 1);
    auto* view = dynamic_cast<engine::LayerColor*>(layer->getChildByTag(500));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), Vec2(1, 2));
    EXPECT_EQ(view->getContentSize(), engine::Size(3, 4));
    EXPECT_EQ(view->getLocalZOrder(), 500);
    EXPECT_EQ(view->getColor(), engine::Color3B(0, 255, 0));
}

TEST_F(GameLayerTest, RetryOpensTheBoardLayerPlayScene)
{
    GameLayer* layer = run();
    // Empties the sound journal, so that the next read holds nothing but what the button plays.
    world.takeSounds();
    layer->btnRestartTouched();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{play::kButtonSound});
    // The new scene becomes the running one on the next frame; before this step getRunningScene()
    // would still be the old scene.
    world.harness.step();
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<GameLayerNewStage*>(scene->getChildByTag(2)), nullptr);
}

TEST_F(GameLayerTest, ShopOpensAsAnOverlayItsBackButtonRemoves)
{
    GameLayer* layer = run();
    world.takeSounds();
    layer->shopTouched(nullptr);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{play::kButtonSound});
    auto* shop = dynamic_cast<ShopScene*>(layer->getChildByTag(207));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 207);
    // The shop is a child of the layer here and not a scene of its own, so its back button has to
    // remove the node; this flag tells it to.
    EXPECT_TRUE(shop->getShouldRemoveNode());
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop->getPosition(), Vec2(visible.width / 2, visible.height / 2));
    world.harness.step();
    // Child 6 of the shop is a menu whose first item is the back button. The steps before and
    // after the tap let the shop enter the running scene and then leave it.
    world.tap(shop->getChildByTag(6)->getChildren().at(0));
    world.harness.step();
    EXPECT_EQ(layer->getChildByTag(207), nullptr);
}

// A second call while the overlay is open must not add another. Without a play scene the call does
// nothing at all: no overlay is added and the director keeps running.
TEST_F(GameLayerTest, PauseOpensOneOverlayAndNeedsAPlayScene)
{
    GameLayer* layer = run();
    layer->pauseGameTouched(nullptr);
    layer->pauseGameTouched(nullptr);
    int overlays = 0;
    for (engine::Node* child : layer->getParent()->getChildren()) overlays += child->getTag() == kPauseOverlayTag;
    EXPECT_EQ(overlays, 1);
    EXPECT_NE(dynamic_cast<PauseLayer*>(layer->getParent()->getChildByTag(kPauseOverlayTag)), nullptr);
    // Pausing stopped the director, which outlives the scene. Unless it is resumed here, the
    // isPaused() check at the end would see the state left by the first half.
    Director::getInstance()->resume();

    GameLayer* alone = underPlainScene();
    EXPECT_EQ(alone->getGameScene(), nullptr);
    alone->pauseGameTouched(nullptr);
    EXPECT_EQ(alone->getParent()->getChildByTag(kPauseOverlayTag), nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());
}

// The unlocked level becomes the current level plus one: 1 leads to 2, and in the second half a
// current level of 4 leads to 5 although the counter stood at 2. The count of ended games grows
// only when there is a play scene, so the bare layer leaves it at ends + 1.
TEST_F(GameLayerTest, GameEndRaisesTheLevelCounterAndRecordsTheClear)
{
    GameLayer* layer = run(1, 4);
    EXPECT_EQ(PrivateUserDefault::getUnlockLevel(), 1);
    const int ends = world.manager()->getGameEndTimes();
    layer->gameEnd();
    EXPECT_EQ(PrivateUserDefault::getUnlockLevel(), 2);
    EXPECT_TRUE(world.manager()->isClearStage(4, 1));
    EXPECT_EQ(world.manager()->getGameEndTimes(), ends + 1);
    EXPECT_TRUE(layer->getGameScene()->getIsGameOver());
    // The play scene hands over 0.7 s (42 frames) later.
    world.takeSounds();
    // Checks both sides of the boundary: after 41 frames nothing has been stopped, and the 42nd
    // frame does it. takeSounds() empties the journal on each read, so the second read covers that
    // last frame alone.
    world.harness.step(41);
    EXPECT_FALSE(play::PlayWorld::has(world.takeSounds(), "stopAllEffects"));
    world.harness.step();
    EXPECT_TRUE(play::PlayWorld::has(world.takeSounds(), "stopAllEffects"));

    PrivateUserDefault::setCurrentLevel(4);
    GameLayer* alone = underPlainScene();
    alone->gameEnd();
    EXPECT_EQ(PrivateUserDefault::getUnlockLevel(), 5);
    EXPECT_EQ(world.manager()->getGameEndTimes(), ends + 1);
}

/// Counts the frames its update runs in.
class CountingLayer : public GameLayer {
public:
    // Does not call the base update, so the game logic behind it stays idle and just the calls are
    // counted.
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST_F(GameLayerTest, ThePlaySceneStartsTheLayerOnItsFirstFrame)
{
    GameScene* scene = GameScene::createWithGameMode(GameModeNormal);
    // The scene comes with its own layer under tag 2. It is removed, so that the counting layer
    // can take over that tag, before the scene runs and looks for the layer to start.
    scene->removeChildByTag(2, true);
    auto* layer = new CountingLayer();
    layer->init();
    scene->addChild(layer, 2, 2);
    layer->release();
    world.harness.runScene(scene);
    world.harness.step(2);
    EXPECT_TRUE(scene->getIsGameStart());
    // A lower bound, so the test does not depend on how many frames runScene() itself runs.
    EXPECT_GE(layer->updates, 2);
    // getGameLayer() stays null with this layer in place, yet the input layer is still found
    // through it.
    EXPECT_EQ(scene->getGameLayer(), nullptr);
    EXPECT_EQ(scene->getInputLayer(), layer->getInputLayer());
}

// Both grids cover the same rectangle, so the results show that the first match in the list wins.
// The far corner (140, 140) still counts as inside, while (99, 120) lies one unit outside and
// yields (0, 0). With the last argument true, x changes from 5 to 3; with false the grid's address
// comes back unchanged.
TEST_F(GameLayerTest, AddressOfAPointAndTheTouchLogs)
{
    GameLayer* layer = underPlainScene();
    GridModel* grid = GridModel::create();
    grid->setAddress(Vec2(5, 3));
    grid->setGridRect(engine::Rect(100, 100, 40, 40));
    GridModel* other = GridModel::create();
    other->setAddress(Vec2(1, 1));
    other->setGridRect(engine::Rect(100, 100, 40, 40));
    EXPECT_EQ(layer->getAddressByPos({grid, other}, Vec2(110, 130), 3, true), Vec2(3, 3));
    EXPECT_EQ(layer->getAddressByPos({grid, other}, Vec2(140, 140), 3, false), Vec2(5, 3));
    EXPECT_EQ(layer->getAddressByPos({grid, other}, Vec2(99, 120), 2, true), Vec2(0, 0));

    // Capturing starts here so that the count of two covers just the two touch calls below.
    LogCapture log;
    layer->changeTouchStatus(InputLayer::TouchStatusLeft);
    layer->changeTouchMoved(Vec2(1.5f, -2));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("GameLayer::changeTouchStatus(InputLayer::TouchStatus) status:2"), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("GameLayer::changeTouchMoved(engine::Vec2) position:1.500000, -2.000000"),
              std::string::npos)
        << log.lines()[1];
}

// Has no expectations: it passes if twelve stages in a row can replace one another without a
// crash.
TEST_F(GameLayerTest, StagesAreBuiltAndFreedOverAndOver)
{
    world.useShippedData();
    for (int n = 1; n <= 12; ++n) {
        world.runStage(n);
        world.harness.step();
    }
    // An empty scene displaces the twelfth stage, so that its teardown also happens inside the
    // test.
    world.harness.runScene(engine::Scene::create());
    world.harness.step();
}

} // namespace
