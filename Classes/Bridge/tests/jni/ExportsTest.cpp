/*
 * Plays the Java side reporting to the game: the exported functions are bound as native methods in
 * a test JavaVM, called through it, and the custom events they post are written down as text. A
 * harness steps the engine frame by frame, so the tests can tell events posted at once from those
 * that wait for a delay. They also cover what happens to a waiting event when the scene is
 * replaced, the director is paused, or there is no scene or director. The last tests call the
 * exports directly, with no JavaVM involved.
 */
#include "Bridge/ExportedCallbacks.h"
#include "Bridge/PlatformEvents.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::JniHelper;
using engine::JniMethodInfo;
using engine::testing::TestJavaVM;

// Class names in the slash form that JNI lookups take. kAppClass and kWindowClass both end in Zupo
// but lie in different packages, so they are two classes with native methods of their own.
const char* const kAppClass = "jp/morvelanti/Zupo/Zupo";
const char* const kVideoAdClass = "jp/morvelanti/Incentive/IncentiveManager";
const char* const kWindowClass = "jp/co/bexora/Zupo/Zupo";
const char* const kHintClass = "jp/co/bexora/GameUtils/Rewards/HintHelper";
const char* const kTweetClass = "jp/co/bexora/GameUtils/Rewards/TwitterRewardHelper";
const char* const kRankingClass = "jp/morvelanti/Social/GooglePlayServices/GooglePlayServicesManager";

// The casts are there because JNINativeMethod may declare its text fields as plain char pointers;
// the texts themselves are literals.
JNINativeMethod native(const char* name, const char* signature, void* function)
{
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

/// Binds the exports to the native methods that the app's Java classes declare, as loading the library does.
void registerExports()
{
    // One table for each Java class, because JNI registers natives class by class. Each signature
    // must match the Java declaration: "(Z)V" takes a boolean and returns nothing, "()F" returns a
    // float, "(J)V" takes a long.
    JNINativeMethod app[] = {
        native("showHouseAdPopup", "()V", reinterpret_cast<void*>(&Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup))};
    JNINativeMethod videoAd[] = {native("videoAdCompleted", "(Z)V",
                                        reinterpret_cast<void*>(&Java_jp_morvelanti_Incentive_IncentiveManager_videoAdCompleted))};
    JNINativeMethod window[] = {
        native("windowSizeX", "()F", reinterpret_cast<void*>(&Java_jp_co_bexora_Zupo_Zupo_windowSizeX)),
        native("windowSizeY", "()F", reinterpret_cast<void*>(&Java_jp_co_bexora_Zupo_Zupo_windowSizeY)),
        native("requestPermissionsResultExternalStorage", "(Z)V",
               reinterpret_cast<void*>(&Java_jp_co_bexora_Zupo_Zupo_requestPermissionsResultExternalStorage)),
    };
    JNINativeMethod hint[] = {native("hintNormCompleted", "(Z)V",
                                     reinterpret_cast<void*>(&Java_jp_co_bexora_GameUtils_Rewards_HintHelper_hintNormCompleted))};
    JNINativeMethod tweet[] = {
        native("tweetCompleted", "(Z)V",
               reinterpret_cast<void*>(&Java_jp_co_bexora_GameUtils_Rewards_TwitterRewardHelper_tweetCompleted))};
    JNINativeMethod ranking[] = {native(
        "getRankingComplete", "(J)V",
        reinterpret_cast<void*>(&Java_jp_morvelanti_Social_GooglePlayServices_GooglePlayServicesManager_getRankingComplete))};
    // The last argument is the length of the table and must grow with it; the window class has
    // three entries.
    ASSERT_TRUE(TestJavaVM::registerNatives(kAppClass, app, 1));
    ASSERT_TRUE(TestJavaVM::registerNatives(kVideoAdClass, videoAd, 1));
    ASSERT_TRUE(TestJavaVM::registerNatives(kWindowClass, window, 3));
    ASSERT_TRUE(TestJavaVM::registerNatives(kHintClass, hint, 1));
    ASSERT_TRUE(TestJavaVM::registerNatives(kTweetClass, tweet, 1));
    ASSERT_TRUE(TestJavaVM::registerNatives(kRankingClass, ranking, 1));
}

/// Calls a native method of the app's Java class through the JavaVM, as the Java side reports to the library.
template <class... Args>
void callFromJava(const char* className, const char* method, const char* signature, Args... args)
{
    // The lookup is for a static method, so the Java test classes must declare these natives
    // static.
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, className, method, signature)) << method;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, args...);
    // The lookup hands over a local class reference, which is released here as no JavaStaticCall
    // owns it.
    info.env->DeleteLocalRef(info.classID);
}

// Asks the window class for one side of the window. The lookup is checked with EXPECT because
// ASSERT cannot be used in a function that returns a value; without an env the answer is -1, which
// matches no expected size.
float askFromJava(const char* method)
{
    JniMethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kWindowClass, method, "()F")) << method;
    if (!info.env) return -1;
    float answer = info.env->CallStaticFloatMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    return answer;
}

void reportVideo(bool completed)
{
    // The bool is turned into a jboolean explicitly, to fit the "Z" in the signature.
    callFromJava(kVideoAdClass, "videoAdCompleted", "(Z)V", completed ? JNI_TRUE : JNI_FALSE);
}

void reportHouseAdDue()
{
    callFromJava(kAppClass, "showHouseAdPopup", "()V");
}

void reportPermission(bool granted)
{
    callFromJava(kWindowClass, "requestPermissionsResultExternalStorage", "(Z)V", granted ? JNI_TRUE : JNI_FALSE);
}

void reportTweet(bool done)
{
    callFromJava(kTweetClass, "tweetCompleted", "(Z)V", done ? JNI_TRUE : JNI_FALSE);
}

void reportHintQuota(bool achieved)
{
    callFromJava(kHintClass, "hintNormCompleted", "(Z)V", achieved ? JNI_TRUE : JNI_FALSE);
}

// Takes the full 64 bits, so that the cut to 32 bits happens in the export and not in this helper.
void reportRanking(jlong value)
{
    callFromJava(kRankingClass, "getRankingComplete", "(J)V", value);
}

/// "name", or "name <type> <value>" for an event with a payload.
std::string describe(const engine::EventCustom* event)
{
    // The payload's type is part of the line, so a value sent as an int where a bool is expected
    // fails the comparison even if it would read the same.
    std::string line = event->getEventName();
    if (const engine::Value* payload = event->getValue()) {
        switch (payload->getType()) {
        case engine::Value::Type::Boolean: line += " bool "; break;
        case engine::Value::Type::Integer: line += " int "; break;
        default: line += " other "; break;
        }
        line += payload->asString();
    }
    return line;
}

// An event missing from this list would go unheard, and the checks that nothing was posted would
// not notice it.
const char* const kEventNames[] = {
    PlatformEvents::HouseAd,        PlatformEvents::VideoCompleted,    PlatformEvents::PermissionsResultExternalStorage,
    PlatformEvents::TweetCompleted, PlatformEvents::HintNormCompleted, PlatformEvents::RankingComplete,
};

/// Hears every event the exports post, in order.
void listenToAll(std::vector<std::string>& heard)
{
    // The listeners keep a reference to the caller's vector, which must outlive their last event.
    for (const char* name : kEventNames) {
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [&heard](engine::EventCustom* event) { heard.push_back(describe(event)); });
    }
}

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
        registerExports();
        // Delayed events need a running scene when they are reported; without one they are lost.
        harness.runScene(engine::Scene::create());
        listenToAll(heard);
    }
    void TearDown() override { JniHelper::setJavaVM(TestJavaVM::start(ZUPO_TEST_CLASS_PATH)); }

    // Empties the record as it reads it, so each check sees only what arrived since the one
    // before.
    std::vector<std::string> takeHeard()
    {
        std::vector<std::string> taken = heard;
        heard.clear();
        return taken;
    }

    // Declared before the harness and therefore destroyed after it, because the listeners write
    // into this vector.
    std::vector<std::string> heard;
    engine::testing::LogCapture logs;
    engine::testing::Harness harness;
};

// One report and the frame its event is due on: a delay of 0.1 s is 6 frames, and a delay of one
// frame is 1.
struct DelayedCase {
    const char* report;
    std::function<void()> call;
    const char* event;
    int frames; // frames of 1/60 s until it arrives
};

TEST_F(ExportsTest, DelayedEventsArriveOnTheFrameTheirDelayEnds)
{
    const DelayedCase cases[] = {
        {"house ad due", [] { reportHouseAdDue(); }, "housead", 6},
        {"video watched", [] { reportVideo(true); }, "Video_Completed bool true", 6},
        {"video broken off", [] { reportVideo(false); }, "Video_Completed bool false", 6},
        {"video from native code", [] { dispatchVideoCompleted(true); }, "Video_Completed bool true", 6},
        {"tweet sent", [] { reportTweet(true); }, "XXXXX", 6},
        {"permission granted", [] { reportPermission(true); }, "PermissionsResultExternalStorage bool true", 1},
        {"permission refused", [] { reportPermission(false); }, "PermissionsResultExternalStorage bool false", 1},
    };
    for (const DelayedCase& c : cases) {
        c.call();
        EXPECT_TRUE(takeHeard().empty()) << c.report << ": nothing at once";
        // Stops one frame short of the delay. For a 6-frame case that is 5 frames; for the 1-frame
        // permission case it is none, and the event is due on the very next step.
        harness.step(c.frames - 1);
        EXPECT_TRUE(takeHeard().empty()) << c.report << ": nothing before the delay ends";
        harness.step(1);
        EXPECT_EQ(takeHeard(), std::vector<std::string>{c.event}) << c.report;
        // Ten more frames outlast the longest delay of 6, so an event that repeated would show up
        // here.
        harness.step(10);
        EXPECT_TRUE(takeHeard().empty()) << c.report << ": posted once";
    }
}

TEST_F(ExportsTest, TheRankingAnswerArrivesAtOnceWithTheLow32Bits)
{
    // The values sit around the 32-bit border. 2^32 + 5 loses its upper half and leaves 5, 2^32
    // leaves 0, and 2^31 sets the sign bit and so arrives as the smallest int.
    const std::pair<jlong, const char*> cases[] = {
        {(jlong{1} << 32) + 5, "get_ranking_complete int 5"},
        {7, "get_ranking_complete int 7"},
        {jlong{1} << 32, "get_ranking_complete int 0"},
        {jlong{1} << 31, "get_ranking_complete int -2147483648"},
        {-1, "get_ranking_complete int -1"},
    };
    for (const auto& [value, event] : cases) {
        reportRanking(value);
        // No frame is stepped between the report and this check, which proves that the event does
        // not wait.
        EXPECT_EQ(takeHeard(), std::vector<std::string>{event}) << value;
    }
}

TEST_F(ExportsTest, RewardNoticesLogUnderNativeInterfaceAndPostOnlyWhenMet)
{
    reportHintQuota(false);
    reportTweet(false);
    // Longer than the tweet's 6 frames, so a notice that was merely delayed would be caught too.
    harness.step(10);
    EXPECT_TRUE(takeHeard().empty());

    reportHintQuota(true);
    // The hint notice is there without a step, whereas the tweet notice below needs its 6 frames.
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"hint_norm_completed"});
    reportTweet(true);
    harness.step(6);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"XXXXX"});

    // All four reports log, in the order they were made, although only the two that were met post
    // an event.
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "D/NativeInterface: ヒントを得るためのノルマをこなしていない",
                                "D/NativeInterface: ツイートのノルマをこなしていない",
                                "D/NativeInterface: ヒントを得るためのノルマ達成",
                                "D/NativeInterface: ツイート完了",
                            }));
}

TEST_F(ExportsTest, TwoVideoReportsInARowCarryFalseThenTrue)
{
    // A second listener for the same event, to show that both hear both reports with the right
    // payload.
    std::vector<std::string> secondListener;
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        PlatformEvents::VideoCompleted,
        [&secondListener](engine::EventCustom* event) { secondListener.push_back(describe(event)); });
    // Both reports fall in the same frame and come due together after 6 frames. The second must
    // neither replace the first nor overtake it.
    reportVideo(false);
    reportVideo(true);
    harness.step(6);
    const std::vector<std::string> expected = {"Video_Completed bool false", "Video_Completed bool true"};
    EXPECT_EQ(takeHeard(), expected);
    EXPECT_EQ(secondListener, expected);
    // The second listener refers to a vector local to this test, while the harness lives on until
    // the fixture is destroyed. Removing by name also takes away the fixture's own listener for
    // this event.
    Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(PlatformEvents::VideoCompleted);
}

TEST_F(ExportsTest, ReplacingTheSceneBeforeTheDelayEndsDropsTheEvent)
{
    // When the scene changes, the video event has waited 3 of its 6 frames, and the house-ad and
    // permission events have not waited at all.
    reportVideo(true);
    harness.step(3);
    reportHouseAdDue();
    reportPermission(true);
    // The new scene takes over at the start of the next frame, before the permission's one frame has passed.
    harness.director()->replaceScene(engine::Scene::create());
    // Far more frames than any of the three still had to wait.
    harness.step(20);
    EXPECT_TRUE(takeHeard().empty());

    // The listeners were added before the scene change and still hear this event, so only the
    // waiting events went with the old scene.
    reportVideo(true);
    harness.step(6);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"Video_Completed bool true"}) << "the new scene delivers its own";
}

TEST_F(ExportsTest, APausedDirectorHoldsADelayedEvent)
{
    reportVideo(true);
    // Half of the 6-frame delay passes before the pause.
    harness.step(3);
    harness.director()->pause();
    // Ten times the whole delay, none of which counts while the director is paused.
    harness.step(60);
    EXPECT_TRUE(takeHeard().empty());
    harness.director()->resume();
    // The wait goes on where it stopped: 3 frames before the pause and 2 now make 5, and the next
    // step is the sixth.
    harness.step(2);
    EXPECT_TRUE(takeHeard().empty());
    harness.step(1);
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"Video_Completed bool true"});
}

TEST_F(ExportsTest, WindowSizeQueriesAnswerTheWindowInDesignUnits)
{
    // A 640 x 1136 frame with the 320-wide design size at a fixed width.
    engine::Size window = harness.director()->getWinSize();
    // The width is fixed at 320, so the height follows from the frame's proportions: 1136 * 320 /
    // 640 = 568.
    ASSERT_EQ(window.width, 320);
    ASSERT_EQ(window.height, 568);
    EXPECT_EQ(askFromJava("windowSizeX"), 320);
    EXPECT_EQ(askFromJava("windowSizeY"), 568);
    // Each query logs twice, first its name and then the answer with six decimals.
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "D/NativeInterface: windowSizeX",
                                "D/NativeInterface: windowSizeX 320.000000",
                                "D/NativeInterface: windowSizeY",
                                "D/NativeInterface: windowSizeY 568.000000",
                            }));
}

TEST(ExportsWithoutAScene, AReportWithNoSceneRunningIsLost)
{
    std::vector<std::string> heard;
    engine::testing::Harness harness;
    // Listening works without a scene, so the silence at the end is not for want of a listener.
    listenToAll(heard);
    dispatchVideoCompleted(true);
    // Called directly with a null env and caller, which these exports do not need.
    Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup(nullptr, nullptr);
    Java_jp_co_bexora_Zupo_Zupo_requestPermissionsResultExternalStorage(nullptr, nullptr, JNI_TRUE);
    // A scene that starts after the reports does not pick them up, even over 20 frames.
    harness.runScene(engine::Scene::create());
    harness.step(20);
    EXPECT_TRUE(heard.empty());
}

TEST(ExportsWithoutAScene, ReportsWithoutADirectorDoNothingAndMakeNone)
{
    // The test means something only if no director is left from an earlier one, so it stops here
    // otherwise.
    ASSERT_FALSE(Director::hasInstance());
    engine::testing::LogCapture logs;
    dispatchVideoCompleted(true);
    Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup(nullptr, nullptr);
    Java_jp_co_bexora_GameUtils_Rewards_HintHelper_hintNormCompleted(nullptr, nullptr, JNI_TRUE);
    Java_jp_morvelanti_Social_GooglePlayServices_GooglePlayServicesManager_getRankingComplete(nullptr, nullptr, 5);
    // With no director there is no window to measure, and the width reads 0.
    EXPECT_EQ(Java_jp_co_bexora_Zupo_Zupo_windowSizeX(nullptr, nullptr), 0);
    // Director::getInstance is not a harmless way to look for a director; this checks that the
    // reports left none behind.
    EXPECT_FALSE(Director::hasInstance());
}

} // namespace
