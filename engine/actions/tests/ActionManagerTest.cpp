// How actions live on their nodes: tags, waiting for a node to enter, pausing, cleanup and removal mid-action.

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/tests/ActionTestFixture.h"
#include "engine/testing/RecordingNode.h"

#include <string>
#include <vector>

using engine::Action;
using engine::ActionTag;
using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::Node;
using engine::RemoveSelf;
using engine::Scene;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;
using engine::testing::RecordingNode;

namespace actiontests {
namespace {

/// A delay of 0.1 s (6 frames) and then a flag set.
Sequence* flagAfterDelay(bool& fired)
{
    // The flag is captured by reference, so the caller's variable must outlive the action.
    return Sequence::create({DelayTime::create(0.1f), CallFunc::create([&fired] { fired = true; })});
}

TEST_F(ActionTest, TagsAboveTheSignedThirtyTwoBitRangeAreKeptExactly)
{
    // 0xC0C05002 is 3233828866, above the signed 32-bit maximum of 2147483647; wrapped to 32 bits
    // it becomes -1061138430, a different tag.
    const ActionTag pressTag = 0xC0C05002;
    const ActionTag wrappedTag = static_cast<std::int32_t>(0xC0C05002); // what a 32-bit int would have made of it
    ASSERT_NE(pressTag, wrappedTag);

    Action* press = node->runAction(DelayTime::create(1));
    press->setTag(pressTag);
    Action* other = node->runAction(DelayTime::create(1));
    other->setTag(wrappedTag);

    EXPECT_EQ(node->getActionByTag(0xC0C05002), press);
    EXPECT_EQ(press->getTag(), 3233828866);
    EXPECT_EQ(node->getActionByTag(wrappedTag), other);

    // Stopping by the large tag must leave the action under the wrapped one running, which shows
    // that the two are compared at full width.
    node->stopActionByTag(0xC0C05002);
    EXPECT_EQ(node->getActionByTag(0xC0C05002), nullptr);
    EXPECT_EQ(node->getActionByTag(wrappedTag), other);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, LookupAndStopByTagTakeTheFirstOfEqualTags)
{
    Action* first = node->runAction(DelayTime::create(1));
    Action* second = node->runAction(DelayTime::create(1));
    first->setTag(7);
    second->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), first);
    // Stops one action per call, so the second survives and is now the first one found.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
}

TEST_F(ActionTest, StoppingWhatIsNotRunningDoesNothing)
{
    bool fired = false;
    node->runAction(flagAfterDelay(fired));
    // A delay of no length is over after the next frame; retaining it keeps the pointer valid for
    // the stop call further down.
    Action* finished = node->runAction(DelayTime::create(0));
    finished->retain();
    harness.step();
    ASSERT_EQ(node->getNumberOfRunningActions(), 1u);

    node->stopAction(DelayTime::create(1)); // never run
    node->stopAction(finished);              // already over
    node->stopAction(nullptr);
    node->stopActionByTag(12345);
    Node::create()->stopAllActions(); // a node that never ran anything
    finished->release();

    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The flag needs 6 frames and one was stepped above, so 5 are left if none of the stops
    // disturbed it.
    EXPECT_EQ(framesUntil([&] { return fired; }), 5);
}

TEST_F(ActionTest, RunningTheSameActionTwiceOnANodeRunsItOnceAndSaysSo)
{
    engine::testing::LogCapture log;
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    node->runAction(move);
    node->runAction(move);
    EXPECT_TRUE(log.contains("already runs"));
    // The move lasts 6 frames, so this takes it to its end; an x of 10 then shows that the second
    // call added no movement.
    harness.step(6);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, EmptySequenceOrSpawnEndsAtOnceAndSaysSo)
{
    engine::testing::LogCapture log;
    node->runAction(Sequence::create({}));
    // This list ends up empty as well, because create leaves null actions out.
    node->runAction(Sequence::create({nullptr}));
    node->runAction(Sequence::create(engine::Vector<engine::FiniteTimeAction*>()));
    node->runAction(Spawn::create({}));
    EXPECT_TRUE(log.contains("Sequence: created with no actions"));
    EXPECT_TRUE(log.contains("Spawn: created with no actions"));
    harness.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, NullActionIsRefusedWithALogLine)
{
    engine::testing::LogCapture log;
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_TRUE(log.contains("null action"));
    // A frame is run afterwards to show that the refused null left nothing behind to be stepped.
    harness.step();
}

TEST_F(ActionTest, ActionsOfANodeThatIsNotRunningWaitUntilItEnters)
{
    Node* offStage = Node::create();
    offStage->retain();
    bool fired = false;
    offStage->runAction(flagAfterDelay(fired));
    offStage->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    // Five times as long as the delay needs, so an unset flag shows that its clock has not
    // started.
    harness.step(30);
    EXPECT_FALSE(fired);
    EXPECT_EQ(offStage->getPosition(), Vec2(0, 0));

    scene->addChild(offStage);
    // All 6 frames are still to run after the node enters; none of the 30 frames spent waiting
    // count.
    EXPECT_EQ(framesUntil([&] { return fired; }), 6);
    EXPECT_EQ(offStage->getPosition(), Vec2(10, 0));
    offStage->release();
}

TEST_F(ActionTest, ActionsRunInASceneBeforeItRunsCountFromTheFrameItEnters)
{
    // The loading overlay's pattern: the wait is run in init and lasts from when the scene starts running.
    Scene* next = Scene::create();
    std::vector<int> calls;
    next->runAction(Sequence::create({CallFunc::create([&] { calls.push_back(currentFrame()); })}));
    next->runAction(
        Sequence::create({DelayTime::create(3.3f), CallFunc::create([&] { calls.push_back(currentFrame()); })}));
    // Ten frames pass before the scene enters, so an action that counted from runAction would make
    // its call too early.
    harness.step(10);
    int start = framesDone();
    harness.runScene(next); // the scene enters on this frame
    harness.step(200);
    // 3.3 s at 60 frames a second is 198 frames, hence start + 198, while the call without a delay
    // comes on the scene's first frame. Comparing the whole list also shows that each call was
    // made once.
    EXPECT_EQ(calls, (std::vector<int>{start + 1, start + 198}));
}

TEST_F(ActionTest, ActionsStandStillWhileTheDirectorIsPaused)
{
    bool fired = false;
    node->runAction(flagAfterDelay(fired));
    node->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
    harness.step(3);
    harness.director()->pause();
    harness.step(100);
    EXPECT_FALSE(fired);
    // 3 of the move's 6 frames are done, so x is half of 60; the tolerance allows for float
    // rounding.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

    harness.director()->resume();
    EXPECT_EQ(framesUntil([&] { return fired; }), 3); // the 3 frames that were left
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionTest, ActionsOfAPausedNodeStandStillWhileOthersGoOn)
{
    Node* sibling = Node::create();
    scene->addChild(sibling);
    bool fired = false;
    bool siblingFired = false;
    node->runAction(flagAfterDelay(fired));
    sibling->runAction(flagAfterDelay(siblingFired));
    harness.step(2);
    node->pause();
    // The sibling needs just 4 more frames, so 10 are enough to finish it while the paused node
    // must not advance.
    harness.step(10);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(siblingFired);

    node->resume();
    // 2 of the 6 frames ran before the pause, which leaves 4.
    EXPECT_EQ(framesUntil([&] { return fired; }), 4);
}

TEST_F(ActionTest, RemovalWithCleanupEndsTheNodesActions)
{
    // The test's own reference keeps the node alive while it has no parent.
    node->retain();
    bool fired = false;
    node->runAction(flagAfterDelay(fired));
    harness.step(2);
    node->removeFromParent();
    // The actions are gone as soon as the node is removed, without a frame in between.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    scene->addChild(node); // coming back does not bring them back
    harness.step(30);
    EXPECT_FALSE(fired);
    node->release();
}

TEST_F(ActionTest, RemovalWithoutCleanupHoldsTheActionsUntilTheNodeIsBack)
{
    node->retain();
    bool fired = false;
    node->runAction(flagAfterDelay(fired));
    harness.step(2);
    node->removeFromParentAndCleanup(false);
    harness.step(30);
    EXPECT_FALSE(fired);
    // The action is still counted while the node is off stage; it just gets no time.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene->addChild(node);
    // 2 frames were used before the removal, so 4 are left: the delay goes on from where it stood
    // instead of starting again.
    EXPECT_EQ(framesUntil([&] { return fired; }), 4);
    node->release();
}

TEST_F(ActionTest, ReplacingTheSceneDropsItsPendingCalls)
{
    // A delayed event posted through the running scene is lost when the scene is replaced first.
    bool fired = false;
    scene->runAction(flagAfterDelay(fired));
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    harness.step(2);
    // The scene goes after 2 of the delay's 6 frames, and the 30 frames that follow would be ample
    // for the call if it were still pending.
    harness.runScene(Scene::create());
    harness.step(30);
    EXPECT_FALSE(fired);
}

// Adds a recording node that writes its exit, cleanup and deletion to a journal. Tests push their
// own entries to the same journal, so one list gives the order of everything that happened.
class RemoveSelfTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        removed = RecordingNode::create("sprite", journal);
        scene->addChild(removed);
        // Drops whatever the setup wrote, so that the expected lists hold only what the test
        // itself causes.
        journal.clear();
    }

    std::vector<std::string> journal;
    RecordingNode* removed = nullptr;
};

TEST_F(RemoveSelfTest, RemovesTheNodeAndRunsTheCallThatFollowsInTheSameInstant)
{
    removed->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(),
                                         CallFunc::create([this] { journal.push_back("call"); })}));
    // One frame short of the 6 that the delay takes, so nothing may have happened yet.
    harness.step(5);
    EXPECT_TRUE(journal.empty());
    // On the sixth frame the delay ends and the sequence's update loop carries on through both
    // instant actions, so the call still runs although the cleanup came just before it.
    harness.step();
    // The node outlives the frame's actions and goes when the action manager lets it go.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit sprite", "cleanup sprite", "call", "delete sprite"}));
    // What is left is the fixture's own node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(RemoveSelfTest, WhatComesLaterInTheSequenceNeverRuns)
{
    // Unlike in the test above, a delay stands between the removal and the call. The sequence
    // would need later frames to get past it, and the cleanup has ended it by then.
    removed->runAction(Sequence::create(
        {RemoveSelf::create(), DelayTime::create(0.1f), CallFunc::create([this] { journal.push_back("call"); })}));
    harness.step(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit sprite", "cleanup sprite", "delete sprite"}));
}

TEST_F(RemoveSelfTest, RemovingAParentEndsTheChildrensActionsToo)
{
    Node* child = Node::create();
    removed->addChild(child);
    bool fired = false;
    // Due on frame 12, while the parent is removed on frame 6, so the child's action is cut off
    // halfway.
    child->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { fired = true; })}));
    removed->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
    harness.step(30);
    EXPECT_FALSE(fired);
    // Confirms that the parent really went, so the unset flag is not just the result of a removal
    // that never ran.
    EXPECT_EQ(journal.back(), "delete sprite");
}

TEST_F(ActionTest, RemoveSelfOnANodeWithoutAParentDoesNothing)
{
    Node* loose = Node::create();
    loose->retain();
    loose->runAction(RemoveSelf::create());
    loose->resume(); // let it run although the node is not on stage
    harness.step();
    EXPECT_EQ(loose->getParent(), nullptr);
    // The action is over and gone even though there was no parent to remove the node from.
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
    loose->release();
}

TEST_F(ActionTest, ACallCanStopEveryActionOfItsOwnNode)
{
    bool later = false;
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // The call stops the very sequence that is making it, in the middle of that sequence's update,
    // along with the move running beside it.
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { node->stopAllActions(); }),
                                      DelayTime::create(0.1f), CallFunc::create([&] { later = true; })}));
    harness.step(6);
    // Taken right after the stop: a move still running would shift x during the next 30 frames.
    float x = node->getPositionX();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    harness.step(30);
    EXPECT_FALSE(later);
    EXPECT_EQ(node->getPositionX(), x);
}

TEST_F(ActionTest, MemberFunctionCallIsCalledOnItsObject)
{
    struct Counter : Node {
        void count() { ++calls; }
        int calls = 0;
    };
    auto* counter = new Counter();
    counter->autorelease();
    scene->addChild(counter);
    counter->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(counter, &Counter::count)}));
    harness.step(6);
    // The delay ends on the sixth and last frame stepped, so the count must be exactly one.
    EXPECT_EQ(counter->calls, 1);
}

} // namespace
} // namespace actiontests
