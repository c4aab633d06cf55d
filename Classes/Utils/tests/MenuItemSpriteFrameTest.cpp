/*
 * Exercises a menu button built from sprite-frame names that scales and tints itself while
 * pressed. One part goes through the create forms and checks the pictures, tints, defaults and
 * callbacks each gives. The other drives a placed button with simulated touches and compares its
 * scale and colour, written as one line of text, at chosen frames. The rule under test is that a
 * press remembers the item's own scale and colour, and that releasing, sliding off or activating
 * leads back to exactly those values.
 */
#include "Utils/MenuItemSpriteFrame.h"

#include "WidgetTestFrames.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Vec2;

// Neither white nor gray, so a restored colour cannot be mistaken for a default or for the pressed
// tint.
const Color3B kOwnColor{200, 120, 40};

class MenuItemSpriteFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addWidgetTestFrame("btn.png", engine::Size(100, 40));
        addWidgetTestFrame("btn_on.png", engine::Size(100, 40));
        addWidgetTestFrame("btn_off.png", engine::Size(100, 40));
        scene = engine::Scene::create();
        harness.runScene(scene);
        engine::Size window = harness.director()->getWinSize();
        centre = Vec2(window.width / 2, window.height / 2);
    }

    /// A pressable button at the centre of the window with its own scale and colour, pressed to 1.2 times its
    /// size in gray.
    MenuItemSpriteFrame* placeButton()
    {
        // The callback notes how the item looks at the moment it is called, which shows whether
        // scale and colour were already restored by then.
        MenuItemSpriteFrame* item = MenuItemSpriteFrame::create("btn.png", "btn_on.png", [this](engine::Ref* sender) {
            auto* self = static_cast<MenuItemSpriteFrame*>(sender);
            presses.push_back(describe(self));
        });
        // The own scale is not 1, so the pressed size has to be relative to it: 0.5 * 1.2 = 0.6,
        // not 1.2.
        item->setScale(0.5f);
        item->setColor(kOwnColor);
        item->setSelectedScaleRatio(1.2f);
        item->setSelectedColor(Color3B::GRAY);
        scene->addChild(engine::Menu::create(item));
        return item;
    }

    // Turns the visible state into text such as "scale 0.500 colour 200 120 40". Three decimals
    // hide float noise, so the strings can be compared exactly.
    static std::string describe(const MenuItemSpriteFrame* item)
    {
        const Color3B& c = item->getColor();
        char text[64];
        std::snprintf(text, sizeof text, "scale %.3f colour %d %d %d", item->getScaleX(), c.r, c.g, c.b);
        return text;
    }

    std::vector<std::string> presses; // outlives the harness, whose teardown cancels touches still down
    engine::testing::LogCapture logs;
    engine::testing::Harness harness;
    engine::Scene* scene = nullptr;
    Vec2 centre;
};

// One way of creating an item and what to expect of it. The form is printed when a check fails;
// tinted means gray selected and disabled pictures instead of white ones.
struct FactoryCase {
    const char* form;
    std::function<MenuItemSpriteFrame*(const engine::MenuCallback&)> make;
    bool tinted;
    bool disabledPicture;
    bool callsBack;
};

// Stands in for an object with a member-function callback. It forwards the press to whatever
// function the current case has stored, so the target forms can be counted like the callback
// forms.
struct Receiver {
    std::function<void()> onPress;
    void pressed(engine::Ref*) { onPress(); }
};

TEST_F(MenuItemSpriteFrameTest, TheFactoriesMakeTheirPicturesAndCallbacks)
{
    Receiver receiver;
    const FactoryCase cases[] = {
        {"two names and a callback",
         [](const engine::MenuCallback& cb) { return MenuItemSpriteFrame::create("btn.png", "btn_on.png", cb); },
         true, false, true},
        {"three names and a callback",
         [](const engine::MenuCallback& cb) {
             return MenuItemSpriteFrame::create("btn.png", "btn_on.png", "btn_off.png", cb);
         },
         true, true, true},
        {"three names",
         [](const engine::MenuCallback&) { return MenuItemSpriteFrame::create("btn.png", "btn_on.png", "btn_off.png"); },
         true, true, false},
        {"two names and a target",
         [&receiver](const engine::MenuCallback& cb) {
             // The callback is captured by value because the reference is to a temporary that ends
             // with the call to make, while the item is activated later.
             receiver.onPress = [cb] { cb(nullptr); };
             return MenuItemSpriteFrame::create("btn.png", "btn_on.png", &receiver, &Receiver::pressed);
         },
         false, false, true},
        {"three names and a target",
         [&receiver](const engine::MenuCallback& cb) {
             receiver.onPress = [cb] { cb(nullptr); };
             return MenuItemSpriteFrame::create("btn.png", "btn_on.png", "btn_off.png", &receiver, &Receiver::pressed);
         },
         false, true, true},
    };
    for (const FactoryCase& c : cases) {
        int calls = 0;
        MenuItemSpriteFrame* item = c.make([&calls](engine::Ref*) { ++calls; });
        ASSERT_NE(item, nullptr) << c.form;
        ASSERT_NE(item->getNormalImage(), nullptr) << c.form;
        ASSERT_NE(item->getSelectedImage(), nullptr) << c.form;
        EXPECT_EQ(item->getNormalImage()->getColor(), Color3B::WHITE) << c.form;
        EXPECT_EQ(item->getSelectedImage()->getColor(), c.tinted ? Color3B::GRAY : Color3B::WHITE) << c.form;
        EXPECT_EQ(item->getDisabledImage() != nullptr, c.disabledPicture) << c.form;
        if (c.disabledPicture) {
            EXPECT_EQ(item->getDisabledImage()->getColor(), c.tinted ? Color3B::GRAY : Color3B::WHITE) << c.form;
        }
        EXPECT_EQ(item->getContentSize(), engine::Size(100, 40)) << c.form;
        // Without the setters a press has neutral values to work with: ratio 1 and white.
        EXPECT_EQ(item->getSelectedScaleRatio(), 1.0f) << c.form;
        EXPECT_EQ(item->getSelectedColor(), Color3B::WHITE) << c.form;
        // Activating directly needs no menu or touch. The form without a callback must also
        // survive it and leave the count at 0.
        item->activate();
        EXPECT_EQ(calls, c.callsBack ? 1 : 0) << c.form;
    }
}

TEST_F(MenuItemSpriteFrameTest, AnEmptyOrUnknownFrameNameLeavesThatStateWithoutAPicture)
{
    // An empty name means that no picture is wanted and passes silently. Only the unknown name is
    // logged, so exactly one line is expected.
    MenuItemSpriteFrame* item = MenuItemSpriteFrame::create("btn.png", "", "missing.png", nullptr);
    EXPECT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(logs.lines(), std::vector<std::string>{"Sprite: no sprite frame 'missing.png'"});
}

TEST_F(MenuItemSpriteFrameTest, APressScalesAndTintsAndTheReleaseGivesBothBack)
{
    MenuItemSpriteFrame* item = placeButton();
    harness.touchDown(centre);
    EXPECT_EQ(describe(item), "scale 0.500 colour 166 166 166") << "the tint is at once";
    // Six harness frames make up the 0.1 s of the scaling, which ends at 0.5 * 1.2 = 0.6.
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.600 colour 166 166 166") << "the scale takes 0.1 s";

    // Sliding off: the colour comes back at once, the scale over 0.1 s.
    harness.touchMove(centre + Vec2(0, 100));
    EXPECT_EQ(describe(item), "scale 0.600 colour 200 120 40");
    // Three of six frames is halfway back from 0.6 to 0.5, hence 0.55.
    harness.step(3);
    EXPECT_EQ(describe(item), "scale 0.550 colour 200 120 40");
    harness.step(3);
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40");

    // Sliding back on presses it again; lifting puts everything back at once, before the callback runs.
    harness.touchMove(centre);
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.600 colour 166 166 166");
    harness.touchUp(centre);
    EXPECT_EQ(presses, std::vector<std::string>{"scale 0.500 colour 200 120 40"});
    // The scaling action must be gone as well. If one were left running, the ten further steps
    // below would move the scale again.
    EXPECT_EQ(item->getActionByTag(MenuItemSpriteFrame::PRESS_ACTION_TAG), nullptr);
    harness.step(10);
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40");
}

// The second press comes while the item is still shrinking, at scale 0.55. If it took that as the
// item's own scale, it would grow to 0.55 * 1.2 = 0.66 and come back to 0.55; the expected 0.6 and
// 0.5 show that the first value is kept.
TEST_F(MenuItemSpriteFrameTest, ASecondPressDuringTheReleaseKeepsWhatTheFirstRemembered)
{
    MenuItemSpriteFrame* item = placeButton();
    harness.touchDown(centre);
    harness.step(6);
    harness.touchMove(centre + Vec2(0, 100));
    harness.step(3);
    ASSERT_EQ(describe(item), "scale 0.550 colour 200 120 40");
    ASSERT_NE(item->getActionByTag(MenuItemSpriteFrame::PRESS_ACTION_TAG), nullptr);

    harness.touchMove(centre);
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.600 colour 166 166 166") << "pressed from the first press's scale";
    harness.touchMove(centre + Vec2(0, 100));
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40") << "released to it";
    // Lifting outside the item ends the touch without a callback.
    harness.touchUp(centre + Vec2(0, 100));
    EXPECT_TRUE(presses.empty());
}

TEST_F(MenuItemSpriteFrameTest, ADisabledItemNeitherChangesNorCallsBack)
{
    MenuItemSpriteFrame* item = placeButton();
    item->setEnabled(false);
    harness.touchDown(centre);
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40");
    harness.touchUp(centre);

    // Even when a menu calls it directly.
    item->selected();
    harness.step(6);
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40");
    EXPECT_EQ(item->getActionByTag(MenuItemSpriteFrame::PRESS_ACTION_TAG), nullptr);
    // No press was accepted, so there is nothing remembered to restore; the release must leave
    // scale and colour as they are.
    item->unselected();
    item->activate();
    EXPECT_EQ(describe(item), "scale 0.500 colour 200 120 40");
    EXPECT_TRUE(presses.empty());
}

} // namespace
