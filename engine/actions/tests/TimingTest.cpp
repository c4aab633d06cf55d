// When delays, calls and chains of actions land, counted in 1/60 s frames from the first frame after runAction.

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/tests/ActionTestFixture.h"

#include <string>
#include <vector>

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::RepeatForever;
using engine::RotateBy;
using engine::Sequence;
using engine::Vec2;

namespace actiontests {
namespace {

// A delay and the frame its call is due on. 0.005 s is 0.3 of a frame and rounds to 0, but nothing
// runs before the first step, so the answer is 1.
struct DelayCase {
    const char* name;
    float delay;
    int frame; // round(delay * 60), at least 1
};

class DelayThenCall : public ActionTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayThenCall, FiresOnTheFrameWhereTheTimeReachesTheDelay)
{
    bool fired = false;
    // The call has no duration, so it must fire within the same step that completes the delay, not
    // one frame later.
    node->runAction(Sequence::create({DelayTime::create(GetParam().delay), CallFunc::create([&] { fired = true; })}));
    EXPECT_EQ(framesUntil([&] { return fired; }), GetParam().frame);
}

// Delays such as 0.1 and 0.7 have no exact float value, and neither has a frame of 1/60 s. The
// expected frames hold only if rounding errors in the summed time do not push the end into the
// next frame. The last row reaches 3.3 s as a product, 24 * 0.1375, and must land on frame 198
// like the literal.
INSTANTIATE_TEST_SUITE_P(Delays, DelayThenCall,
                         ::testing::Values(DelayCase{"None", 0, 1}, DelayCase{"FiveMilliseconds", 0.005f, 1},
                                           DelayCase{"OneFrame", 1.0f / 60, 1}, DelayCase{"Tenth", 0.1f, 6},
                                           DelayCase{"Half", 0.5f, 30}, DelayCase{"SevenTenths", 0.7f, 42},
                                           DelayCase{"One", 1.0f, 60}, DelayCase{"TwoAndAHalf", 2.5f, 150},
                                           DelayCase{"ThreePointThree", 3.3f, 198},
                                           DelayCase{"TwentyFourSteps", 24 * 0.1375f, 198}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ACallAloneInASequenceFiresOnTheFirstFrame)
{
    bool fired = false;
    node->runAction(Sequence::create({CallFunc::create([&] { fired = true; })}));
    EXPECT_EQ(framesUntil([&] { return fired; }), 1);
}

TEST_F(ActionTest, MoveDelayCallLandsEachStepOnItsFrame)
{
    // The drive-out pattern: a short move, a wait, then a call.
    std::vector<int> calls;
    // The move takes 9 frames and the delay 30, so the call is due on frame 39.
    node->runAction(Sequence::create({MoveTo::create(0.15f, Vec2(100, 40)), DelayTime::create(0.5f),
                                      CallFunc::create([&] { calls.push_back(currentFrame()); })}));
    // `currentFrame()` counts across the whole test, so the expected frames are given relative to
    // the count at the start.
    int start = framesDone();
    harness.step(8);
    EXPECT_LT(node->getPositionX(), 100);
    harness.step();
    EXPECT_EQ(node->getPosition(), Vec2(100, 40)); // frame 9: exactly on the target
    // 9 + 29 = 38 frames, one short of the call.
    harness.step(29);
    EXPECT_TRUE(calls.empty());
    harness.step();
    EXPECT_EQ(calls, std::vector<int>{start + 39});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionOfNoDurationRunsTheMomentTheOneBeforeItEnds)
{
    Vec2 seen(-1, -1);
    int seenOn = 0;
    // The first move ends on frame 6. The call must see it finished, at exactly (10, 0), before
    // the second move touches the node.
    node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] {
                                          seen = node->getPosition();
                                          seenOn = currentFrame();
                                      }),
                                      MoveBy::create(0.1f, Vec2(0, 10))}));
    int start = framesDone();
    harness.step(6);
    EXPECT_EQ(seen, Vec2(10, 0));
    EXPECT_EQ(seenOn, start + 6);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0)); // the second move has started, at 0
    // The second move counts from frame 6, so frame 9 is 0.05 s into its 0.1 s, at y = 5, and
    // frame 12 is its end.
    harness.step(3);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
    harness.step(3);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, NestedSequencesKeepTheirTimes)
{
    std::vector<int> calls;
    auto record = [&] { calls.push_back(currentFrame()); };
    // The second inner sequence starts when the first one ends, on frame 6, and its delay of 30
    // frames leads to frame 36. Both calls get a copy of `record`, which refers to the same
    // vector.
    node->runAction(Sequence::create({Sequence::create({DelayTime::create(0.1f), CallFunc::create(record)}),
                                      Sequence::create({DelayTime::create(0.5f), CallFunc::create(record)})}));
    int start = framesDone();
    harness.step(60);
    EXPECT_EQ(calls, (std::vector<int>{start + 6, start + 36}));
}

// A delay started from a call counts from the next frame, whichever node it runs on and wherever that node's
// actions sit in the action manager.
enum class ChainedOn { SameNode, NodeWithActionsAlready, NewNode };

class DelayStartedInACall : public ActionTest, public ::testing::WithParamInterface<ChainedOn> {};

TEST_P(DelayStartedInACall, FiresOneFullDelayAfterTheCall)
{
    Node* other = node;
    // For SameNode, `other` stays the node itself, so the second sequence is added to a node whose
    // own action is being stepped at that moment.
    if (GetParam() != ChainedOn::SameNode) {
        other = Node::create();
        scene->addChild(other);
    }

    std::vector<int> calls;
    auto record = [&] { calls.push_back(currentFrame()); };
    // The first call comes on frame 6 and starts a delay of 6 frames, so the second is due on
    // frame 12. If the new delay were also given the time of the frame it was started in, it would
    // fire on frame 11.
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                          record();
                                          other->runAction(Sequence::create(
                                              {DelayTime::create(0.1f), CallFunc::create(record)}));
                                      })}));
    // Its actions come after this node's in the manager, so they are stepped later in the same frame.
    if (GetParam() == ChainedOn::NodeWithActionsAlready) other->runAction(DelayTime::create(100));
    int start = framesDone();
    harness.step(20);
    EXPECT_EQ(calls, (std::vector<int>{start + 6, start + 12}));
}

INSTANTIATE_TEST_SUITE_P(Targets, DelayStartedInACall,
                         ::testing::Values(ChainedOn::SameNode, ChainedOn::NodeWithActionsAlready,
                                           ChainedOn::NewNode),
                         [](const auto& info) {
                             switch (info.param) {
                             case ChainedOn::SameNode: return std::string("SameNode");
                             case ChainedOn::NodeWithActionsAlready: return std::string("NodeWithActionsAlready");
                             case ChainedOn::NewNode: return std::string("NewNode");
                             }
                             // None of the three enumerators gets here; it gives the function a
                             // result after the switch.
                             return std::string();
                         });

TEST_F(ActionTest, SpinnerRepeatsForeverWithoutLosingTheOverflowOfEachRound)
{
    // 360 degrees every 1.134375 s: a round ends between frames, so each round carries the rest of its last
    // frame into the next. Dropping it would lag about 5 degrees a round.
    const float round = 0.1375f * 8.25f;
    node->runAction(RepeatForever::create(RotateBy::create(round, 360)));
    int stepped = 0;
    // Uneven batches check the angle early, inside the first round, just around its end, and after
    // 5681 frames, or about 83 rounds.
    for (int frames : {1, 67, 1, 612, 5000}) {
        harness.step(frames);
        stepped += frames;
        // Worked out in double from the number of frames, so that the expected angle does not
        // gather rounding errors of its own.
        double elapsed = stepped * static_cast<double>(engine::testing::Harness::kFrame);
        double tolerance = 1e-3 * (1 + elapsed); // float rounding of the growing angle, round after round
        EXPECT_NEAR(node->getRotation(), 360 * elapsed / round, tolerance) << "after " << stepped << " frames";
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Stopping leaves the node at the angle it has reached; ten more frames must not change it.
    node->stopAllActions();
    float stopped = node->getRotation();
    harness.step(10);
    EXPECT_EQ(node->getRotation(), stopped);
}

// One frame length and the height it should lead to. The same bob is stepped with long and short
// frames, as the position must depend on the elapsed time alone.
struct BobCase {
    const char* name;
    float dt;
    int frames;
    float y; // after `frames` frames of the 0.8 s bob: up 10 in 0.4 s, down 10 in 0.4 s
};

class PointerBob : public ActionTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(PointerBob, StaysInPhaseWhateverTheFrameLength)
{
    // The two moves cancel out, so each round must end at the height where it began. With frames
    // of 0.25 s a half of 0.4 s ends inside a frame, and the remainder has to pass into the next
    // half.
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.4f, Vec2(0, 10)), MoveBy::create(0.4f, Vec2(0, -10))})));
    harness.step(GetParam().frames, GetParam().dt);
    EXPECT_NEAR(node->getPositionY(), GetParam().y, 1e-3);
    EXPECT_EQ(node->getPositionX(), 0);
}

// The expected heights follow from the time left after whole rounds. 100 frames of 0.03 s are 3 s,
// or three rounds and 0.6 s: 0.2 s into the way down, at 5. 45 frames of 0.07 s are 3.15 s,
// leaving 0.75 s: 0.35 s down from 10, at 1.25.
INSTANTIATE_TEST_SUITE_P(FrameLengths, PointerBob,
                         ::testing::Values(BobCase{"SixtiethAfterTenRounds", 1.0f / 60, 48 * 10 + 12, 5},
                                           BobCase{"ThirtyMillisecondsAfterThreeAndThreeQuarters", 0.03f, 100, 5},
                                           BobCase{"SeventyMillisecondsAfterThreeRoundsAndThreeQuarterSeconds",
                                                   0.07f, 45, 1.25f},
                                           BobCase{"QuarterSecondAfterFifteenRoundsAndAHalfSecond", 0.25f, 50,
                                                   7.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, RepeatedDelayAndCallFiresEveryRoundOnTheSameFrames)
{
    std::vector<int> calls;
    // The next delay starts on the frame of the call, so the rounds stay 30 frames apart. A frame
    // lost at each restart would put the second call on frame 61.
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(currentFrame()); })})));
    int start = framesDone();
    harness.step(150);
    EXPECT_EQ(calls, (std::vector<int>{start + 30, start + 60, start + 90, start + 120, start + 150}));
}

} // namespace
} // namespace actiontests
