/*
 * Checks that the menu shares its touches with what lies below and gives up a press that wanders
 * too far. A listener standing for the lower nodes and the recording menu items write to one
 * journal, so a test compares a whole gesture, in order, with the expected list of entries.
 * Gestures are given relative to the centre of the window, where the menu has its origin and an
 * item without a position of its own is hit.
 */
#include "Game/Extension/MenuUnswallowsTouches.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingMenuItem.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::MenuItem;
using engine::Vec2;
using Journal = std::vector<std::string>;

using JournalItem = engine::testing::RecordingMenuItem;

class MenuUnswallowsTouchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        harness.runScene(scene);
        engine::Size window = harness.director()->getWinSize();
        centre = Vec2(window.width / 2, window.height / 2);
        // What lies below the menu, such as a scrolling page: it claims every touch that reaches it.
        auto* below = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, without which the ended callback would not be called.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            journal.push_back("below began");
            return true;
        };
        below->onTouchEnded = [this](engine::Touch*, engine::Event*) { journal.push_back("below ended"); };
        // The expected journals show this listener being called after the menu's, which is how a
        // swallowed touch would be noticed.
        harness.director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    }

    // At 100 wide an item allows 25 of movement before the press is given up.
    JournalItem* item(const std::string& name) { return JournalItem::create(name, engine::Size(100, 40), journal); }

    Journal journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    engine::Scene* scene = nullptr;
    Vec2 centre; // the menu's origin in window coordinates
};

TEST_F(MenuUnswallowsTouchesTest, TheFactoriesSetTheMenuUpLikeTheEnginesMenu)
{
    JournalItem* a = item("a");
    JournalItem* b = item("b");
    JournalItem* c = item("c");
    const std::pair<const char*, MenuUnswallowsTouches*> cases[] = {
        {"create()", MenuUnswallowsTouches::create()},
        {"create(a, b)", MenuUnswallowsTouches::create(a, b)},
        {"createWithItem(c)", MenuUnswallowsTouches::createWithItem(c)},
        {"createWithItems(d, {e, f})", MenuUnswallowsTouches::createWithItems(item("d"), {item("e"), item("f")})},
        {"createWithArray", MenuUnswallowsTouches::createWithArray(MenuItem::listOf({item("g"), item("h")}))},
    };
    // Expected children for the cases above, in the same order; createWithItems has 3 because its
    // first item counts too.
    const std::size_t counts[] = {0, 2, 1, 3, 2};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto [form, menu] = cases[i];
        ASSERT_NE(menu, nullptr) << form;
        EXPECT_TRUE(menu->isEnabled()) << form;
        EXPECT_FALSE(menu->isSwallowsTouches()) << form;
        EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition()) << form;
        EXPECT_EQ(menu->getContentSize(), harness.director()->getWinSize()) << form;
        EXPECT_EQ(menu->getPosition(), centre) << form;
        ASSERT_EQ(menu->getChildrenCount(), counts[i]) << form;
        for (std::size_t z = 0; z < counts[i]; ++z) {
            // The z-order follows the position in the argument list: 0, 1, 2.
            EXPECT_EQ(menu->getChildren().at(z)->getLocalZOrder(), static_cast<int>(z)) << form;
        }
    }
}

TEST_F(MenuUnswallowsTouchesTest, APressAlsoReachesWhatLiesBelow)
{
    scene->addChild(MenuUnswallowsTouches::create(item("a")));
    harness.tap(centre);
    // "below began" right after "selected a" shows that the menu took the press and still let it
    // through.
    EXPECT_EQ(journal, (Journal{"selected a", "below began", "unselected a", "activate a", "callback a", "below ended"}));
}

struct WanderCase {
    // The item's scale, the offset of the one move away from the centre, and whether the lift
    // still activates the item.
    float itemScale;
    Vec2 move;
    bool activated;
};

TEST_F(MenuUnswallowsTouchesTest, WanderingMoreThanAQuarterOfTheItemsWidthGivesUpThePress)
{
    const WanderCase cases[] = {
        {1, {20, 0}, true},
        {1, {25, 0}, true}, // exactly a quarter of 100 keeps the press
        {1, {26, 0}, false},
        {1, {0, -18}, true},
        {1, {18, 18}, false}, // 25.5 along the diagonal
        {2, {40, 0}, true},   // the width is the item's bounding box, scale included
        {2, {55, 0}, false},
    };
    for (const WanderCase& c : cases) {
        // Takes away the menu of the previous case, which would otherwise answer the same touch.
        scene->removeAllChildren();
        JournalItem* a = item("a");
        a->setScale(c.itemScale);
        scene->addChild(MenuUnswallowsTouches::create(a));
        // Cleared after the old menu is gone, so the journal holds this case's gesture alone.
        journal.clear();
        harness.touchDown(centre);
        harness.touchMove(centre + c.move);
        // Coming back to where the press began does not take a given-up press up again.
        harness.touchMove(centre);
        harness.touchUp(centre);
        // Both outcomes contain "unselected a"; a given-up press differs by lacking "activate a"
        // and "callback a".
        Journal expected = c.activated ? Journal{"selected a", "below began", "unselected a", "activate a", "callback a", "below ended"}
                                       : Journal{"selected a", "below began", "unselected a", "below ended"};
        EXPECT_EQ(journal, expected) << c.move.x << ", " << c.move.y << " at scale " << c.itemScale;
    }
}

TEST_F(MenuUnswallowsTouchesTest, SlidingOntoAnotherItemMovesThePress)
{
    JournalItem* a = item("a");
    JournalItem* b = item("b");
    // Item a covers -20 to 20 around the centre and b covers 40 to 80. The move of 60 is more than
    // a quarter of the width, yet it ends on b, which takes over the press.
    b->setPosition(0, 60);
    scene->addChild(MenuUnswallowsTouches::create(a, b));
    harness.touchDown(centre);
    harness.touchMove(centre + Vec2(0, 60));
    harness.touchUp(centre + Vec2(0, 60));
    EXPECT_EQ(journal, (Journal{"selected a", "below began", "unselected a", "selected b", "unselected b",
                                "activate b", "callback b", "below ended"}));
}

TEST_F(MenuUnswallowsTouchesTest, ADisabledMenuIgnoresMovesSoTheLiftActivatesNothing)
{
    MenuUnswallowsTouches* menu = MenuUnswallowsTouches::create(item("a"));
    scene->addChild(menu);
    harness.touchDown(centre);
    menu->setEnabled(false);
    // A move of 5 is well below the limit of 25, so the missing activation comes from the menu
    // being disabled and not from the distance.
    harness.touchMove(centre + Vec2(5, 0));
    harness.touchUp(centre + Vec2(5, 0));
    EXPECT_EQ(journal, (Journal{"selected a", "below began", "unselected a", "below ended"}));
}

TEST_F(MenuUnswallowsTouchesTest, ATouchBesideEveryItemIsLeftToWhatLiesBelow)
{
    scene->addChild(MenuUnswallowsTouches::create(item("a")));
    // The touch starts 100 above the centre, outside the item's 20, and then ends on it. Having
    // not claimed the start, the menu selects nothing on the way.
    harness.drag(centre + Vec2(0, 100), centre);
    EXPECT_EQ(journal, (Journal{"below began", "below ended"}));
}

} // namespace
