// Actions made of actions: Spawn, Repeat, RepeatForever, and Show / Hide inside a sequence.

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/tests/ActionTestFixture.h"

#include <vector>

using engine::CallFunc;
using engine::DelayTime;
using engine::Hide;
using engine::MoveBy;
using engine::Repeat;
using engine::RepeatForever;
using engine::RotateBy;
using engine::Sequence;
using engine::Show;
using engine::Spawn;
using engine::Vec2;

namespace actiontests {
namespace {

TEST_F(ActionTest, SpawnRunsItsActionsTogetherForAsLongAsTheLongest)
{
    int calls = 0;
    // The duration comes from the longest member: the move lasts 0.5 s, the turn 1 s and the call
    // no time at all, so the spawn lasts 1 s.
    auto* spawn = Spawn::create(
        {MoveBy::create(0.5f, Vec2(50, 0)), RotateBy::create(1, 90), CallFunc::create([&] { ++calls; })});
    EXPECT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);

    // Frame 15 is 0.25 s: half of the 0.5 s move gives x = 25, a quarter of the 1 s turn gives
    // 22.5 degrees.
    harness.step(15);
    EXPECT_EQ(calls, 1); // on the first frame
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(node->getRotation(), 22.5, 1e-3);
    harness.step(15);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    harness.step(15);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0)); // the move is over and stays over
    harness.step(15);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes)
{
    std::vector<int> calls;
    // One round is 0.25 s, or 15 frames, as the call adds no time. Three rounds make 0.75 s, with
    // the calls due on frames 15, 30 and 45.
    auto* repeat = Repeat::create(
        Sequence::create({MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back(currentFrame()); })}),
        3);
    EXPECT_EQ(repeat->getDuration(), 0.75f);
    bool after = false;
    // The repeat sits inside a sequence so that `after` shows it hands over to the next action
    // once its last round is done.
    node->runAction(Sequence::create({repeat, CallFunc::create([&] { after = true; })}));
    int start = framesDone();

    // 36 frames are 0.6 s. Two whole rounds have moved the node by 20, and 0.1 s of a 0.25 s round
    // adds 4.
    harness.step(36);
    EXPECT_NEAR(node->getPositionX(), 24, 1e-3); // 0.1 s into the third round
    harness.step(9);
    EXPECT_EQ(calls, (std::vector<int>{start + 15, start + 30, start + 45}));
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_TRUE(after);
    // Time enough for two more rounds, so a repeat that did not stop at three would show up in the
    // count.
    harness.step(30);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatOfAnInstantActionRunsEveryRoundOnTheFirstFrame)
{
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    harness.step();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsItOnceAFrame)
{
    int calls = 0;
    // A round without duration uses up no frame time, so the frame, not the time left over, must
    // limit the rounds. Otherwise a single step could go round without end.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; })})));
    harness.step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, RepeatingNothingIsNullAndSaysSo)
{
    // Declared ahead of the create calls, so that their messages fall within its lifetime.
    engine::testing::LogCapture log;
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_TRUE(log.contains("Repeat: no action to repeat"));
    EXPECT_TRUE(log.contains("RepeatForever: no action to repeat"));
}

TEST_F(ActionTest, BlinkShowsAndHidesOnItsFrames)
{
    std::vector<bool> seen;
    // A round lasts 0.2 s, or 12 frames. Hide and Show take no time, so each acts on the very
    // frame where the delay before it ends. `seen[i]` holds the state after frame i + 1.
    node->runAction(RepeatForever::create(Sequence::create(
        {Hide::create(), DelayTime::create(0.1f), Show::create(), DelayTime::create(0.1f)})));
    for (int frame = 0; frame < 14; ++frame) {
        harness.step();
        seen.push_back(node->isVisible());
    }
    // Hidden on frame 1, shown on frame 6 (0.1 s), hidden again on frame 12 (0.2 s) as the round restarts.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, false, true, true, true, true, true, true, false,
                                       false, false}));
}

} // namespace
} // namespace actiontests
