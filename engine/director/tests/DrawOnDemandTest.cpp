/*
 * Checks that a frame is drawn when its picture changes or something asks for it, and skipped
 * otherwise. The tests change a small scene, step the harness and compare a string of drawn and
 * skipped frames, where "10" means that the change was drawn once and the scene was still again.
 * Pixel reads then show that a skipped frame leaves the earlier picture in place. The harness
 * draws without a window, so each fixture test first asserts that it has a renderer.
 */
#include "engine/actions/MoveBy.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::colorNear;

// A node that draws through a custom command, whose drawing the renderer cannot compare from frame to frame.
class CommandNode : public Node {
public:
    static CommandNode* create() { return createAutoreleased<CommandNode>(); }

    void draw(Renderer* renderer, const AffineTransform&, std::uint32_t) override
    {
        // The command is given a drawing order but no drawing function: its presence among the
        // frame's commands is what the test needs.
        _command.init(getGlobalZOrder());
        renderer->addCommand(&_command);
    }

private:
    // A member rather than a local of draw(), because the renderer is handed its address and the
    // command must still exist when the frame is carried out.
    CustomCommand _command;
};

class DrawOnDemandTest : public ::testing::Test {
protected:
    // Static, since the constructor calls it to build the harness before the other members are
    // set.
    static testing::Harness::Options drawing()
    {
        testing::Harness::Options options;
        options.drawing = true;
        return options;
    }

    // The harness is built first, so the scene and layer are made with its director in place. The
    // layer covers x 0 to 100 and y 0 to 50, which the pixel checks below rely on.
    DrawOnDemandTest() : harness(drawing())
    {
        scene = Scene::create();
        layer = LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
        scene->addChild(layer);
    }

    /// Which of the next `frames` frames were drawn, as a string of 1 (drawn) and 0.
    std::string stepAndJournal(int frames)
    {
        std::string drawn;
        for (int i = 0; i < frames; ++i) {
            harness.step();
            // The flag describes just the latest frame, so it has to be read after every single
            // step.
            drawn += harness.director()->isFrameDrawn() ? '1' : '0';
        }
        return drawn;
    }

    testing::Harness harness;
    Scene* scene = nullptr;
    LayerColor* layer = nullptr;
};

TEST_F(DrawOnDemandTest, AStillSceneIsDrawnOnceAndItsPictureStays)
{
    ASSERT_NE(harness.renderer(), nullptr);
    harness.runScene(scene);
    EXPECT_TRUE(harness.director()->isFrameDrawn());
    EXPECT_EQ(stepAndJournal(10), "0000000000");
    // runScene() already ran the one drawn frame; with the 10 still ones the total is 11.
    EXPECT_EQ(harness.director()->getDrawnFrames(), 1u);
    EXPECT_EQ(harness.director()->getTotalFrames(), 11u);
    EXPECT_TRUE(colorNear(harness.pixelAt({50, 25}), Color4B(255, 0, 0, 255)));
    // x 150 lies to the right of the 100 wide layer, so the background shows.
    EXPECT_TRUE(colorNear(harness.pixelAt({150, 25}), Color4B(0, 0, 0, 255)));
}

TEST_F(DrawOnDemandTest, ATapThatChangesAPictureIsDrawnOnTheNextFrameOnly)
{
    ASSERT_NE(harness.renderer(), nullptr);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
        layer->setColor(Color3B(0, 255, 0));
        return true;
    };
    harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    harness.runScene(scene);
    harness.step();
    harness.tap({50, 25});
    EXPECT_EQ(stepAndJournal(3), "100");
    EXPECT_TRUE(colorNear(harness.pixelAt({50, 25}), Color4B(0, 255, 0, 255)));
}

TEST_F(DrawOnDemandTest, ARunningActionIsDrawnEveryFrameUntilItEnds)
{
    ASSERT_NE(harness.renderer(), nullptr);
    harness.runScene(scene);
    layer->runAction(MoveBy::create(0.5f, Vec2(60, 0))); // 30 frames
    // At 60 frames a second, 0.5 s is 30 frames, and each of them moves the layer. The frames
    // after the action's end show the same picture and are skipped.
    EXPECT_EQ(stepAndJournal(33), std::string(30, '1') + "000");
    // After moving by 60 the layer spans x 60 to 160, so 155 is newly covered and 55 is uncovered.
    // Both together rule out a stale last frame.
    EXPECT_TRUE(colorNear(harness.pixelAt({155, 25}), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(harness.pixelAt({55, 25}), Color4B(0, 0, 0, 255)));
}

TEST_F(DrawOnDemandTest, ALabelSetToItsOwnTextDrawsNothingAndANewTextIsDrawn)
{
    ASSERT_NE(harness.renderer(), nullptr);
    Label* label = Label::createWithSystemFont("12", "", 20);
    label->setPosition(160, 240);
    scene->addChild(label);
    harness.runScene(scene);
    // runScene() has drawn "12" already, so setting the same text must not count as a change.
    label->setString("12");
    EXPECT_EQ(stepAndJournal(1), "0");
    // The new text's texture may take the old one's GL name; it is still a new picture.
    label->setString("13");
    EXPECT_EQ(stepAndJournal(2), "10");
}

TEST_F(DrawOnDemandTest, ChangesThatShowAreDrawnAndThoseThatDoNotAreNot)
{
    ASSERT_NE(harness.renderer(), nullptr);
    LayerColor* hidden = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
    hidden->setVisible(false);
    scene->addChild(hidden);
    harness.runScene(scene);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The cases run in order on one scene and build on each other: the node is moved while hidden,
    // then shown, reordered and removed. Reordering counts as a change even though the two layers
    // do not overlap and the pixels stay the same.
    const Case cases[] = {
        {"a hidden node moved", [&] { hidden->setPosition(200, 200); }, false},
        {"a node set to where it is", [&] { layer->setPosition(layer->getPosition()); }, false},
        {"a node moved", [&] { layer->setPosition(5, 5); }, true},
        {"a node scaled", [&] { layer->setScale(0.5f); }, true},
        {"a node faded", [&] { layer->setOpacity(128); }, true},
        {"a node shown", [&] { hidden->setVisible(true); }, true},
        {"a node reordered", [&] { hidden->setLocalZOrder(-1); }, true},
        {"a node added", [&] { scene->addChild(LayerColor::create(Color4B(9, 9, 9, 255), 20, 20)); }, true},
        {"a node removed", [&] { hidden->removeFromParent(); }, true},
        {"a scene replaced", [&] { harness.director()->replaceScene(Scene::create()); }, true},
    };
    for (const Case& c : cases) {
        c.change();
        // The second frame matters as much as the first: it proves that a change is drawn once and
        // does not keep the scene drawing.
        EXPECT_EQ(stepAndJournal(2), c.drawn ? "10" : "00") << c.what;
    }
}

TEST_F(DrawOnDemandTest, CapturesCustomCommandsAndTheSwitchesDrawAnUnchangedFrame)
{
    ASSERT_NE(harness.renderer(), nullptr);
    harness.runScene(scene);
    harness.step();

    bool captured = false;
    harness.director()->captureScreen([&](bool succeeded, const std::string&) { captured = succeeded; }, "still.png");
    // The waiting capture forces the first frame to be drawn, and its callback runs within that
    // frame, so the second has no reason left.
    EXPECT_EQ(stepAndJournal(2), "10");
    EXPECT_TRUE(captured);
    EXPECT_TRUE(std::filesystem::exists(harness.writablePath() + "still.png"));

    // A window that was exposed or resized asks for one frame.
    harness.director()->drawNextFrame();
    EXPECT_EQ(stepAndJournal(2), "10");

    harness.director()->setDrawEveryFrame(true);
    EXPECT_EQ(stepAndJournal(3), "111");
    harness.director()->setDrawEveryFrame(false);
    // The last forced frame showed this same picture, so drawing stops at once when the switch
    // goes off.
    EXPECT_EQ(stepAndJournal(2), "00");

    CommandNode* command = CommandNode::create();
    scene->addChild(command);
    EXPECT_EQ(stepAndJournal(3), "111");
    command->removeFromParent();
    // Taking the node away changes the frame once more; after that the remaining commands can be
    // compared again and the scene is still.
    EXPECT_EQ(stepAndJournal(2), "10");
}

TEST_F(DrawOnDemandTest, AStillClippedViewIsDrawnOnceAndStaysClipped)
{
    ASSERT_NE(harness.renderer(), nullptr);
    Layout* view = Layout::create();
    view->setClippingEnabled(true);
    view->setContentSize(Size(50, 50));
    view->setPosition(200, 200);
    view->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    scene->addChild(view);
    harness.runScene(scene);
    EXPECT_EQ(stepAndJournal(3), "000");
    EXPECT_TRUE(colorNear(harness.pixelAt({225, 225}), Color4B(0, 0, 255, 255)));
    // The blue child reaches from 200 to 300, but the view clips it at 250. The point at 275 is
    // therefore inside the child and outside the clip.
    EXPECT_TRUE(colorNear(harness.pixelAt({275, 275}), Color4B(0, 0, 0, 255)));
    // Widens the clip to 280 without touching the child, so the point at 275 turns blue through
    // the clip alone.
    view->setContentSize(Size(80, 80));
    EXPECT_EQ(stepAndJournal(2), "10");
    EXPECT_TRUE(colorNear(harness.pixelAt({275, 275}), Color4B(0, 0, 255, 255)));
}

// Uses a harness with default options, which has no renderer: the loop still counts frames and
// visits the scene. One frame from runScene() and 3 steps make 4.
TEST(DrawOnDemandWithoutRendererTest, FramesRunButNoneIsDrawn)
{
    testing::Harness harness;
    harness.runScene(Scene::create());
    harness.step(3);
    EXPECT_EQ(harness.director()->getTotalFrames(), 4u);
    EXPECT_EQ(harness.director()->getDrawnFrames(), 0u);
    EXPECT_FALSE(harness.director()->isFrameDrawn());
}

} // namespace
} // namespace engine
