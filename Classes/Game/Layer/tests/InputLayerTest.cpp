/*
 * Drives an input layer with simulated touches and checks which delegate calls come out, in which
 * order and with which numbers. Touches take two routes: through the harness as single-finger
 * input, or straight into the layer's list handlers for several fingers. Both end in a recording
 * delegate that turns calls into strings, and a test drains that journal with `take` to compare
 * just the calls made since the last drain. The layer remembers its status and last move position
 * from one touch to the next, so the order of steps within a test decides the expected values. A
 * last test covers the marker node on its own.
 */
#include "Game/Layer/InputLayer.h"
#include "Game/Layer/TouchDelegate.h"
#include "Game/Layer/TouchPoint.h"

#include "engine/base/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Calls = std::vector<std::string>;

// Streams the floats in default notation, so whole numbers carry no decimals: Vec2(200, 100)
// becomes "(200, 100)". The expected strings in the tests rely on this format.
std::string text(const Vec2& p)
{
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// Falls through to "?" for a value outside the three enumerators, so a bad status shows up in the
// journal as a mismatch.
const char* text(InputLayer::TouchStatus status)
{
    switch (status) {
    case InputLayer::TouchStatusNone: return "None";
    case InputLayer::TouchStatusLeft: return "Left";
    case InputLayer::TouchStatusRight: return "Right";
    }
    return "?";
}

/// Journals every call it receives, in order.
class RecordingDelegate : public TouchDelegate {
public:
    void setTouchStatus(InputLayer::TouchStatus s) override
    {
        calls.push_back(std::string("setTouchStatus ") + text(s));
    }
    void changeTouchStatus(InputLayer::TouchStatus s) override
    {
        calls.push_back(std::string("changeTouchStatus ") + text(s));
    }
    void changeTouchMoved(Vec2 m) override { calls.push_back("changeTouchMoved " + text(m)); }
    void touchBegan(Vec2 p) override { calls.push_back("touchBegan " + text(p)); }
    void touchMoved(Vec2 p) override { calls.push_back("touchMoved " + text(p)); }
    void touchEnded(Vec2 p) override { calls.push_back("touchEnded " + text(p)); }
    // The four list handlers journal finger ids only and ignore the event, which is why the tests
    // can pass nullptr for it.
    void touchesBegan(const std::vector<engine::Touch*>& t, engine::Event*) override { record("touchesBegan", t); }
    void touchesMoved(const std::vector<engine::Touch*>& t, engine::Event*) override { record("touchesMoved", t); }
    void touchesEnded(const std::vector<engine::Touch*>& t, engine::Event*) override { record("touchesEnded", t); }
    void touchesCancelled(const std::vector<engine::Touch*>& t, engine::Event*) override
    {
        record("touchesCancelled", t);
    }

    /// The calls since the previous `take`.
    Calls take()
    {
        Calls taken;
        // Swapping with an empty list hands over the journal and clears it in one step, so no call
        // is ever reported by two takes.
        taken.swap(calls);
        return taken;
    }

private:
    // Appends the ids in list order, so fingers 0 and 1 going down together are journalled as
    // "touchesBegan 0 1".
    void record(const char* name, const std::vector<engine::Touch*>& touches)
    {
        std::string line = name;
        for (const engine::Touch* touch : touches) line += " " + std::to_string(touch->getID());
        calls.push_back(line);
    }

    Calls calls;
};

/// An input layer in a running scene of the harness's 320 x 568 window, reporting to `recorder`.
class InputLayerTest : public ::testing::Test {
protected:
    InputLayerTest()
    {
        harness.runScene(scene);
        // Made after the first frame, which drains the autorelease pool.
        layer = InputLayer::create();
        scene->addChild(layer);
        // Connected last, so the recorder sees nothing of the setup and each test starts with an
        // empty journal.
        layer->setTouchDelegate(&recorder);
    }

    /// Touches for the all-at-once handlers, which the engine never sends to a one-at-a-time layer.
    static std::vector<engine::Touch*> fingers(std::initializer_list<std::pair<int, Vec2>> touches)
    {
        std::vector<engine::Touch*> list;
        for (const auto& [id, at] : touches) list.push_back(engine::Touch::create(id, at));
        return list;
    }

    // Members are destroyed in reverse order, so the recorder, declared before the harness, is
    // still alive while the harness shuts down. The layer's pointer to it must not outlast it.
    RecordingDelegate recorder;
    engine::testing::LogCapture log;
    engine::testing::Harness harness;
    // Initialised after the harness, again by declaration order; moving it above the harness would
    // create a scene before the harness exists.
    engine::Scene* scene = engine::Scene::create();
    InputLayer* layer = nullptr;
};

TEST_F(InputLayerTest, StartsWithNoFingerAndNoDelegate)
{
    InputLayer* fresh = InputLayer::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTouchStatus(), InputLayer::TouchStatusNone);
    EXPECT_EQ(fresh->getTouchDelegate(), nullptr);
    EXPECT_TRUE(fresh->isTouchEnabled());
    EXPECT_EQ(fresh->getTouchMode(), engine::Layer::TouchMode::OneByOne);
    EXPECT_EQ(layer->getTouchDelegate(), &recorder);
}

// Covers the three ways to get null: no parent at all, a parent with nothing above it, and a node
// two levels up that is of another type.
TEST_F(InputLayerTest, GameSceneIsOnlyAPlayScenesTwoLevelsUp)
{
    EXPECT_EQ(layer->getGameScene(), nullptr); // the parent is a plain scene, with nothing above it
    engine::Node* owner = engine::Node::create();
    scene->addChild(owner);
    InputLayer* owned = InputLayer::create();
    owner->addChild(owned);
    EXPECT_EQ(owned->getGameScene(), nullptr); // two levels up is a plain scene
    EXPECT_EQ(InputLayer::create()->getGameScene(), nullptr);
}

// A down reports the position first, then the new status, then the change of status. An up follows
// the same order and ends at None.
TEST_F(InputLayerTest, FingerDownAndUpOnTheRightHalf)
{
    harness.tap({200, 100});
    EXPECT_EQ(recorder.take(), (Calls{"touchBegan (200, 100)", "setTouchStatus Right", "changeTouchStatus Right",
                                      "touchEnded (200, 100)", "setTouchStatus None", "changeTouchStatus None"}));
    EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusNone);
}

// The window is 320 wide, so the border is at 160. That value itself still belongs to the left
// half, and 160.01 is the first case on the right.
TEST_F(InputLayerTest, HalfTheWindowWidthCountsAsLeft)
{
    struct Case {
        float x;
        InputLayer::TouchStatus status;
    };
    const Case cases[] = {
        {0, InputLayer::TouchStatusLeft},
        {160, InputLayer::TouchStatusLeft},
        {160.01f, InputLayer::TouchStatusRight},
        {320, InputLayer::TouchStatusRight},
    };
    for (const Case& c : cases) {
        harness.touchDown({c.x, 300});
        EXPECT_EQ(layer->getTouchStatus(), c.status) << "x " << c.x;
        // Lifting the finger brings the status back to None, so each case is judged from the same
        // start.
        harness.touchUp({c.x, 300});
        EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusNone) << "x " << c.x;
    }
}

// setTouchStatus comes with every move, but changeTouchStatus only when the half differs from the
// one before, here at x 170. The offsets run from move to move: (170, 310) less (150, 300) is (20,
// 10), and (200, 300) less (170, 310) is (30, -10).
TEST_F(InputLayerTest, DragAcrossTheMiddleChangesTheStatusOnce)
{
    harness.touchDown({100, 300});
    harness.touchMove({150, 300});
    harness.touchMove({170, 310});
    harness.touchMove({200, 300});
    harness.touchUp({200, 300});
    EXPECT_EQ(recorder.take(),
              (Calls{"touchBegan (100, 300)", "setTouchStatus Left", "changeTouchStatus Left",
                     // The first move after init has nothing to be measured from.
                     "touchMoved (150, 300)", "setTouchStatus Left", "changeTouchMoved (0, 0)",
                     "touchMoved (170, 310)", "setTouchStatus Right", "changeTouchStatus Right",
                     "changeTouchMoved (20, 10)",
                     "touchMoved (200, 300)", "setTouchStatus Right", "changeTouchMoved (30, -10)",
                     "touchEnded (200, 300)", "setTouchStatus None", "changeTouchStatus None"}));
}

// The last move position survives the end of a touch, and a new touch going down does not replace
// it. The drag leaves it at (200, 300), so the move to (60, 50) gives 60 - 200 = -140 and 50 - 300
// = -250, not the (10, 0) travelled since the finger went down.
TEST_F(InputLayerTest, FirstMoveOfATouchIsMeasuredFromThePreviousTouchsLastMove)
{
    harness.drag({100, 100}, {200, 300}, 1);
    recorder.take();
    harness.touchDown({50, 50});
    harness.touchMove({60, 50});
    harness.touchUp({60, 50});
    const Calls calls = recorder.take();
    // Down, move and up bring three calls each, as the status stays Left during the move. The
    // offset is the last call of the move, at index 5. The assertion also keeps that index within
    // the list.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[5], "changeTouchMoved (-140, -250)");
}

// The cancel carries no position, so the one reported, (220, 100), is that of the last move. For
// the delegate a cancel looks just like a normal end.
TEST_F(InputLayerTest, CancelledTouchEndsWhereItWasLastSeen)
{
    harness.touchDown({100, 100});
    harness.touchMove({220, 100});
    recorder.take();
    harness.touchCancel();
    EXPECT_EQ(recorder.take(), (Calls{"touchEnded (220, 100)", "setTouchStatus None", "changeTouchStatus None"}));
    EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusNone);
}

// The move to (240, 100) is stored although nobody is told about it. Once the delegate is back,
// the move to (110, 120) is measured from there: 110 - 240 = -130 and 120 - 100 = 20.
TEST_F(InputLayerTest, WithoutDelegateOnlyStatusAndLastMoveChange)
{
    layer->setTouchDelegate(nullptr);
    harness.touchDown({250, 100});
    EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusRight);
    harness.touchMove({240, 100});
    harness.touchUp({240, 100});
    EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusNone);
    EXPECT_TRUE(recorder.take().empty());

    layer->setTouchDelegate(&recorder);
    harness.touchDown({100, 100});
    harness.touchMove({110, 120});
    const Calls calls = recorder.take();
    // Three calls for the down and three for the move; both positions are in the left half, so the
    // move adds no changeTouchStatus.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[5], "changeTouchMoved (-130, 20)");
    harness.touchUp({110, 120});
}

// Calls the handler directly, with two opposite corners of the window and a point outside it, as
// the answer must not depend on the position.
TEST_F(InputLayerTest, ClaimsEveryTouch)
{
    for (const Vec2& at : {Vec2(0, 0), Vec2(320, 568), Vec2(-50, 900)}) {
        engine::Touch* touch = engine::Touch::create(3, at);
        EXPECT_TRUE(layer->onTouchBegan(touch, nullptr)) << text(at);
        layer->onTouchEnded(touch, nullptr);
    }
}

// The second finger goes through a whole down, move and up on the other half without a call or a
// change of status. Once the first finger is up, the same finger id is accepted as a new touch.
TEST_F(InputLayerTest, ASecondFingerIsLeftAloneWhileTheFirstIsDown)
{
    harness.touchDown({100, 100}, 0);
    recorder.take();
    harness.touchDown({250, 300}, 1);
    harness.touchMove({260, 320}, 1);
    harness.touchUp({260, 320}, 1);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(layer->getTouchStatus(), InputLayer::TouchStatusLeft);

    harness.touchUp({100, 100}, 0);
    recorder.take();
    harness.touchDown({250, 300}, 1);
    EXPECT_EQ(recorder.take(), (Calls{"touchBegan (250, 300)", "setTouchStatus Right", "changeTouchStatus Right"}));
}

// Each list call is passed on as it came and then reduced to a single-finger call for the finger
// that went down last.
TEST_F(InputLayerTest, SeveralFingersReduceToTheNewest)
{
    layer->onTouchesBegan(fingers({{0, {50, 50}}}), nullptr);
    layer->onTouchesBegan(fingers({{7, {250, 60}}}), nullptr);
    EXPECT_EQ(recorder.take(), (Calls{"touchesBegan 0", "touchBegan (50, 50)", "setTouchStatus Left",
                                      "changeTouchStatus Left", "touchesBegan 7", "touchBegan (250, 60)",
                                      "setTouchStatus Right", "changeTouchStatus Right"}));
    EXPECT_TRUE(log.contains("InputLayer::onTouchesBegan"));
    // The log prints coordinates with six decimals, unlike the journal's short form.
    EXPECT_TRUE(log.contains("position:250.000000, 60.000000"));

    // An older finger's move only moves its marker; the newest finger is what the delegate hears.
    layer->onTouchesMoved(fingers({{0, {55, 50}}}), nullptr);
    // The reported position is still that of finger 7. The offset is (0, 0) because this is the
    // first move since the layer was made.
    EXPECT_EQ(recorder.take(), (Calls{"touchesMoved 0", "touchMoved (250, 60)", "setTouchStatus Right",
                                      "changeTouchMoved (0, 0)"}));

    // Lifting the newest finger hands over to the one left, as if it had just gone down.
    layer->onTouchesEnded(fingers({{7, {250, 60}}}), nullptr);
    // No touchEnded is sent while a finger is still down. The position (55, 50) shows that the
    // earlier move of finger 0 was kept, as it went down at (50, 50).
    EXPECT_EQ(recorder.take(),
              (Calls{"touchesEnded 7", "touchBegan (55, 50)", "setTouchStatus Left", "changeTouchStatus Left"}));

    layer->onTouchesEnded(fingers({{0, {55, 50}}}), nullptr);
    EXPECT_EQ(recorder.take(),
              (Calls{"touchesEnded 0", "touchEnded (55, 50)", "setTouchStatus None", "changeTouchStatus None"}));

    // A finger the layer does not know reaches only the delegate's list handler; a cancel reaches nobody.
    layer->onTouchesMoved(fingers({{4, {10, 10}}}), nullptr);
    layer->onTouchesCancelled(fingers({{4, {10, 10}}}), nullptr);
    EXPECT_EQ(recorder.take(), (Calls{"touchesMoved 4"}));
}

// Finger 1 was already the newest and had set the status to Right. Lifting finger 0 therefore
// repeats touchBegan and setTouchStatus for it, but leaves out changeTouchStatus because the
// status stays the same.
TEST_F(InputLayerTest, LiftingAnOlderFingerLetsTheNewestTakeOver)
{
    layer->onTouchesBegan(fingers({{0, {50, 50}}, {1, {250, 50}}}), nullptr);
    recorder.take();
    layer->onTouchesEnded(fingers({{0, {50, 50}}}), nullptr);
    EXPECT_EQ(recorder.take(), (Calls{"touchesEnded 0", "touchBegan (250, 50)", "setTouchStatus Right"}));
    layer->onTouchesEnded(fingers({{1, {250, 50}}}), nullptr);
    EXPECT_EQ(recorder.take(),
              (Calls{"touchesEnded 1", "touchEnded (250, 50)", "setTouchStatus None", "changeTouchStatus None"}));
}

// The colour index is the id modulo 5, brought into 0 to 4 for negative ids: 9 gives 4, -1 gives 4
// and -5 gives 0. INT_MAX leaves 2; INT_MIN leaves -3 in C++, and adding 5 makes that 2 as well,
// so both are green.
TEST_F(InputLayerTest, MarkersTakeTheirTouchIdsColour)
{
    struct Case {
        int id;
        engine::Color3B color;
    };
    const engine::Color3B yellow(255, 255, 0), blue(0, 0, 255), green(0, 255, 0), red(255, 0, 0),
        magenta(255, 0, 255);
    // Ids beyond the five colours (and negative ones) wrap around the table.
    const Case cases[] = {
        {0, yellow}, {1, blue},     {2, green},  {3, red},   {4, magenta},    {5, yellow},
        {9, magenta}, {-1, magenta}, {-5, yellow}, {INT_MAX, green}, {INT_MIN, green},
    };
    for (const Case& c : cases) {
        layer->onTouchesBegan(fingers({{c.id, {100, 100}}}), nullptr);
        // The marker must be the layer's only child here, because the next line takes the child at
        // index 0.
        ASSERT_EQ(layer->getChildrenCount(), 1u) << "id " << c.id;
        auto* marker = dynamic_cast<TouchPoint*>(layer->getChildren().at(0));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getTouchColor(), c.color) << "id " << c.id;
        EXPECT_EQ(marker->getTouchPos(), Vec2(100, 100));
        EXPECT_EQ(marker->getLocalZOrder(), 1);
        EXPECT_EQ(marker->getContentSize(), layer->getContentSize());
        EXPECT_EQ(marker->getAnchorPoint(), Vec2(0, 0));
        // Lifting the finger removes its marker, which the next case needs for its count of one.
        layer->onTouchesEnded(fingers({{c.id, {100, 100}}}), nullptr);
        EXPECT_EQ(layer->getChildrenCount(), 0u) << "id " << c.id;
    }
}

// The record of fingers is shared between layers, and creating one clears it for all. The first
// layer then treats finger 0 as unknown, so its move reaches the list handler and nothing else.
TEST_F(InputLayerTest, NewLayerForgetsTheFingersOfTheOthers)
{
    layer->onTouchesBegan(fingers({{0, {50, 50}}}), nullptr);
    recorder.take();
    // The result is not needed; the creation alone has the effect under test.
    InputLayer::create();
    layer->onTouchesMoved(fingers({{0, {60, 50}}}), nullptr);
    EXPECT_EQ(recorder.take(), (Calls{"touchesMoved 0"}));
}

// The marker copies its parent's size but not its anchor, which stays (0, 0) against the parent's
// 0.5. It is also not attached: getParent is null, so adding it is left to the caller.
TEST(TouchPointTest, SpansItsParentAndStartsAtTheOriginInBlack)
{
    engine::testing::Harness harness;
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(30, 40));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    TouchPoint* point = TouchPoint::touchPointWithParent(parent);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(point->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(point->getParent(), nullptr);
    EXPECT_EQ(point->getTouchPos(), Vec2(0, 0));
    EXPECT_EQ(point->getTouchColor(), engine::Color3B(0, 0, 0));
}

} // namespace
