/*
 * Checks that a modal layer keeps touches from what lies below it while its own menus still work.
 * The fixture builds a screen with a button and, behind it, a catch-all listener; both write to a
 * journal, so its contents show who received a touch. The tests tap with the overlay shown,
 * closed, and taken off and put back, and count the dispatcher's listeners to see that the layer's
 * own one comes and goes with it.
 */
#include "Utils/ModalLayer.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class ModalLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        harness.runScene(scene);
        engine::Size window = harness.director()->getWinSize();
        centre = engine::Vec2(window.width / 2, window.height / 2);
        // The screen under the overlay: a menu with a button at the centre, and behind everything a listener
        // that hears whatever no one swallowed.
        scene->addChild(engine::Menu::create(button("screen button")));
        auto* behind = engine::EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed: this listener only notes that the touch got
        // this far.
        behind->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            journal.push_back("behind");
            return false;
        };
        // Fixed priorities above zero are served after the listeners bound to scene nodes, so this
        // one comes last.
        harness.director()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
    }

    engine::MenuItem* button(const std::string& name)
    {
        // The name is captured by value because the item outlives this call. The size below gives
        // the otherwise pictureless item an area that a touch can hit.
        engine::MenuItem* item = engine::MenuItem::create([this, name](engine::Ref*) { journal.push_back(name); });
        item->setContentSize(engine::Size(80, 40));
        return item;
    }

    /// A modal layer over the screen, with or without a button of its own at the centre.
    ModalLayer* showOverlay(bool withButton = true)
    {
        ModalLayer* overlay = ModalLayer::create();
        if (withButton) overlay->addChild(engine::Menu::create(button("overlay button")));
        // Order 10 puts the overlay above the screen's menu, which is added with the default
        // order, so the overlay is offered touches first.
        scene->addChild(overlay, 10);
        return overlay;
    }

    Journal journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    engine::Scene* scene = nullptr;
    engine::Vec2 centre;
};

TEST_F(ModalLayerTest, TheLayerFillsTheWindow)
{
    ModalLayer* overlay = ModalLayer::create();
    EXPECT_EQ(overlay->getContentSize(), harness.director()->getWinSize());
}

TEST_F(ModalLayerTest, WhileOnStageItTakesEveryTouchFromWhatLiesBelow)
{
    showOverlay(false);
    harness.tap(centre);
    // This point lies 100 to the side and 200 above the centre, well outside the 80 x 40 button,
    // so without the overlay it would reach the listener behind.
    harness.tap(centre + engine::Vec2(100, 200));
    harness.drag(centre + engine::Vec2(0, -200), centre);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ModalLayerTest, ItsOwnMenusStillTakeTheirTouches)
{
    showOverlay();
    harness.tap(centre);
    EXPECT_EQ(journal, Journal{"overlay button"});
}

TEST_F(ModalLayerTest, ClosingItTakesItsListenerAway)
{
    // Counted before the overlay is shown, so the comparison after closing covers the layer's own
    // listener and that of its menu.
    std::size_t listenersBefore = harness.director()->getEventDispatcher()->getListenerCount();
    ModalLayer* overlay = showOverlay();
    overlay->menuCloseCallBack(nullptr);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(harness.director()->getEventDispatcher()->getListenerCount(), listenersBefore);
    harness.tap(centre);
    harness.tap(centre + engine::Vec2(100, 200));
    // The screen button swallows the tap at the centre, so "behind" appears only for the tap
    // beside it.
    EXPECT_EQ(journal, (Journal{"screen button", "behind"}));
}

TEST_F(ModalLayerTest, LeavingTheStageKeepsTheChildrensListenersForItsReturn)
{
    engine::EventDispatcher* dispatcher = harness.director()->getEventDispatcher();
    ModalLayer* overlay = showOverlay();
    std::size_t listenersOnStage = dispatcher->getListenerCount();
    // Removal drops the parent's reference, so the layer is retained across the gap and released
    // once the scene holds it again.
    overlay->retain();
    // Without cleanup the children's listeners stay registered, though they must not react while
    // off stage: the tap below reaches the screen button alone.
    overlay->removeFromParentAndCleanup(false);
    EXPECT_EQ(dispatcher->getListenerCount(), listenersOnStage - 1) << "only its own listener goes";
    harness.tap(centre);
    EXPECT_EQ(journal, Journal{"screen button"});

    journal.clear();
    scene->addChild(overlay, 10);
    overlay->release();
    EXPECT_EQ(dispatcher->getListenerCount(), listenersOnStage);
    harness.tap(centre);
    harness.tap(centre + engine::Vec2(100, 200));
    // The tap at the centre goes to the overlay's button and the one beside it is swallowed, so
    // the layer's own listener is working again too.
    EXPECT_EQ(journal, Journal{"overlay button"});
}

} // namespace
