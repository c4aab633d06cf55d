/*
 * Checks a button's pictures and touch events by sending simulated touches through a running
 * scene. The button's handler and a recorder behind it write to one journal, so comparing the
 * journal shows both the order of events and whether a touch was taken or fell through as
 * "behind". Visible pictures are compared as a string. Most tests use the fixture's button, which
 * covers x from 70 to 130 and y from 80 to 120.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layer.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::Color3B;
using engine::Layer;
using engine::Node;
using engine::Ref;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

using Journal = std::vector<std::string>;

const char* name(Widget::TouchEventType type)
{
    switch (type) {
    case Widget::TouchEventType::Began: return "began";
    case Widget::TouchEventType::Moved: return "moved";
    case Widget::TouchEventType::Ended: return "ended";
    case Widget::TouchEventType::Cancelled: return "cancelled";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new event type is not handled.
    return "?";
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::addTestFrame("normal.png", Size(60, 40));
        engine::testing::addTestFrame("pressed.png", Size(60, 40));
        engine::testing::addTestFrame("lock.png", Size(60, 40));
        scene = Scene::create();
        harness.runScene(scene);
        // Adds "behind" to the journal for a touch that no button took.
        engine::testing::recordTouchesBehind(scene, journal);
    }

    /// A button at (100, 100) that journals its touch events.
    Button* button()
    {
        Button* b = Button::create("normal.png", "pressed.png", "lock.png");
        b->setPosition(100, 100);
        b->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { journal.push_back(name(type)); });
        scene->addChild(b);
        return b;
    }

    /// Which pictures of `b` are visible.
    static std::string shown(Button* b)
    {
        // Each name carries a trailing space, which the expected strings must include. All three
        // pictures must exist, so tests with missing ones look at the pictures directly.
        std::string s;
        if (b->getNormalPicture()->isVisible()) s += "normal ";
        if (b->getPressedPicture()->isVisible()) s += "pressed ";
        if (b->getDisabledPicture()->isVisible()) s += "disabled ";
        return s;
    }

    Journal journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    Scene* scene = nullptr;
};

TEST_F(ButtonTest, PicturesComeFromTheFrameCacheAndSetTheSize)
{
    Button* b = button();
    EXPECT_EQ(b->getContentSize(), Size(60, 40));
    EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(b->getNormalPicture()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("normal.png"));
    // The middle of the 60 by 40 button, in the button's own coordinates.
    EXPECT_EQ(b->getNormalPicture()->getPosition(), Vec2(30, 20));
    EXPECT_EQ(shown(b), "normal ");
}

TEST_F(ButtonTest, MissingFrameLeavesTheStateWithoutAPicture)
{
    engine::testing::LogCapture log;
    // An empty name and an unknown one both leave the state without a picture; the log check
    // covers the unknown name.
    Button* b = Button::create("normal.png", "", "no such frame.png");
    EXPECT_NE(b->getNormalPicture(), nullptr);
    EXPECT_EQ(b->getPressedPicture(), nullptr);
    EXPECT_EQ(b->getDisabledPicture(), nullptr);
    EXPECT_TRUE(log.contains("no such frame.png"));
    // With no disabled picture to switch to, the normal one has to stay visible.
    b->setBright(false);
    EXPECT_TRUE(b->getNormalPicture()->isVisible());
}

TEST_F(ButtonTest, PressShowsThePressedPictureAndReleaseOnTheButtonEnds)
{
    Button* b = button();
    harness.touchDown({100, 100});
    EXPECT_EQ(shown(b), "pressed ");
    // (110, 105) is still on the button, so the release counts as Ended.
    harness.touchMove({110, 105});
    harness.touchUp({110, 105});
    EXPECT_EQ(shown(b), "normal ");
    EXPECT_EQ(journal, (Journal{"began", "moved", "ended"}));
}

TEST_F(ButtonTest, LiftingAfterLeavingTheButtonCancels)
{
    Button* b = button();
    harness.touchDown({100, 100});
    // x = 200 is well past the button's right edge at 130, so the highlight goes while the touch
    // still belongs to the button.
    harness.touchMove({200, 100});
    EXPECT_EQ(shown(b), "normal ");
    harness.touchUp({200, 100});
    EXPECT_EQ(journal, (Journal{"began", "moved", "cancelled"}));

    journal.clear();
    // The one-step drag gives began, moved and cancelled. The second touch leaves as well but
    // comes back to (101, 101) before lifting, so it ends instead of being cancelled.
    harness.drag({100, 100}, {200, 100}, 1);
    harness.touchDown({100, 100});
    harness.touchMove({200, 100});
    harness.touchMove({101, 101});
    harness.touchUp({101, 101});
    EXPECT_EQ(journal, (Journal{"began", "moved", "cancelled", "began", "moved", "moved", "ended"}));
}

TEST_F(ButtonTest, DisabledButtonTakesNoTouch)
{
    Button* b = button();
    b->setEnabled(false);
    harness.tap({100, 100});
    EXPECT_EQ(journal, (Journal{"behind"}));
    // Disabling alone stops touches but keeps the normal look; the disabled picture follows the
    // bright state, as the next test shows.
    EXPECT_EQ(shown(b), "normal ");
}

TEST_F(ButtonTest, NotBrightShowsTheDisabledPicture)
{
    Button* b = button();
    b->setEnabled(false);
    b->setBright(false);
    EXPECT_EQ(shown(b), "disabled ");
    // The button is still disabled here, so only brightness can have brought the normal picture
    // back.
    b->setBright(true);
    EXPECT_EQ(shown(b), "normal ");
}

TEST_F(ButtonTest, DisablingInTheEndedHandlerStopsASecondTap)
{
    Button* b = button();
    b->addTouchEventListener([&](Ref* sender, Widget::TouchEventType type) {
        journal.push_back(name(type));
        // Disabling inside the report comes too late to change the first tap's result, but the
        // second tap is refused and reaches the recorder behind.
        if (type == Widget::TouchEventType::Ended) static_cast<Button*>(sender)->setEnabled(false);
    });
    harness.tap({100, 100});
    harness.tap({100, 100});
    EXPECT_EQ(journal, (Journal{"began", "ended", "behind"}));
}

TEST_F(ButtonTest, ColourTintsTheWholeButtonAndThePressedPictureCanBeTintedAlone)
{
    Button* b = button();
    Node* mark = Node::create();
    // The first 9 is the drawing order and the second the tag that finds the child again.
    b->addChild(mark, 9, 9);
    EXPECT_EQ(b->getChildByTag(9), mark);

    b->setColor(Color3B::GRAY);
    EXPECT_EQ(b->getNormalPicture()->getDisplayedColor(), Color3B::GRAY);
    EXPECT_EQ(mark->getDisplayedColor(), Color3B::GRAY);
    // Back to white, so that the checks below see only the pressed picture's own tint.
    b->setColor(Color3B::WHITE);

    b->getPressedPicture()->setColor(Color3B::GRAY);
    EXPECT_EQ(b->getPressedPicture()->getDisplayedColor(), Color3B::GRAY);
    EXPECT_EQ(b->getNormalPicture()->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(ButtonTest, HandlerThatRemovesTheButtonsAncestorIsSafe)
{
    auto* holder = Layer::create();
    Button* b = Button::create("normal.png");
    b->setPosition(100, 100);
    // Removes the button's parent while the button is still reporting Ended. `holder` is captured
    // by value and the rest by reference, which works because the taps happen before the test
    // returns.
    b->addTouchEventListener([&, holder](Ref*, Widget::TouchEventType type) {
        journal.push_back(name(type));
        if (type == Widget::TouchEventType::Ended) holder->removeFromParent();
    });
    holder->addChild(b);
    scene->addChild(holder);
    harness.tap({100, 100});
    // Lets a frame pass after the removal; the second tap then finds no button and reaches the
    // recorder.
    harness.step();
    harness.tap({100, 100});
    EXPECT_EQ(journal, (Journal{"began", "ended", "behind"}));
}

TEST_F(ButtonTest, LeavingTheStageDuringAPressDropsIt)
{
    Button* b = button();
    // Keeps the button alive between leaving the scene and being added again; the scene holds it
    // by the time of the release below.
    b->retain();
    harness.touchDown({100, 100});
    // Without cleanup the button keeps its touch listener, which the later tap needs.
    b->removeFromParentAndCleanup(false);
    EXPECT_FALSE(b->isHighlighted());
    scene->addChild(b);
    b->release();
    // Lifting the finger of the dropped press adds nothing, neither ended nor cancelled, although
    // the button is back on stage. The second "began" and the "ended" come from the tap that
    // follows.
    harness.touchUp({100, 100});
    harness.tap({100, 100});
    EXPECT_EQ(journal, (Journal{"began", "began", "ended"}));
}

} // namespace
