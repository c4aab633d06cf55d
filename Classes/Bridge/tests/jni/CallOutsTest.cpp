/*
 * Drives the native call-outs against a test JavaVM whose Java side records each call as a line of
 * text, and compares those lines with what was passed in. One table of calls serves two tests:
 * with the JavaVM attached each entry must produce its line, and with it detached each must only
 * log a failed lookup. Further tests set the Java side's answers and check that booleans and texts
 * come back unchanged. The fixture attaches the JavaVM again after each test, since one of them
 * takes it away.
 */
#include "Bridge/AnalyticsEvents.h"
#include "Bridge/AppCallOuts.h"
#include "Bridge/SceneEnterCode.h"
#include "Bridge/VideoAdCallOuts.h"

#include "engine/platform/JniHelper.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JniHelper;
using engine::testing::TestJavaVM;

class CallOutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The JavaVM has to be running before its test state can be reset.
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
    }
    // Runs even when a test stops early, so a detached JavaVM does not carry over into the next
    // test.
    void TearDown() override { JniHelper::setJavaVM(TestJavaVM::start(ZUPO_TEST_CLASS_PATH)); }

    // Also false when there is no env, so it proves something only while a JavaVM is attached.
    static bool exceptionPending()
    {
        JNIEnv* env = JniHelper::getEnv();
        return env && env->ExceptionCheck();
    }

    // Captures log lines for the length of one test; a successful call-out is expected to add
    // none.
    engine::testing::LogCapture logs;
};

struct CallCase {
    std::function<void()> call;
    const char* javaSees; // the line the Java side records
};

// The order matters: the recorded Java calls are compared as one list in this order. The number of
// entries matters too, because the test without a JavaVM derives its expected log count from it.
// Every entry must therefore make exactly one Java lookup, which is why getIsNeedToDisplay is not
// among them.
const std::vector<CallCase>& everyCallOut()
{
    static const std::vector<CallCase> cases = {
        {[] { setWindowSize(320, 568); }, "setWindowSize 320.0 568.0"},
        {[] { onSceneEnter(SceneEnterCodeTitle); }, "onSceneEnter 1"},
        {[] { checkShowPopUp(); }, "checkShowHouseAdPopUp"},
        {[] { launchWebView("housead"); }, "launchWebView housead"},
        {[] { hideAllAds(); }, "hideAllAds"},
        // A score beyond 32 bits keeps every bit on its way to Java's long.
        {[] { rankingReportScore(4294967301LL, 1); }, "rankingReportScore 4294967301 1"},
        {[] { rankingReportScore(-2, 0); }, "rankingReportScore -2 0"},
        {[] { rankingShowLeaderBoard(3); }, "rankingShowLeaderBoard 3"},
        {[] { launchTwitterWithMessage("Level 2 Stage 15 clear!"); }, "launchTwitterWithMessage Level 2 Stage 15 clear!"},
        {[] { launchTwitterWithImage("shared", "/data/files/result.png"); },
         "launchTwitterWithImage shared /data/files/result.png"},
        {[] { showReviewPopup(); }, "showReviewPopup"},
        {[] { reportFlurryWithEvent(AnalyticsEvents::TitleGameStart); }, "reportFlurryWithEvent T_GAME_START"},
        {[] { reportFlurryWithGameCount(12); }, "reportFlurryWithGameCount 12"},
        {[] { showInterstitialAdWithCount(5); }, "showOptionalAd 5"},
        {[] { showInterstitialAdEveryTime(); }, "showOptionalAdRank"},
        {[] { showIndicator(); }, "showIndicator"},
        {[] { hideIndicator(); }, "hideIndicator"},
        {[] { getIsConnected(); }, "getIsConnected"},
        {[] { addWebViewJNI("appinfo"); }, "addWebView appinfo"},
        {[] { closeWebViewJNI(); }, "closeWebView"},
        {[] { showReviewWithoutPopup(); }, "showReview"},
        {[] { showHintAlert("hint", 30); }, "showHintAlert hint 30"},
        {[] { showPopAdInterstitialWithTag("stage_end"); }, "showPopAdInterstitialWithTag stage_end"},
        {[] { showPopAdReviewRequestWithTag("review"); }, "showPopAdReviewRequestWithTag review"},
        {[] { oauthLaunchTwitterWithMessage("text"); }, "oauthLaunchTwitterWithMessage text"},
        {[] { oauthLaunchTwitterWithImage("text", "/tmp/tweet_img.png"); },
         "oauthLaunchTwitterWithImage text /tmp/tweet_img.png"},
        {[] { permissionCheckExternalStorage(); }, "permissionCheckExternalStorage"},
        {[] { requestPermissionExternalStorage(); }, "requestPermissionExternalStorage"},
        {[] { isEnableShowVideoAdStir(); }, "isEnableShowVideoAdStir"},
        {[] { showVideoAdStir(); }, "showVideoAdStir"},
        {[] { getIncentiveVideoAdType(); }, "getIncentiveVideoAdType"},
    };
    return cases;
}

TEST_F(CallOutsTest, EachCallOutReachesItsJavaMethodWithItsArguments)
{
    std::vector<std::string> expected;
    for (const CallCase& c : everyCallOut()) {
        c.call();
        expected.push_back(c.javaSees);
        // Checked after each call, so that a failure names the call-out that left the exception
        // pending.
        EXPECT_FALSE(exceptionPending()) << c.javaSees;
    }
    // Comparing whole lists catches a missing, repeated or misplaced call as well as a wrong
    // argument.
    EXPECT_EQ(TestJavaVM::takeCalls(), expected);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(CallOutsTest, BooleanCallOutsAnswerWhatJavaAnswers)
{
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"getIsConnected", [] { return getIsConnected(); }},
        {"showPopAdReviewRequestWithTag", [] { return showPopAdReviewRequestWithTag("review"); }},
        {"permissionCheckExternalStorage", [] { return permissionCheckExternalStorage(); }},
        {"requestPermissionExternalStorage", [] { return requestPermissionExternalStorage(); }},
        {"isEnableShowVideoAdStir", [] { return isEnableShowVideoAdStir(); }},
        {"showVideoAdStir", [] { return showVideoAdStir(); }},
    };
    // Each method is asked under both answers, so a call-out that returned a fixed value would
    // fail one of the two.
    for (const auto& [method, call] : cases) {
        TestJavaVM::setAnswer(method, "false");
        EXPECT_FALSE(call()) << method;
        TestJavaVM::setAnswer(method, "true");
        EXPECT_TRUE(call()) << method;
    }
}

TEST_F(CallOutsTest, TheTextCallOutCopiesJavasAnswer)
{
    // No answer has been set yet, so this covers the null case, apart from the empty Java string
    // in the loop below.
    EXPECT_EQ(getIncentiveVideoAdType(), "") << "Java answers null";
    for (const char* answer : {"AdStir", "", "動画リワード"}) {
        TestJavaVM::setAnswer("getIncentiveVideoAdType", answer);
        EXPECT_EQ(getIncentiveVideoAdType(), answer);
    }
    EXPECT_FALSE(exceptionPending());
}

TEST_F(CallOutsTest, GetIsNeedToDisplayAsksNothing)
{
    // This one answers true by itself; the empty call list shows that Java was not asked.
    EXPECT_TRUE(getIsNeedToDisplay());
    EXPECT_TRUE(TestJavaVM::takeCalls().empty());
}

TEST_F(CallOutsTest, ShareTextsReachJavaUnchanged)
{
    // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 differs from standard
    // UTF-8. It arrives intact only if the text is converted properly on the way to Java.
    const std::string text = "レベル3のステージ12をクリア！ 😀 #脳トレ";
    launchTwitterWithMessage(text.c_str());
    launchTwitterWithImage(text.c_str(), "/data/ファイル/result.png");
    // A missing text goes to Java as null rather than crashing the call-out.
    launchTwitterWithMessage(nullptr);
    EXPECT_EQ(TestJavaVM::takeCalls(),
              (std::vector<std::string>{"launchTwitterWithMessage " + text,
                                        "launchTwitterWithImage " + text + " /data/ファイル/result.png",
                                        "launchTwitterWithMessage null"}));
}

TEST_F(CallOutsTest, WithoutAJavaVMEveryCallOutDoesNothingAndAnswersItsDefault)
{
    JniHelper::setJavaVM(nullptr);
    // The answers are ignored here; this pass shows that no entry crashes and gives one log line
    // for each.
    for (const CallCase& c : everyCallOut()) c.call();
    // The six boolean questions and the text question below make seven more lookups, while
    // getIsNeedToDisplay makes none. With the 31 table entries that gives 38 log lines.
    EXPECT_FALSE(getIsConnected());
    EXPECT_FALSE(isEnableShowVideoAdStir());
    EXPECT_FALSE(showVideoAdStir());
    EXPECT_FALSE(showPopAdReviewRequestWithTag("review"));
    EXPECT_FALSE(permissionCheckExternalStorage());
    EXPECT_FALSE(requestPermissionExternalStorage());
    EXPECT_EQ(getIncentiveVideoAdType(), "");
    EXPECT_TRUE(getIsNeedToDisplay());
    // Only the engine's own line for each failed lookup.
    EXPECT_EQ(logs.lines().size(), everyCallOut().size() + 7);
    EXPECT_EQ(logs.lines().front(),
              "JniHelper: no JavaVM attached; jp/morvelanti/Zupo/Zupo.setWindowSize(FF)V is not called");

    // The recorded calls can be read only with the JavaVM attached again; the empty list shows
    // that nothing reached Java meanwhile.
    JniHelper::setJavaVM(TestJavaVM::start(ZUPO_TEST_CLASS_PATH));
    EXPECT_TRUE(TestJavaVM::takeCalls().empty());
}

} // namespace
