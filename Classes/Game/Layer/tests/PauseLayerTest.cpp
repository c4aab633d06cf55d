/*
 * Checks an overlay that comes in two forms: a pause form with two buttons that reports to a
 * delegate, and a loading form that shows a wait and then a start button that runs a callback.
 * Tests put the overlay into a running scene, advance the harness by frames or seconds, tap items,
 * and look at the node tree, the recorded sounds and the recorded calls. Children are found by
 * tag, so the tag numbers used here must match those the overlay assigns. The level has to be
 * chosen before the loading form is created, since its pictures depend on it.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Layer/PauseLayer.h"
#include "Scene/PauseDelegate.h"
#include "Scene/SelectStageScene.h"
#include "Utils/MeterSprite.h"

#include "engine/director/Director.h"
#include "engine/director/VisibleRect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace play;
using engine::Director;

// Allowance for positions that are the result of several float operations; values that are stored
// unchanged are compared exactly.
constexpr float kTolerance = 1e-3f;
const char* const kLoadingSheet = "loading/main_gameimage_loading.plist";

// Keeps one short name per call, in order. The list is not cleared, so a test sees everything
// since its start.
struct RecordingDelegate : PauseDelegate {
    void restartTouched() override { calls.push_back("restart"); }
    void titleTouched() override { calls.push_back("title"); }
    void moreAppsTouched() override { calls.push_back("moreApps"); }
    void playTouched() override { calls.push_back("play"); }
    std::vector<std::string> calls;
};

class PauseLayerTest : public ::testing::Test {
protected:
    /// Runs a scene holding only `overlay` (z-order and tag 8, as stage select adds the loading form).
    PauseLayer* show(PauseLayer* overlay)
    {
        // A non-fatal check, because the fatal ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(overlay, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(overlay, 8, 8);
        world.harness.runScene(scene);
        return overlay;
    }

    PauseLayer* showLoading(int level)
    {
        // Has to come before the creation, which picks the pictures for the level current at that
        // moment.
        world.goTo(level, 1);
        return show(PauseLayer::create([this] { ++started; }, true));
    }

    // Compares frame pointers, so the sprite must use the very frame held in the cache. A node
    // that is no sprite, or a sprite without a frame, gives false; without that check a missing
    // frame would equal an unknown name, as both are null.
    static bool spriteShows(engine::Node* node, const std::string& frameName)
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    }

    // Looks up the menu by tag 10 and the button in it by tag 11. Returns null for an overlay
    // without that menu, so callers can assert on the result.
    static engine::MenuItemSprite* startButton(PauseLayer* overlay)
    {
        engine::Node* menu = overlay->getChildByTag(10);
        return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(11)) : nullptr;
    }

    // The callback writes to this counter and the overlay points to the delegate. Both are
    // declared before the world and so are destroyed after it, staying valid for as long as its
    // scene can still use them.
    int started = 0;
    RecordingDelegate delegate;
    PlayWorld world;
};

TEST_F(PauseLayerTest, PauseFormDimsTheScreenUnderTwoButtons)
{
    PauseLayer* overlay = show(PauseLayer::create(&delegate, false));
    EXPECT_EQ(overlay->getDelegate(), &delegate);
    auto* dim = dynamic_cast<engine::LayerColor*>(overlay->getChildByTag(1));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getLocalZOrder(), 1);
    EXPECT_EQ(dim->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(dim->getOpacity(), 128);

    engine::Menu* menu = overlay->getMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 7);
    const engine::Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(menu->getPosition(), Vec2(win.width / 2, win.height * 0.3f));
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    // Item 0 is stage select and item 1 goes back to the game; the tap tests below address the
    // buttons by these positions.
    auto* select = dynamic_cast<engine::MenuItemSprite*>(PlayWorld::item(menu, 0));
    auto* back = dynamic_cast<engine::MenuItemSprite*>(PlayWorld::item(menu, 1));
    EXPECT_TRUE(spriteShows(select->getNormalImage(), "main_btn_select.png"));
    EXPECT_TRUE(spriteShows(back->getNormalImage(), "main_btn_backgame.png"));
    // Measured between the bounding boxes, so the 30 is the visible gap after the buttons have
    // been scaled.
    EXPECT_NEAR(back->getBoundingBox().getMinX() - select->getBoundingBox().getMaxX(), 30, kTolerance);
    EXPECT_EQ(select->getScale(), world.manager()->getPortraitDeviceScale());
}

TEST_F(PauseLayerTest, BackToGameStopsEffectsTellsTheDelegateAndCloses)
{
    PauseLayer* overlay = show(PauseLayer::create(&delegate, false));
    // Fetched before the tap, which takes the overlay out of the scene; afterwards the test asks
    // the scene for tag 8 and leaves the overlay pointer alone.
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    // Drops the sounds made so far, so the comparison below sees only those of the tap.
    world.takeSounds();
    world.tap(PlayWorld::item(overlay->getMenu(), 1));
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{"stopAllEffects"});
    // The button for going back reports through restartTouched, not through playTouched.
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"restart"});
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
}

TEST_F(PauseLayerTest, StageSelectButtonLeavesTheGameForTheCurrentStagesPage)
{
    PauseLayer* overlay = show(PauseLayer::create(&delegate, false));
    // Paused on purpose: the button has to resume the director, which is checked after the tap.
    Director::getInstance()->pause();
    world.takeSounds();
    engine::MenuItem* select = PlayWorld::item(overlay->getMenu(), 0);
    world.tap(select);

    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, "stopBackgroundMusic"}));
    // Once tapped, the item is disabled, so a second tap cannot start another change of scene.
    EXPECT_FALSE(select->isEnabled());
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(delegate.calls.empty());
    // Stage select is built at once and takes the flag that sends it to the current stage's page.
    EXPECT_FALSE(world.manager()->getShouldMoveToCurrentPage());
    // The running scene is replaced at the next frame, so one step is needed before asking for it.
    world.harness.step();
    EXPECT_NE(dynamic_cast<SelectStageScene*>(Director::getInstance()->getRunningScene()), nullptr);
}

// Without a delegate the forwarding is skipped, but the back button still closes the overlay.
TEST_F(PauseLayerTest, HandlersWithoutADelegateOnlyDoTheirOwnPart)
{
    // The cast selects the version of create that takes a delegate, as there is another that takes
    // a callback.
    PauseLayer* overlay = show(PauseLayer::create(static_cast<PauseDelegate*>(nullptr), false));
    overlay->playTouched(nullptr);
    overlay->moreAppsTouched(nullptr);
    world.tap(PlayWorld::item(overlay->getMenu(), 1));
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildByTag(8), nullptr);
}

// Neither handler belongs to one of the two buttons of this form, so they are called directly.
TEST_F(PauseLayerTest, PlayAndMoreAppsGoToTheDelegate)
{
    PauseLayer* overlay = show(PauseLayer::create(&delegate, false));
    overlay->playTouched(nullptr);
    overlay->moreAppsTouched(nullptr);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"play", "moreApps"}));
}

TEST_F(PauseLayerTest, LoadingFormShowsTheCurrentLevelsPictures)
{
    PauseLayer* overlay = showLoading(3);
    EXPECT_EQ(overlay->getDelegate(), nullptr);
    EXPECT_EQ(overlay->getMenu(), nullptr);
    // Darker than the pause form, whose dimming layer has an opacity of 128.
    EXPECT_EQ(overlay->getChildByTag(1)->getOpacity(), 208);

    const engine::Size win = Director::getInstance()->getWinSize();
    const float factor = Director::getInstance()->getContentScaleFactor();
    engine::Node* panel = overlay->getChildByTag(2);
    ASSERT_NE(panel, nullptr);
    // The panel is fully transparent; it only serves as a frame for placing other nodes.
    EXPECT_EQ(panel->getOpacity(), 0);
    const engine::Rect p = panel->getBoundingBox();
    // The size is given in pixels and divided by the content scale: with a factor of 2 the panel
    // measures 250 x 150.
    EXPECT_EQ(p.size, engine::Size(500 / factor, 300 / factor));
    EXPECT_NEAR(p.getMidX(), engine::VisibleRect::center().x, kTolerance);
    EXPECT_NEAR(p.getMidY(), win.height * 0.3f, kTolerance);

    // The background picture has no tag, so it is searched for by its frame among the untagged
    // children.
    bool background = false;
    for (engine::Node* child : overlay->getChildren()) {
        if (child->getTag() == engine::Node::INVALID_TAG && spriteShows(child, "main_back.png")) {
            background = child->getLocalZOrder() == 2 && child->getPosition() == Vec2(win.width / 2, win.height / 2);
        }
    }
    EXPECT_TRUE(background);

    engine::Node* spinner = overlay->getChildByTag(12);
    ASSERT_TRUE(spriteShows(spinner, "loading_circle_3.png"));
    EXPECT_EQ(spinner->getScale(), world.manager()->getPortraitDeviceScale());
    // Its rectangle as it stood before it began to turn.
    const engine::Size spinnerSize(spinner->getContentSize().width * spinner->getScale(),
                                   spinner->getContentSize().height * spinner->getScale());
    const engine::Rect s(spinner->getPositionX() - spinnerSize.width / 2,
                         spinner->getPositionY() - spinnerSize.height / 2, spinnerSize.width, spinnerSize.height);
    EXPECT_NEAR(spinner->getPositionX(), p.getMidX(), kTolerance);
    // The centre is 1.25 times the spinner's height above 50, which leaves its lower edge at 50
    // plus 0.75 of the height. With a height of 40 the centre is at 100 and the edge at 80.
    EXPECT_NEAR(spinner->getPositionY(), 50 + 1.25f * s.size.height, kTolerance);

    engine::MenuItemSprite* start = startButton(overlay);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(spriteShows(start->getNormalImage(), "loading_btn_start_3.png"));
    EXPECT_EQ(start->getSelectedImage()->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(start->getDisabledImage()->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(overlay->getChildByTag(10)->getLocalZOrder(), 10);
    // The menu sits at the spinner's height, so the start button appears where the spinner was.
    EXPECT_NEAR(overlay->getChildByTag(10)->getPositionY(), s.getMidY(), kTolerance);

    engine::Node* loading = overlay->getChildByTag(9);
    ASSERT_TRUE(spriteShows(loading, "loading_loading.png"));
    // Counted from the spinner's upper edge in units of this sprite's own height: a height of 20
    // puts its position 25 above that edge.
    EXPECT_NEAR(loading->getPositionY(), s.getMaxY() + 1.25f * loading->getContentSize().height, kTolerance);
}

// At 60 frames a second, 3.3 seconds are 198 frames. The test stops one frame short, checks that
// the wait is still on, and then takes the last one.
TEST_F(PauseLayerTest, StartButtonComesAfterThreePointThreeSeconds)
{
    PauseLayer* overlay = showLoading(1);
    engine::MenuItemSprite* start = startButton(overlay);
    engine::Node* spinner = overlay->getChildByTag(12);
    // The frame that ran the scene first is the first of the wait's 198.
    world.harness.step(196);
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(overlay->getChildByTag(9)->isVisible());
    EXPECT_NE(spinner->getRotation(), 0);

    // One frame from running the scene, 196 steps and this one make 198, at which the spinner and
    // the loading picture give way to the button.
    world.harness.step();
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FALSE(overlay->getChildByTag(9)->isVisible());
}

// A full turn takes 1.134375 seconds, or 8.25 steps of 0.1375 seconds. Half that time should give
// 180 degrees. One frame turns the spinner by about 5.3 degrees, so the tolerance of 6.5 allows
// for being roughly one frame off.
TEST_F(PauseLayerTest, SpinnerTurnsOnceEveryEightAndAQuarterSteps)
{
    PauseLayer* overlay = showLoading(1);
    engine::Node* spinner = overlay->getChildByTag(12);
    world.harness.stepSeconds(1.134375f / 2);
    EXPECT_NEAR(spinner->getRotation(), 180, 6.5f);
}

TEST_F(PauseLayerTest, TouchesDuringTheWaitReachNothing)
{
    // A button under the overlay, at the start button's place.
    int behind = 0;
    engine::Scene* scene = engine::Scene::create();
    world.goTo(1, 1);
    PauseLayer* overlay = PauseLayer::create([this] { ++started; }, true);
    engine::MenuItem* under = engine::MenuItem::create([&](engine::Ref*) { ++behind; });
    // Large enough to be hit by a tap at the start button's centre if the overlay let the touch
    // through.
    under->setContentSize(engine::Size(300, 300));
    engine::Menu* menu = engine::Menu::create(under);
    scene->addChild(menu, 1);
    scene->addChild(overlay, 8, 8);
    world.harness.runScene(scene);
    // The place is read once the scene is running, and the lower menu is then moved there so that
    // both buttons lie under the same point.
    const Vec2 place = PlayWorld::centerOf(startButton(overlay));
    menu->setPosition(place);

    world.harness.tap(place);
    world.harness.stepSeconds(1);
    world.harness.tap(place);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(behind, 0);

    // Together with the second above this makes 3.3 seconds, so the start button is now active. It
    // takes the tap, and the button below still gets nothing.
    world.harness.stepSeconds(2.3f);
    world.harness.tap(place);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(behind, 0);
}

// The sheet comes with the overlay and goes with it: absent before, present while it is shown, and
// gone with its frames once the overlay has been removed.
TEST_F(PauseLayerTest, SheetIsLoadedForTheOverlaysLifetime)
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(kLoadingSheet));
    PauseLayer* overlay = showLoading(2);
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(kLoadingSheet));
    overlay->removeFromParent();
    // The frame after the removal lets the overlay be released before the cache is checked; its
    // pointer is not used from here on.
    world.harness.step();
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(kLoadingSheet));
    EXPECT_EQ(cache->getSpriteFrameByName("loading_loading.png"), nullptr);
}

// The progress is kept as the position of an invisible carrier node with tag 14, whose y runs from
// 0 to 100. After 3.9 seconds it must still be below 100, and after 5.1 seconds in all it must
// have arrived, which brackets a climb of four to five seconds.
TEST_F(PauseLayerTest, MeterClimbsToFullInFourToFiveSecondsThenEndsTheWait)
{
    PauseLayer* overlay = showLoading(1);
    overlay->startMeterAnim();
    engine::Node* carrier = overlay->getChildByTag(14);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->getLocalZOrder(), 14);
    EXPECT_EQ(carrier->getPosition(), Vec2::ZERO);

    world.harness.stepSeconds(3.9f);
    EXPECT_LT(carrier->getPositionY(), 100);
    world.harness.stepSeconds(1.2f);
    EXPECT_NEAR(carrier->getPositionY(), 100, kTolerance);
    EXPECT_NEAR(carrier->getPositionX(), 0.7f, kTolerance);
    EXPECT_TRUE(startButton(overlay)->isEnabled());
}

// Uses the pause form, where tag 12 is free; in the loading form the spinner has it. The test adds
// its own meter there for meterUpdate to fill.
TEST_F(PauseLayerTest, MeterUpdateShowsTheCarriersHeightOnAMeter)
{
    PauseLayer* overlay = show(PauseLayer::create(&delegate, false));
    MeterSprite* meter = MeterSprite::create("main_btn_retry.png", "main_btn_back.png");
    ASSERT_NE(meter, nullptr);
    overlay->addChild(meter, 12, 12);
    meter->setPercentage(0);
    overlay->meterUpdate(0);
    // Before startMeterAnim there is no progress to show, so the meter stays at 0.
    EXPECT_EQ(meter->getPercentage(), 0);

    overlay->startMeterAnim();
    // Just beyond the longest climb of five seconds, so the carrier's height is 100 whichever
    // duration applies, and the meter takes it over as a percentage.
    world.harness.stepSeconds(5.1f);
    overlay->meterUpdate(0);
    EXPECT_NEAR(meter->getPercentage(), 100, kTolerance);
}

} // namespace
