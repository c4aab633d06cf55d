/*
 * Checks when the scheduler calls back by stepping frames of 1/60 s and comparing frame numbers.
 * The fixture runs an empty scene and adds a Ticker, whose callbacks append the director's frame
 * count to lists. SetUp has already used frame 0, so the first step of a test is frame 1, and an
 * expected list such as 3, 6, 9 counts steps from there.
 */
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using engine::Node;
using engine::Scene;
using engine::testing::Harness;

namespace {

/// Records the frame numbers on which its callbacks ran.
class Ticker : public Node {
public:
    static Ticker* create()
    {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void update(float) override { updates.push_back(frame()); }
    void tick(float dt)
    {
        ticks.push_back(frame());
        lastDt = dt;
    }
    void once(float) { onces.push_back(frame()); }
    void stopSelf(float)
    {
        ticks.push_back(frame());
        unschedule(&Ticker::stopSelf);
    }

    static int frame() { return static_cast<int>(engine::Director::getInstance()->getTotalFrames()); }

    std::vector<int> updates, ticks, onces;
    float lastDt = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        harness.runScene(scene); // frame 0 has run; the next step is frame 1
        ticker = Ticker::create();
        scene->addChild(ticker);
    }
    Harness harness;
    Scene* scene = nullptr;
    Ticker* ticker = nullptr;
};

TEST_F(SchedulerTest, IntervalsFireOnTheFrameTheTimeIsReached)
{
    ticker->schedule(&Ticker::tick, 0.05f); // every 3 frames
    harness.step(9);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{3, 6, 9}));
    // The callback gets the time since its last call, here three frames (0.05 s), not the 1/60 s
    // of the current frame.
    EXPECT_NEAR(ticker->lastDt, 0.05f, 1e-6);
}

TEST_F(SchedulerTest, EveryFrameTimerAndRepeatCount)
{
    // The repeat count excludes the first call: 2 gives calls on frames 1, 2 and 3, after which
    // the timer removes itself.
    ticker->schedule(&Ticker::tick, 1.0f / 60, 2, 0); // three calls in all
    harness.step(6);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
}

TEST_F(SchedulerTest, ScheduleOnceWaitsForItsDelay)
{
    struct Case {
        float delay;
        int frame;
    };
    // Each delay times 60 gives its frame, so 0.7 s is frame 42. Frames run on from case to case,
    // so the loop counts steps since scheduling instead of reading frame numbers.
    for (Case c : {Case{0.1f, 6}, Case{0.7f, 42}, Case{1.0f, 60}, Case{3.3f, 198}}) {
        Ticker* t = Ticker::create();
        scene->addChild(t);
        t->scheduleOnce(&Ticker::once, c.delay);
        int firedOnStep = 0;
        // Five spare steps let a late call report its real step; a call that does not come leaves
        // 0.
        for (int step = 1; step <= c.frame + 5 && !firedOnStep; ++step) {
            harness.step();
            if (!t->onces.empty()) firedOnStep = step;
        }
        EXPECT_EQ(firedOnStep, c.frame) << c.delay;
        harness.step(5);
        EXPECT_EQ(t->onces.size(), 1u) << c.delay;
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenByOrder)
{
    std::vector<std::string> order;
    struct Named : Node {
        std::string label;
        std::vector<std::string>* order;
        void update(float) override { order->push_back(label); }
    };
    auto add = [&](const char* label, int priority) {
        auto* n = new Named();
        n->label = label;
        n->order = &order;
        n->autorelease();
        scene->addChild(n);
        n->scheduleUpdateWithPriority(priority);
    };
    // Scheduled out of order on purpose: -1 comes first, the two zeros keep their scheduling order
    // (b0, then d0), and 5 comes last.
    add("b0", 0);
    add("c5", 5);
    add("a-1", -1);
    add("d0", 0);
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a-1", "b0", "d0", "c5"}));
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItself)
{
    // Interval 0 means every frame, so without the removal inside the callback the list would be
    // 1, 2, 3.
    ticker->schedule(&Ticker::stopSelf, 0);
    harness.step(3);
    EXPECT_EQ(ticker->ticks, (std::vector<int>{1}));
}

TEST_F(SchedulerTest, CallbacksScheduledDuringAFrameStartOnTheNext)
{
    std::vector<int> late;
    // The starter fires on frame 1 and adds the second timer while the scheduler is running, so
    // that timer's first call comes on frame 2.
    ticker->scheduleOnce(
        [&](float) { ticker->schedule([&late](float) { late.push_back(Ticker::frame()); }, 0, "late"); }, 0,
        "starter");
    harness.step(3);
    EXPECT_EQ(late, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, PausedTargetsAndNodesOffStageWait)
{
    ticker->scheduleUpdate();
    harness.step();
    // Frames 2 to 4 pass while paused and are not made up later: the next update is frame 5.
    ticker->pause();
    harness.step(3);
    ticker->resume();
    harness.step();
    EXPECT_EQ(ticker->updates, (std::vector<int>{1, 5}));

    Ticker* offStage = Ticker::create();
    // No parent holds this node yet, so the test keeps its own reference across the steps and
    // releases it once the scene has the node.
    offStage->retain();
    offStage->scheduleUpdate();
    harness.step(2);
    EXPECT_TRUE(offStage->updates.empty()) << "a node that is not running waits until it enters";
    scene->addChild(offStage);
    harness.step();
    EXPECT_EQ(offStage->updates.size(), 1u);
    offStage->release();
}

TEST_F(SchedulerTest, CleanupRemovesEveryCallback)
{
    ticker->scheduleUpdate();
    ticker->schedule(&Ticker::tick, 0);
    // Keeps the node alive after its parent lets go, so that it can be added again. Callbacks that
    // were merely paused would then resume on entering; empty lists show they were removed.
    ticker->retain();
    ticker->removeFromParent();
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
    scene->addChild(ticker);
    harness.step();
    EXPECT_TRUE(ticker->updates.empty());
    EXPECT_TRUE(ticker->ticks.empty());
    ticker->release();
}

TEST_F(SchedulerTest, ANodeMayRemoveItselfFromItsOwnTimer)
{
    // The node leaves the scene while its own timer is being called. The other node must still get
    // its update on both frames, and the test does not touch the ticker afterwards, since it may
    // be gone.
    ticker->schedule([this](float) { ticker->removeFromParent(); }, 0, "leave");
    Ticker* other = Ticker::create();
    scene->addChild(other);
    other->scheduleUpdate();
    harness.step(2);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(other->updates.size(), 2u);
}

} // namespace
