/*
 * Checks when the director changes scenes, how time stops and resumes, how the window size follows
 * the frame, and what is left after the director ends. The scene tests share a journal into which
 * recording scenes write their callbacks and deletion, so one comparison proves both what happened
 * and in which order. Requests are made between harness steps, and the step that follows carries
 * them out. The last test works without the fixture, because it needs to begin with no director at
 * all.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/GLView.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingNode.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::Scene;
using engine::testing::Harness;
using engine::testing::RecordingScene;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    std::vector<std::string> journal; // outlives the harness, whose teardown still writes into it
    Harness harness;
    // Members are initialised in declaration order, so this has to stay below the harness it reads
    // from. The pointer dangles once a test destroys the director.
    Director* director = harness.director();
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheStartOfTheNextFrame)
{
    Scene* first = RecordingScene::create("first", journal);
    director->runWithScene(first);
    EXPECT_EQ(director->getRunningScene(), nullptr) << "nothing runs before the first frame";
    harness.step();
    EXPECT_EQ(director->getRunningScene(), first);

    // The caller builds the next scene before asking; code after the request still runs on the old scene.
    Scene* second = RecordingScene::create("second", journal);
    journal.clear();
    // The request has to come before the next step: it takes the references that keep the new
    // scene alive when the frame drains the autorelease pool.
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(journal.empty());
    harness.step();
    EXPECT_EQ(director->getRunningScene(), second);
    // "delete first" comes before "enter second" because the stack gave up its reference at the
    // request and the director releases the last one before the new scene enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit first", "cleanup first", "delete first", "enter second",
                                                 "finish second"}));
}

TEST_F(DirectorTest, OnlyTheLastOfTwoReplacementsInOneFrameRuns)
{
    harness.runScene(RecordingScene::create("first", journal));
    director->replaceScene(RecordingScene::create("dropped", journal));
    // Overwrites both the stack's top and the pending slot, which leaves "dropped" with nothing
    // but the pool's reference.
    director->replaceScene(RecordingScene::create("kept", journal));
    journal.clear();
    harness.step();
    // The dropped scene never enters; it goes with the frame's autorelease pool.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit first", "cleanup first", "delete first", "enter kept",
                                                 "finish kept", "delete dropped"}));
}

TEST_F(DirectorTest, ReplacingDropsTheOldScenesPendingActions)
{
    Scene* first = Scene::create();
    bool fired = false;
    first->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([&fired] { fired = true; })}));
    harness.runScene(first);
    director->replaceScene(Scene::create());
    // Half a second is well past the 0.1 s delay, so the callback would have run if cleanup had
    // left the sequence alive.
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(fired);
}

TEST_F(DirectorTest, PushAndPopKeepTheSceneBelow)
{
    harness.runScene(RecordingScene::create("below", journal));
    director->pushScene(RecordingScene::create("above", journal));
    journal.clear();
    harness.step();
    // There is no cleanup or deletion of "below" here: a push leaves the cleanup flag off, and the
    // stack keeps its reference.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit below", "enter above", "finish above"}));
    director->popScene();
    journal.clear();
    harness.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit above", "cleanup above", "delete above", "enter below",
                                                 "finish below"}));
    engine::testing::LogCapture log;
    // One scene is left on the stack now, so this pop is refused with a log line and changes
    // nothing.
    director->popScene();
    EXPECT_TRUE(log.contains("no scene under the running one"));
}

TEST_F(DirectorTest, PauseStopsTimeButNotTouches)
{
    Scene* scene = Scene::create();
    harness.runScene(scene);
    int ticks = 0;
    bool fired = false;
    // An interval of 0 ticks once per frame, which makes the tick count equal to the number of
    // unpaused frames.
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([&fired] { fired = true; })}));
    int touches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and returns true in one expression, since the count is above 0 after the
    // increment.
    listener->onTouchBegan = [&touches](engine::Touch*, engine::Event*) { return ++touches > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    director->pause();
    harness.step(30);
    harness.tap({10, 10});
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(fired);
    EXPECT_EQ(touches, 1);

    director->resume();
    // Six frames of 1/60 s add up to exactly the 0.1 s delay, so any paused time that counted, or
    // any frame lost, would show up in the ticks.
    harness.step(6);
    EXPECT_EQ(ticks, 6);
    EXPECT_TRUE(fired) << "the paused time did not count, the 6 frames after did";
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames)
{
    harness.runScene(Scene::create());
    std::uint64_t frames = director->getTotalFrames();
    director->stopAnimation();
    harness.step(10);
    EXPECT_EQ(director->getTotalFrames(), frames);
    director->startAnimation();
    harness.step();
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
}

TEST_F(DirectorTest, FixedWidthWindowFollowsTheFramesAspect)
{
    struct Case {
        engine::Size frame;
        engine::Size design;
        engine::Size window;
    };
    // With a fixed width the window keeps the design width, and its height is that width times the
    // frame's height over its width: 320 * 1920 / 1080 = 568.89. The design height of 480 plays no
    // part.
    const Case cases[] = {
        {{1080, 1920}, {320, 480}, {320, 568.888916f}},
        {{640, 1136}, {320, 480}, {320, 568}},
        {{640, 960}, {320, 480}, {320, 480}},
        {{768, 1024}, {320, 480}, {320, 426.666656f}},
        {{1920, 1080}, {480, 320}, {480, 270}},
    };
    for (const Case& c : cases) {
        director->getOpenGLView()->setFrameSize(c.frame);
        director->getOpenGLView()->setDesignResolutionSize(c.design.width, c.design.height,
                                                           engine::ResolutionPolicy::FixedWidth);
        EXPECT_FLOAT_EQ(director->getWinSize().width, c.window.width);
        EXPECT_FLOAT_EQ(director->getWinSize().height, c.window.height) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(director->getVisibleSize(), director->getWinSize());
        EXPECT_EQ(director->getVisibleOrigin(), engine::Vec2::ZERO);
    }
}

TEST_F(DirectorTest, DestroyingTheDirectorEndsEveryScene)
{
    harness.runScene(RecordingScene::create("running", journal));
    journal.clear();
    // From here on the checks use static calls, as the fixture's director pointer is no longer
    // valid.
    Director::destroyInstance();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit running", "cleanup running", "delete running"}));
    EXPECT_FALSE(Director::hasInstance());
}

} // namespace

namespace {

TEST(DirectorServicesTest, NodesRunOnTheServicesOfTheDirectorThatExistsOrMakeOne)
{
    // Clears a director that an earlier test may have left; it does nothing when there is none.
    Director::destroyInstance();
    engine::Node* early = engine::Node::create(); // before anyone asked for the director
    ASSERT_TRUE(Director::hasInstance());
    EXPECT_EQ(&engine::NodeServices::get(), Director::getInstance());
    early->schedule([](float) {}, 0, "tick");
    // The timer is looked up by key and target together, which proves that the node scheduled it
    // on this director's own scheduler.
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("tick", early));
    Director::destroyInstance();
}

} // namespace
