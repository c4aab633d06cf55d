/*
 * Plays the desktop Java side's simulated video through the native video calls and checks how its
 * completion comes back. The fixture starts a test JavaVM, registers the natives and collects each
 * VideoCompleted event with its thread; hostFrame() then advances the engine and the Java side in
 * turn. A second test takes the JavaVM away to check that the same calls cope without one.
 */
#include "desktop/JavaSide.h"

#include "Bridge/PlatformEvents.h"
#include "Bridge/VideoAdCallOuts.h"

#include "engine/base/Value.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/director/Director.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::Director;

// The desktop Java classes themselves, on the test JavaVM's class path.
class SimulatedVideoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        ASSERT_TRUE(desktop::JavaSide::registerNatives());
        harness.runScene(engine::Scene::create());
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            PlatformEvents::VideoCompleted, [this](engine::EventCustom* event) {
                // An event without a payload counts as not watched.
                const engine::Value* payload = event->getValue();
                heard.push_back({payload && payload->asBool(), std::this_thread::get_id()});
            });
    }

    /// One frame of the host: the frame, then the Java side's turn.
    void hostFrame()
    {
        harness.step();
        desktop::JavaSide::runDueCompletions();
    }

    struct Heard {
        bool watched;
        std::thread::id thread;
    };
    // Declared before the harness and so destroyed after it: the listener writes here through
    // `this`.
    std::vector<Heard> heard;
    engine::testing::Harness harness;
};

TEST_F(SimulatedVideoTest, AVideoIsAlwaysThereAndEndsWatchedTwoSecondsLater)
{
    EXPECT_TRUE(isEnableShowVideoAdStir());
    EXPECT_EQ(getIncentiveVideoAdType(), "desktop");
    EXPECT_TRUE(showVideoAdStir());
    // 120 frames until the Java side reports the end, then the 0.1 s the export waits.
    for (int i = 0; i < 125; ++i) hostFrame();
    // At 60 frames a second the wait of 0.1 s is 6 frames, so the event is due in frame 120 + 6 =
    // 126, one more than has run.
    EXPECT_TRUE(heard.empty());
    hostFrame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].watched);
    EXPECT_EQ(heard[0].thread, std::this_thread::get_id());
    // Longer than the whole 126-frame wait, so a completion that repeated itself would show up.
    for (int i = 0; i < 200; ++i) hostFrame();
    EXPECT_EQ(heard.size(), 1u);
}

TEST(DesktopJavaSideTest, WithoutAJavaVMTheFrameTurnDoesNothing)
{
    engine::JniHelper::setJavaVM(nullptr);
    desktop::JavaSide::runDueCompletions();
    EXPECT_FALSE(desktop::JavaSide::registerNatives());
    // The JavaVM pointer outlives this test, so it is set again for whichever test runs next.
    engine::JniHelper::setJavaVM(engine::testing::TestJavaVM::start(ZUPO_TEST_CLASS_PATH));
}

} // namespace
