// Runs against an app whose main class lacks every method the library calls and which has no rewarded-video
// manager class at all (bare-java/): the game must go on as if there were no Java side.

#include "Bridge/AppCallOuts.h"
#include "Bridge/SceneEnterCode.h"
#include "Bridge/VideoAdCallOuts.h"

#include "engine/platform/JniHelper.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JniHelper;
using engine::testing::TestJavaVM;

class MissingJavaSideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
    }

    /// What the failed lookups logged, with the check that none left a Java exception behind.
    std::vector<std::string> takeLog()
    {
        EXPECT_FALSE(env->ExceptionCheck());
        std::vector<std::string> lines = logs.lines();
        logs.clear();
        return lines;
    }

    JNIEnv* env = nullptr;
    engine::testing::LogCapture logs;
};

TEST_F(MissingJavaSideTest, AMissingMethodMakesACallOutANoOpWithItsDefaultAnswer)
{
    setWindowSize(320, 480);
    onSceneEnter(SceneEnterCodeTitle);
    launchTwitterWithImage("text", "/tmp/result.png");
    rankingReportScore(10, 1);
    EXPECT_FALSE(getIsConnected());
    EXPECT_FALSE(showPopAdReviewRequestWithTag("review"));
    EXPECT_FALSE(requestPermissionExternalStorage());
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.setWindowSize(FF)V not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.onSceneEnter(I)V not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.launchTwitterWithImage"
                             "(Ljava/lang/String;Ljava/lang/String;)V not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.rankingReportScore(JI)V not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.getIsConnected()Z not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.showPopAdReviewRequestWithTag"
                             "(Ljava/lang/String;)Z not found",
                             "JniHelper: static method jp/morvelanti/Zupo/Zupo.requestPermissionExternalStorage()Z "
                             "not found",
                         }));
}

TEST_F(MissingJavaSideTest, AMissingClassMakesTheVideoCallOutsAnswerNo)
{
    // The screens' video offer asks these in turn; all answering no shows the no-video message.
    EXPECT_FALSE(isEnableShowVideoAdStir());
    EXPECT_FALSE(showVideoAdStir());
    EXPECT_EQ(getIncentiveVideoAdType(), "");
    const std::string missing = "JniHelper: class jp/morvelanti/Incentive/IncentiveManager not found";
    EXPECT_EQ(takeLog(), (std::vector<std::string>{missing, missing, missing}));
}

} // namespace
