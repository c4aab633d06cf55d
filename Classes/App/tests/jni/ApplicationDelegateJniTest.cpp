/*
 * Launches the app against a test JavaVM with several screen shapes and checks the calls that
 * arrive on the Java side. The window size has to come first and only once, ahead of the title
 * scene's own report.
 */
#include "App/ApplicationDelegate.h"
#include "Game/Layer/tests/PlayWorld.h"

#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::testing::TestJavaVM;

// Pairs a frame with the exact call text expected for it. A portrait frame gets a width of 320,
// any other 480, and the height keeps the frame's proportions: 320 * 1920 / 1080 = 568.8889 and
// 480 * 1080 / 1920 = 270. A square frame counts as landscape.
struct FrameCase {
    Size frame;
    const char* windowSize;
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.frame.width << "x" << c.frame.height;
}

class ApplicationDelegateJniTest : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        // Keeps calls recorded by an earlier case out of this one.
        TestJavaVM::reset();
    }
};

INSTANTIATE_TEST_SUITE_P(Frames, ApplicationDelegateJniTest,
                         ::testing::Values(FrameCase{{1080, 1920}, "setWindowSize 320.0 568.8889"},
                                           FrameCase{{1920, 1080}, "setWindowSize 480.0 270.0"},
                                           FrameCase{{1080, 1080}, "setWindowSize 480.0 480.0"},
                                           FrameCase{{640, 1136}, "setWindowSize 320.0 568.0"}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             // Test names may not contain a decimal point, so the sizes are cut to
                             // whole numbers.
                             return "Frame" + std::to_string(static_cast<int>(info.param.frame.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.frame.height));
                         });

TEST_P(ApplicationDelegateJniTest, LaunchSendsTheWindowSizeOnceBeforeTheFirstScene)
{
    engine::testing::Harness::Options options;
    options.frameSize = GetParam().frame;
    options.designSize = Size::ZERO;
    play::PlayWorld world(options);
    ApplicationDelegate app;
    app.applicationDidFinishLaunching();
    world.harness.step(3);
    const std::vector<std::string> calls = TestJavaVM::takeCalls();
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), GetParam().windowSize);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), calls.front()), 1);
    // The title, the first scene, tells the Java side after that (a landscape title stays empty and silent).
    if (GetParam().frame.width < GetParam().frame.height) {
        EXPECT_NE(std::find(calls.begin() + 1, calls.end(), "onSceneEnter 1"), calls.end());
    }
}

} // namespace
