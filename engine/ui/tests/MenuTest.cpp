/*
 * Sends simulated touches to menus in a running scene and compares a journal with the exact order
 * of selections, activations and callbacks. Recording items write their own lines, and a recorder
 * on the scene adds "behind" for a touch that nothing swallowed, so one list shows both what a
 * menu did and what it let through. A menu claims a touch that begins on an item, follows it, and
 * on release unselects the item before activating it. Other tests cover hit areas, removal or
 * disabling in mid-press, alignment, cascading colour and what a subclass can reach.
 */
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingMenuItem.h"
#include "engine/ui/Layer.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Layer;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Ref;
using engine::Scene;
using engine::Size;
using engine::Touch;
using engine::Vec2;

namespace {

using Journal = std::vector<std::string>;

using JournalItem = engine::testing::RecordingMenuItem;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        harness.runScene(scene);
        centre = Vec2(harness.director()->getWinSize().width / 2, harness.director()->getWinSize().height / 2);
        // Everything that reaches the scene passes every menu: it records "behind".
        engine::testing::recordTouchesBehind(scene, journal);
    }

    // The item writes to the fixture's journal under its name, as in "selected a". At the default
    // size it reaches 20 units from its centre to each side, which the touch offsets in the tests
    // rely on.
    JournalItem* item(const std::string& name, const Size& size = Size(40, 40))
    {
        return JournalItem::create(name, size, journal);
    }

    Journal journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    Vec2 centre; // the menu's origin in window coordinates
};

TEST_F(MenuTest, SetUpFillsTheWindowAroundItsCentreAndOrdersItems)
{
    JournalItem* a = item("a");
    JournalItem* b = item("b");
    Menu* menu = Menu::create(a, b);
    EXPECT_TRUE(menu->isEnabled());
    // With the anchor ignored for the position, the menu's own origin, not its middle, lands on
    // the window's centre, so an item at (0, 0) appears centred.
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu->getContentSize(), harness.director()->getWinSize());
    EXPECT_EQ(menu->getPosition(), centre);
    // The z order follows the order of the arguments, which also decides which of two overlapping
    // items is pressed.
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(a->getParent(), menu);

    scene->addChild(menu);
    EXPECT_EQ(a->convertToWorldSpace(a->getAnchorPointInPoints()), centre);
}

TEST_F(MenuTest, PressSlideOffSlideBackAndRelease)
{
    scene->addChild(Menu::create(item("a")));
    harness.touchDown(centre);
    // An offset of 100 is well past the item's half width of 20 and (5, 5) is inside it, so the
    // same touch leaves the item and returns without being lifted.
    harness.touchMove(centre + Vec2(100, 0));
    harness.touchMove(centre + Vec2(5, 5));
    harness.touchUp(centre + Vec2(5, 5));
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a", "selected a", "unselected a", "activate a",
                                "callback a"}));
}

TEST_F(MenuTest, SlidingOntoAnotherItemMovesTheSelection)
{
    JournalItem* a = item("a");
    JournalItem* b = item("b");
    b->setPosition(100, 0);
    scene->addChild(Menu::create(a, b));
    // The first step ends at 50, in the gap between a, which reaches to 20, and b, which begins at
    // 80; the second ends on b. The release therefore activates b, though the touch began on a.
    harness.drag(centre, centre + Vec2(100, 0), 2);
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a", "selected b", "unselected b", "activate b",
                                "callback b"}));
}

TEST_F(MenuTest, ReleasingOffEveryItemActivatesNothing)
{
    scene->addChild(Menu::create(item("a")));
    // The single step ends 100 above the item, so the selection is gone by the time of the release
    // and nothing is left to activate.
    harness.drag(centre, centre + Vec2(0, 100), 1);
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a"}));
}

TEST_F(MenuTest, CancelledTouchOnlyUnselects)
{
    scene->addChild(Menu::create(item("a")));
    harness.touchDown(centre);
    // A cancel must not act as a release: the item loses its selection, but neither activate nor
    // callback follows.
    harness.touchCancel();
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a"}));
}

TEST_F(MenuTest, TouchesTheMenuMustLetThrough)
{
    // Each case changes a freshly built menu, its item or its holder before one tap; expected is
    // the whole journal after that tap.
    struct Case {
        const char* name;
        std::function<void(Menu* menu, MenuItem* item, Layer* holder)> setUp;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"enabled item", [](Menu*, MenuItem*, Layer*) {}, {"selected a", "unselected a", "activate a", "callback a"}},
        {"disabled item", [](Menu*, MenuItem* item, Layer*) { item->setEnabled(false); }, {"behind"}},
        {"hidden item", [](Menu*, MenuItem* item, Layer*) { item->setVisible(false); }, {"behind"}},
        {"disabled menu", [](Menu* menu, MenuItem*, Layer*) { menu->setEnabled(false); }, {"behind"}},
        {"menu in a hidden layer", [](Menu*, MenuItem*, Layer* holder) { holder->setVisible(false); }, {"behind"}},
        {"menu under a swallowing overlay",
         [](Menu*, MenuItem*, Layer* holder) {
             Node* overlay = Node::create();
             // Order 10 puts the overlay in front of the holder, so its listener gets the touch
             // first. As it claims and swallows it, the journal stays empty, without even
             // "behind".
             holder->getParent()->addChild(overlay, 10);
             auto* stopper = EventListenerTouchOneByOne::create();
             stopper->setSwallowTouches(true);
             stopper->onTouchBegan = [](Touch*, Event*) { return true; };
             engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(stopper,
                                                                                                        overlay);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Drops the holder and overlay of the last case. The recorder is not a child of the scene,
        // so it stays and can still write "behind".
        scene->removeAllChildren();
        auto* holder = Layer::create();
        JournalItem* a = item("a");
        Menu* menu = Menu::create(a);
        holder->addChild(menu);
        scene->addChild(holder);
        c.setUp(menu, a, holder);
        harness.tap(centre);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(MenuTest, HitTestUsesTheScaledBoundingBox)
{
    JournalItem* a = item("a");
    a->setScale(1.5f); // 40 x 40 drawn as 60 x 60: edges 30 from the centre
    scene->addChild(Menu::create(a));
    // The corner (30, 30) counts as a hit, so the edges belong to the box. An offset of 21 is past
    // the unscaled half width of 20 and hits only because of the scale.
    const std::vector<std::pair<Vec2, bool>> cases = {
        {Vec2(29.5f, 0), true}, {Vec2(30, 30), true},    {Vec2(-30, -30), true},
        {Vec2(30.5f, 0), false}, {Vec2(0, -30.5f), false}, {Vec2(21, 0), true},
    };
    for (const auto& [offset, hits] : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        journal.clear();
        harness.touchDown(centre + offset);
        // The cancel ends the press, so the next offset meets a menu that is not following a
        // touch.
        harness.touchCancel();
        EXPECT_EQ(!journal.empty() && journal.front() == "selected a", hits);
    }
}

TEST_F(MenuTest, TheFrontmostOfOverlappingItemsIsPressed)
{
    JournalItem* back = item("back");
    JournalItem* front = item("front");
    // Both items lie at the menu's origin. The later argument has the higher z order and takes the
    // press, and the item below it gets no entry at all.
    scene->addChild(Menu::create(back, front));
    harness.tap(centre);
    EXPECT_EQ(journal, (Journal{"selected front", "unselected front", "activate front", "callback front"}));
}

TEST_F(MenuTest, OneTouchAtATime)
{
    JournalItem* a = item("a");
    JournalItem* b = item("b");
    b->setPosition(100, 0);
    scene->addChild(Menu::create(a, b));
    harness.touchDown(centre, 0);
    // While the menu follows touch 0 it does not claim touch 1, even though that one lies on b.
    // Touch 1 goes on to the scene as "behind", and its release does not disturb the press on a.
    harness.touchDown(centre + Vec2(100, 0), 1);
    harness.touchUp(centre + Vec2(100, 0), 1);
    harness.touchUp(centre, 0);
    EXPECT_EQ(journal, (Journal{"selected a", "behind", "unselected a", "activate a", "callback a"}));

    journal.clear();
    // With touch 0 lifted the menu is free again, and it takes a touch with the other id as well.
    harness.tap(centre + Vec2(100, 0), 1);
    EXPECT_EQ(journal, (Journal{"selected b", "unselected b", "activate b", "callback b"}));
}

TEST_F(MenuTest, CallbackThatRemovesTheMenusAncestorIsSafe)
{
    auto* holder = Layer::create();
    JournalItem* a = item("a");
    // The callback detaches the holder, and with it the menu and the item, while the menu is still
    // handling the release. Both have to last until that call has returned.
    a->setCallback([&, holder](Ref*) {
        journal.push_back("callback a");
        holder->removeFromParent();
    });
    holder->addChild(Menu::create(a));
    scene->addChild(holder);
    harness.tap(centre);
    harness.step();
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a", "activate a", "callback a"}));
    EXPECT_TRUE(scene->getChildren().empty());

    journal.clear();
    // With the menu gone, the same tap reaches the scene.
    harness.tap(centre);
    EXPECT_EQ(journal, (Journal{"behind"}));
}

TEST_F(MenuTest, ItemRemovedDuringAPressIsForgotten)
{
    JournalItem* a = item("a");
    Menu* menu = Menu::create(a);
    scene->addChild(menu);
    harness.touchDown(centre);
    // The item leaves in mid-press and may be destroyed by the step that follows, so the test does
    // not use it again. The release then writes neither "unselected" nor "activate", because the
    // menu has let go of the item.
    a->removeFromParent();
    harness.step();
    harness.touchUp(centre);
    EXPECT_EQ(journal, (Journal{"selected a"}));
}

TEST_F(MenuTest, DisablingTheMenuDuringAPressActivatesNothing)
{
    JournalItem* a = item("a");
    Menu* menu = Menu::create(a);
    scene->addChild(menu);
    harness.touchDown(centre);
    // The item must be unselected exactly once, and the release must not activate it although it
    // lies on the item.
    menu->setEnabled(false);
    harness.touchMove(centre + Vec2(1, 1));
    harness.touchUp(centre);
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a"}));
}

TEST_F(MenuTest, LeavingTheStageDuringAPressUnselectsAndTheMenuWorksAgain)
{
    JournalItem* a = item("a");
    Menu* menu = Menu::create(a);
    // This reference keeps the menu alive while it has no parent; release() may come only after
    // the scene holds the menu again.
    menu->retain();
    scene->addChild(menu);
    harness.touchDown(centre);
    // The touch is still down here, so leaving has to unselect the item and also end the tracking.
    // Otherwise the menu would refuse the tap that follows its return, as it refuses a second
    // touch.
    menu->removeFromParentAndCleanup(false);
    harness.touchUp(centre);
    scene->addChild(menu);
    menu->release();
    harness.tap(centre);
    EXPECT_EQ(journal, (Journal{"selected a", "unselected a", "selected a", "unselected a", "activate a",
                                "callback a"}));
}

TEST_F(MenuTest, WindowSizedColourLayerPictureStopsEveryTouch)
{
    // A dimmer that keeps touches from the screen below: a menu at the window's centre with one item whose picture
    // is a transparent colour layer of the window's size, without a callback.
    Size window = harness.director()->getWinSize();
    auto* stopper = engine::MenuItemSprite::create(
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height), nullptr);
    scene->addChild(Menu::create(stopper));
    // Two of the points lie 1 unit inside opposite corners, so the item has to cover the whole
    // window. A tap that slipped past it would write "behind".
    for (Vec2 point : {Vec2(1, 1), Vec2(window.width - 1, window.height - 1), centre}) harness.tap(point);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MenuTest, ColourAndOpacityCascadeToItemsAndTheirPictures)
{
    MenuItem* a = MenuItem::create();
    Node* picture = Node::create();
    // The picture is a grandchild of the menu, so the colour and opacity set on the menu alone
    // must pass through the item to reach it.
    a->addChild(picture);
    Menu* menu = Menu::create(a);
    scene->addChild(menu);
    menu->setOpacity(128);
    menu->setColor(engine::Color3B::GRAY);
    EXPECT_EQ(picture->getDisplayedOpacity(), 128);
    EXPECT_EQ(picture->getDisplayedColor(), engine::Color3B::GRAY);
}

TEST_F(MenuTest, AlignsItemsCentredOnTheOrigin)
{
    // Bounding boxes 20 x 10, 40 x 30 and (60 x 20 at half scale) 30 x 10.
    MenuItem* a = item("a", Size(20, 10));
    MenuItem* b = item("b", Size(40, 30));
    MenuItem* c = item("c", Size(60, 20));
    c->setScale(0.5f);
    Menu* menu = Menu::create(a, b, c);
    auto xs = [&] { return std::vector<float>{a->getPositionX(), b->getPositionX(), c->getPositionX()}; };
    auto ys = [&] { return std::vector<float>{a->getPositionY(), b->getPositionY(), c->getPositionY()}; };

    // With padding 2 the widths 20, 40 and 30 and two gaps make 94, so the row starts at -47. Item
    // a is centred at -47 + 10 = -37, b at -25 + 20 = -5 and c at 17 + 15 = 32. A negative padding
    // makes the boxes overlap: with -10 the row is 70 wide and starts at -35.
    const std::vector<std::pair<float, std::vector<float>>> horizontal = {
        {2, {-37, -5, 32}},
        {30, {-65, -5, 60}},
        {-10, {-25, -5, 20}},
    };
    for (const auto& [padding, expected] : horizontal) {
        SCOPED_TRACE(testing::Message() << "horizontal padding " << padding);
        menu->alignItemsHorizontallyWithPadding(padding);
        EXPECT_EQ(xs(), expected);
        EXPECT_EQ(ys(), (std::vector<float>{0, 0, 0}));
    }

    // Items run from top to bottom. With padding 2 the heights 10, 30 and 10 and two gaps make 54,
    // so the column starts at 27 and a is centred at 27 - 5 = 22.
    const std::vector<std::pair<float, std::vector<float>>> vertical = {
        {2, {22, 0, -22}},
        {-10, {10, 0, -10}},
    };
    for (const auto& [padding, expected] : vertical) {
        SCOPED_TRACE(testing::Message() << "vertical padding " << padding);
        menu->alignItemsVerticallyWithPadding(padding);
        EXPECT_EQ(ys(), expected);
        // The last horizontal pass left x at -25, -5 and 20, so zeros here show that the vertical
        // call also resets the other axis.
        EXPECT_EQ(xs(), (std::vector<float>{0, 0, 0}));
    }
}

TEST_F(MenuTest, NullItemsAreSkippedWithALogLine)
{
    engine::testing::LogCapture log;
    MenuItem* a = item("a");
    MenuItem* missing = nullptr;
    Menu* menu = Menu::create(a, missing);
    // The null is left out and the menu is still built with the one real item.
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_TRUE(log.contains("null item"));
}

/// A subclass reaches the selection, the state and the item under a touch, as a menu that does not swallow does.
class PeekingMenu : public Menu {
public:
    // Menu::create would build a plain Menu, so the subclass repeats the steps itself;
    // initWithArray() here is the override below, which turns swallowing off.
    static PeekingMenu* create(MenuItem* item)
    {
        auto* menu = new PeekingMenu();
        engine::Vector<MenuItem*> items;
        items.pushBack(item);
        menu->initWithArray(items);
        menu->autorelease();
        return menu;
    }
    bool initWithArray(const engine::Vector<MenuItem*>& items) override
    {
        // The base sets the menu up first, and swallowing is turned off only if that worked.
        if (!Menu::initWithArray(items)) return false;
        setSwallowsTouches(false);
        return true;
    }
    bool onTouchBegan(Touch* touch, Event* event) override
    {
        // The base call must come first, because it sets the state and the selected item that the
        // next line compares.
        bool taken = Menu::onTouchBegan(touch, event);
        seen.push_back(taken && _state == State::TrackingTouch && _selectedItem == getItemForTouch(touch));
        return taken;
    }

    std::vector<bool> seen;
};

TEST_F(MenuTest, SubclassSeesTheStateAndCanLetTouchesThrough)
{
    PeekingMenu* menu = PeekingMenu::create(item("a"));
    scene->addChild(menu);
    harness.tap(centre);
    EXPECT_EQ(menu->seen, (std::vector<bool>{true}));
    // "behind" follows "selected a" at once: the menu still claims the touch and gets its release,
    // but the scene hears of the touch too.
    EXPECT_EQ(journal, (Journal{"selected a", "behind", "unselected a", "activate a", "callback a"}));
}

} // namespace
