/*
 * Checks how menu items show and hold their pictures, report an activation and, for toggles,
 * switch between the items they contain. The fixture puts a scene on the test harness, and most
 * tests then call the items directly; only the test of the toggle's index and callback order sends
 * taps through a menu. Pictures are plain nodes with a size, since the checks read node properties
 * such as visibility, parent and size, not pixels.
 */
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::MenuItemToggle;
using engine::Node;
using engine::Ref;
using engine::Scene;
using engine::Size;
using engine::Vec2;

namespace {

Node* picture(const Size& size)
{
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

class MenuItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        harness.runScene(scene);
        // A menu has its origin at the window's centre, so a tap here hits an item left at its
        // default position.
        centre = Vec2(harness.director()->getWinSize().width / 2, harness.director()->getWinSize().height / 2);
    }

    std::vector<std::string> journal; // outlives the harness
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    Vec2 centre;
};

TEST_F(MenuItemTest, SpriteItemShowsThePictureOfItsState)
{
    Node* normal = picture(Size(40, 20));
    Node* selected = picture(Size(40, 20));
    Node* disabled = picture(Size(40, 20));
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    // Joins the names of all visible pictures, so a comparison also fails when two show at once or
    // none does.
    auto shown = [&] {
        std::string s;
        if (normal->isVisible()) s += "normal ";
        if (selected->isVisible()) s += "selected ";
        if (disabled->isVisible()) s += "disabled ";
        return s;
    };
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    // An anchor of zero puts the picture's corner, not its middle, at its position, so a picture
    // at the origin covers the item's rectangle exactly.
    EXPECT_EQ(normal->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(shown(), "normal ");
    item->selected();
    EXPECT_EQ(shown(), "selected ");
    item->unselected();
    EXPECT_EQ(shown(), "normal ");
    item->setEnabled(false);
    EXPECT_EQ(shown(), "disabled ");
    item->setEnabled(true);
    EXPECT_EQ(shown(), "normal ");
}

TEST_F(MenuItemTest, SpriteItemWithoutAPictureForAStateKeepsTheNormalOne)
{
    Node* normal = picture(Size(40, 20));
    // No selected picture is given, and no disabled one either, so both states have to fall back
    // to the normal picture.
    MenuItemSprite* item = MenuItemSprite::create(normal, nullptr);
    item->selected();
    EXPECT_TRUE(normal->isVisible());
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuItemTest, ReplacingAPictureSwapsTheChildAndTheSize)
{
    Node* first = picture(Size(40, 20));
    Node* selected = picture(Size(40, 20));
    MenuItemSprite* item = MenuItemSprite::create(first, selected);
    Node* second = picture(Size(64, 32));
    item->setNormalImage(second);
    EXPECT_EQ(item->getNormalImage(), second);
    // The old picture must leave the item, and the item's size follows the new one, from 40 x 20
    // to 64 x 32.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(64, 32));

    Node* pressed = picture(Size(64, 32));
    item->setSelectedImage(pressed);
    item->selected();
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(selected->getParent(), nullptr);
}

TEST_F(MenuItemTest, PictureRemovedByHandDoesNotDangle)
{
    Node* normal = picture(Size(40, 20));
    Node* selected = picture(Size(40, 20));
    MenuItemSprite* item = MenuItemSprite::create(normal, selected);
    scene->addChild(item);
    // After this the pictures have no parent, yet selected() and setNormalImage() still reach
    // them, so the item needs a reference of its own besides that of its child list.
    item->removeAllChildren();
    harness.step(); // drains the pool: only the item still holds the pictures
    item->selected();
    item->setNormalImage(picture(Size(10, 10)));
    EXPECT_EQ(item->getContentSize(), Size(10, 10));
}

TEST_F(MenuItemTest, PictureWithAnotherParentIsRefused)
{
    engine::testing::LogCapture log;
    Node* shared = picture(Size(40, 20));
    MenuItemSprite* first = MenuItemSprite::create(shared, nullptr);
    // The second item is still created, but without a normal picture; the node stays with the item
    // that took it first.
    MenuItemSprite* second = MenuItemSprite::create(shared, nullptr);
    EXPECT_EQ(shared->getParent(), first);
    EXPECT_EQ(second->getNormalImage(), nullptr);
    EXPECT_TRUE(log.contains("already has a parent"));
}

TEST_F(MenuItemTest, DisabledItemActivatesNothing)
{
    MenuItem* item = MenuItem::create([this](Ref*) { journal.push_back("callback"); });
    item->setEnabled(false);
    item->activate();
    item->setEnabled(true);
    item->activate();
    // One entry for two activate() calls: the one made while disabled is dropped, not kept until
    // the item is enabled again.
    EXPECT_EQ(journal, (std::vector<std::string>{"callback"}));
}

/// A target with a member handler, as screens bind their buttons.
class Screen : public Node {
public:
    void pressed(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

TEST_F(MenuItemTest, TargetAndSelectorCallbackGetsTheItemAsSender)
{
    auto* screen = new Screen();
    screen->autorelease();
    MenuItemSprite* item = MenuItemSprite::create(picture(Size(40, 20)), nullptr, screen, &Screen::pressed);
    item->activate();
    EXPECT_EQ(screen->senders, (std::vector<Ref*>{item}));
}

TEST_F(MenuItemTest, ToggleAdvancesItsIndexBeforeTheCallback)
{
    MenuItemSprite* on = MenuItemSprite::create(picture(Size(40, 40)), nullptr);
    MenuItemSprite* off = MenuItemSprite::create(picture(Size(50, 30)), nullptr);
    // Declared before it is assigned, because the callback captures it by reference and reads it
    // only when a tap comes.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) {
            journal.push_back((sender == toggle ? "toggle " : "other ") + std::to_string(toggle->getSelectedIndex()));
        },
        on, off);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(toggle->getContentSize(), Size(40, 40));
    scene->addChild(Menu::create(toggle));

    harness.tap(centre);
    // Only the shown item is a child, so a turn detaches the other one and the toggle takes the
    // new item's size, 50 x 30 instead of 40 x 40.
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);
    EXPECT_EQ(toggle->getContentSize(), Size(50, 30));
    harness.tap(centre);
    // The index goes from 0 to 1 and wraps to 0. Reading 1 in the first call proves that it had
    // changed before the callback ran.
    EXPECT_EQ(journal, (std::vector<std::string>{"toggle 1", "toggle 0"}));
}

TEST_F(MenuItemTest, ToggleIndexCanBeSetAndRefusesOneOutOfRange)
{
    engine::testing::LogCapture log;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        nullptr, MenuItemSprite::create(picture(Size(40, 40)), nullptr),
        MenuItemSprite::create(picture(Size(40, 40)), nullptr));
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    // Two items allow the indices 0 and 1, so 2 is logged and the selection stays at 1.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(log.contains("index 2"));
}

TEST_F(MenuItemTest, TogglePassesPressAndEnabledToTheShownItem)
{
    Node* normal = picture(Size(40, 40));
    Node* pressed = picture(Size(40, 40));
    MenuItemSprite* shown = MenuItemSprite::create(normal, pressed);
    // The test never changes the inner item directly, so what it sees there must have been passed
    // on by the toggle.
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(nullptr, shown);
    toggle->selected();
    EXPECT_TRUE(pressed->isVisible());
    toggle->unselected();
    toggle->setEnabled(false);
    EXPECT_FALSE(shown->isEnabled());
}

} // namespace
