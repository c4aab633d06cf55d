/*
 * Runs simulated touches against a ScrollView in a live scene and checks where its container ends
 * up and which events its buttons report. SetUp builds the same view for each test: the container
 * starts at y -700 (300 - 1000), showing the top of the content, and y 0 shows the bottom. Buttons
 * from cell() and the listener behind the widgets write to one journal, so its order tells who
 * received a touch. Expected offsets come from ScrollDefaults where a bounce or a press threshold
 * is involved.
 */
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollDefaults.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Button;
using engine::Node;
using engine::Ref;
using engine::Scene;
using engine::ScrollDefaults;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

using Journal = std::vector<std::string>;

/// A 320 x 300 view centred in the 320 x 568 window (window y 134 to 434) on a 320 x 1000 container.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before any cell(), which looks the frame up by this name. Its height of 40 is
        // why a cell centred 20 below the container's top fits exactly.
        engine::testing::addTestFrame("cell.png", Size(100, 40));
        scene = Scene::create();
        harness.runScene(scene);
        engine::testing::recordTouchesBehind(scene, journal);

        view = ScrollView::create();
        view->setContentSize(Size(320, 300));
        view->setAnchorPoint(Vec2(0.5f, 0.5f));
        view->setPosition(160, 284);
        // Narrower than the view on purpose: the first test expects the width to have grown from
        // 160 to 320.
        view->setInnerContainerSize(Size(160, 1000));
        scene->addChild(view);
    }

    /// A journalling button at `y` in container coordinates, centred across the view.
    Button* cell(float y)
    {
        // At the starting offset a container y shows at window y 134 - 700 + y, so 850 lands on
        // 284 and 1016 on 450.
        Button* b = Button::create("cell.png");
        b->setPosition(160, y);
        b->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
            // Indexed by the enum's numeric value, so the names must stay in the order of
            // TouchEventType.
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            journal.push_back(names[static_cast<int>(type)]);
        });
        view->addChild(b);
        return b;
    }
    float containerY() const { return view->getInnerContainer()->getPositionY(); }

    Journal journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, StartsVerticalAtTheTopOfAWidenedContainer)
{
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::Vertical);
    EXPECT_EQ(view->getInnerContainerSize(), Size(320, 1000));
    // The container's top edge meets the view's top edge, though nothing has scrolled it there.
    EXPECT_EQ(containerY(), 300 - 1000);

    // Each axis takes the larger of the asked size and the view's 320 x 300, independently of the
    // other: 400 x 100 keeps its width and grows only in height.
    const std::vector<std::pair<Size, Size>> cases = {
        {Size(160, 1000), Size(320, 1000)},
        {Size(400, 100), Size(400, 300)},
        {Size(100, 100), Size(320, 300)},
    };
    for (const auto& [asked, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << asked.width << " x " << asked.height);
        view->setInnerContainerSize(asked);
        EXPECT_EQ(view->getInnerContainerSize(), expected);
        EXPECT_EQ(containerY(), 300 - expected.height);
    }
}

TEST_F(ScrollViewTest, ViewSizeSetAfterTheContainerWidensItToo)
{
    ScrollView* other = ScrollView::create();
    // Asked before the view has its size, so the minimum has to be applied again when
    // setContentSize runs.
    other->setInnerContainerSize(Size(100, 100));
    other->setContentSize(Size(320, 300));
    EXPECT_EQ(other->getInnerContainerSize(), Size(320, 300));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerInItsCoordinates)
{
    Button* top = cell(1000 - 20);
    EXPECT_EQ(top->getParent(), view->getInnerContainer());
    // The top cell shows at the top of the view: window y 434 - 20.
    EXPECT_EQ(top->convertToWorldSpace(top->getAnchorPointInPoints()), Vec2(160, 414));
}

TEST_F(ScrollViewTest, DragScrollsTheContent)
{
    // The finger rises 50 in 5 moves and the container follows one to one, from -700 to -650.
    harness.drag({160, 200}, {160, 250}, 5);
    EXPECT_FLOAT_EQ(containerY(), -700 + 50);
    // A further second of frames must change nothing: inside its bounds the content neither glides
    // on nor springs back.
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(containerY(), -700 + 50);
    // Without a "behind" entry, the view itself claimed the touch.
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScrollViewTest, DragPastAnEndIsBoundedAndSpringsBack)
{
    const float bounce = ScrollDefaults::BOUNCE_FRACTION * 300;
    // The finger goes down 280 with the content already at its top end. Unbounded, the container
    // would reach -980.
    harness.drag({160, 420}, {160, 140}, 4);
    EXPECT_FLOAT_EQ(containerY(), -700 - bounce);
    // The spring-back is counted in frames of 1/60 second: one frame early it is still short of
    // the end, and the last frame lands on it.
    const int frames = static_cast<int>(std::lround(ScrollDefaults::BOUNCE_BACK_SECONDS * 60));
    harness.step(frames - 1);
    EXPECT_LT(containerY(), -700);
    harness.step();
    EXPECT_FLOAT_EQ(containerY(), -700);

    // Each drag moves 290, and the whole way is 700. Two drags stop at -120, so the third is
    // needed to push past the bottom end at 0.
    harness.drag({160, 140}, {160, 430}, 4);
    harness.drag({160, 140}, {160, 430}, 4);
    harness.drag({160, 140}, {160, 430}, 4);
    EXPECT_FLOAT_EQ(containerY(), 0 + bounce);
    harness.stepSeconds(ScrollDefaults::BOUNCE_BACK_SECONDS);
    EXPECT_FLOAT_EQ(containerY(), 0);
}

TEST_F(ScrollViewTest, DragThatBeginsOnAButtonCancelsItPastTheThreshold)
{
    Button* b = cell(850); // window y 284
    harness.touchDown({160, 284});
    // One unit short of the threshold, the button keeps its press and the content stays still.
    harness.touchMove({160, 284 + ScrollDefaults::CANCEL_PRESS_DISTANCE - 1});
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_FLOAT_EQ(containerY(), -700);

    // 20 from where the press began, so past the threshold: the view takes the touch over from the
    // button.
    harness.touchMove({160, 304});
    EXPECT_FALSE(b->isHighlighted());
    harness.touchMove({160, 324});
    harness.touchUp({160, 324});
    // The single "moved" is the one below the threshold. After "cancelled" the button hears
    // neither the later move nor the release.
    EXPECT_EQ(journal, (Journal{"began", "moved", "cancelled"}));
    // Only the movement after the press gave way scrolls: 304 - 291 and 324 - 304.
    EXPECT_FLOAT_EQ(containerY(), -700 + (304 - (284 + ScrollDefaults::CANCEL_PRESS_DISTANCE - 1)) + 20);
}

TEST_F(ScrollViewTest, TapOnAButtonStillPresses)
{
    cell(850);
    harness.tap({160, 284});
    EXPECT_EQ(journal, (Journal{"began", "ended"}));
}

TEST_F(ScrollViewTest, ButtonOutsideTheClippedViewTakesNoTouch)
{
    Button* outside = cell(1016); // window y 450, above the view
    // The cell covers window y 430 to 470, so this point hits the button but lies above the view's
    // edge at 434. The touch falls through to the listener behind.
    harness.tap({160, 450});
    EXPECT_EQ(journal, (Journal{"behind"}));

    journal.clear();
    // The same tap now reaches the button, so it was the clipping that kept the touch away.
    view->setClippingEnabled(false);
    harness.tap({160, 450});
    EXPECT_EQ(journal, (Journal{"began", "ended"}));
    EXPECT_FALSE(outside->isHighlighted());
}

} // namespace
