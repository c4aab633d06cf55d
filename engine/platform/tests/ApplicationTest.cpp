/*
 * Checks how the registered application object is set, replaced and deleted, and how log lines are
 * formatted. A recording subclass notes each lifecycle callback, so a test can call through the
 * registered base pointer and compare the order. The registration is shared by the whole process:
 * each application test ends with nothing registered, which the first one also requires at its
 * start. Log output is compared through a capture that has to exist before the code that logs.
 */
#include "engine/platform/Application.h"

#include "engine/platform/AndroidLog.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        calls.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;
};

TEST(ApplicationTest, ConstructingTheDelegateRegistersIt)
{
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        RecordingApplication app;
        // Fatal on failure, because the calls below go through the registered pointer and would
        // crash on null.
        ASSERT_EQ(Application::getInstance(), &app);
        Application* registered = Application::getInstance();
        EXPECT_TRUE(registered->applicationDidFinishLaunching());
        registered->applicationDidEnterBackground();
        registered->applicationWillEnterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, ASecondApplicationReplacesTheFirst)
{
    testing::LogCapture logs;
    RecordingApplication first;
    {
        RecordingApplication second;
        EXPECT_EQ(Application::getInstance(), &second);
        // The capture began before both constructions, so a count of one means that registering
        // `first` logged nothing and replacing it logged once.
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    // `first` is still alive here, but the end of `second` does not register it again.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, DestroyInstanceDeletesTheRegisteredApplication)
{
    Application::destroyInstance(); // none registered: nothing happens
    // Made on the heap because destroyInstance() deletes it; a local object would be destroyed
    // twice.
    new RecordingApplication();
    ASSERT_NE(Application::getInstance(), nullptr);
    Application::destroyInstance(); // LeakSanitizer checks that it went
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(AndroidLogTest, PrintsPriorityLetterTagAndText)
{
    testing::LogCapture logs;
    androidLog(AndroidLogPriority::Debug, "main", "%s", "native start");
    androidLog(AndroidLogPriority::Debug, "NativeInterface", "windowSizeX %f", 320.0);
    androidLog(AndroidLogPriority::Debug, "NativeInterface", "ヒントを得るためのノルマ達成");
    androidLog(AndroidLogPriority::Error, "NativeInterface", "code %d", 7);
    // A null tag prints as an empty one, leaving the colon directly after the slash.
    androidLog(AndroidLogPriority::Info, nullptr, "untagged");
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "D/main: native start",
                                "D/NativeInterface: windowSizeX 320.000000",
                                "D/NativeInterface: ヒントを得るためのノルマ達成",
                                "E/NativeInterface: code 7",
                                "I/: untagged",
                            }));
}

} // namespace
} // namespace engine
