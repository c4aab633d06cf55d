/*
 * Drives the result screen against a test Java VM and checks the exact calls, sounds, message
 * boxes and coins that a press or a platform event leads to. The fixture starts the VM, clears
 * what earlier tests left, and holds a world with a result screen built on it. A test opens the
 * screen, forgets what the opening recorded, acts, and then takes what was recorded since, so the
 * place of the forgetting decides what a check sees. Parameterized suites replay the video offer
 * with different Java answers and completion payloads.
 */
#include "Scene/tests/ResultScreen.h"
#include "Scene/tests/jni/VideoCases.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestJavaVM.h"
#include "engine/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace screens;
using engine::MessageBox;
using engine::testing::TestJavaVM;
using Calls = std::vector<std::string>;

// The level in the text comes from the opened result: tests that expect this text open {3, 12}.
const char* const kShareText = "Level3-12をクリア！\nさくっと脳トレできる【Zupo】をやっています\n#Zupo\n";
// Four game ends bring the offer half a second after the screen shows.
const Cleared kOfferDue{1, 7, false, 4};
// At 1/60 s a frame, 30 frames make up the half second.
constexpr int kOfferFrames = 30;

class ClearLayerCallOutsTest : public ::testing::Test {
protected:
    // The language has to arrive through the constructor because the world is built with it,
    // before any test body runs.
    explicit ClearLayerCallOutsTest(engine::LanguageType language = engine::LanguageType::English)
        : world(play::withLanguage(language))
    {
        // The world and the result screen already exist here, since member initializers run before
        // this body.
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
        MessageBox::clearLastShown();
    }

    // Sets the three answers that decide how a video request ends. Call it before the press that
    // asks for the video, or that press meets the answers set earlier.
    void answerJava(bool connected, bool available, bool started)
    {
        TestJavaVM::setAnswer("getIsConnected", connected ? "true" : "false");
        TestJavaVM::setAnswer("isEnableShowVideoAdStir", available ? "true" : "false");
        TestJavaVM::setAnswer("showVideoAdStir", started ? "true" : "false");
    }

    /// The result screen with the offer on it, and the calls and sounds so far forgotten.
    void showOffer()
    {
        result.open(kOfferDue);
        world.harness.step(kOfferFrames);
        // A fatal assertion returns from this helper only; the test that called it carries on with
        // its next line.
        ASSERT_EQ(result.popupKinds(), std::vector<std::string>{"offer"});
        forget();
    }

    // Taking a log also empties it, so dropping the returned values is enough to start afresh.
    void forget()
    {
        TestJavaVM::takeCalls();
        world.takeSounds();
    }

    // Must stay declared above the result screen, which is constructed from it; destruction then
    // runs in reverse, so the world outlives the screen.
    ScreenWorld world;
    ResultScreen result{world};
};

TEST_F(ClearLayerCallOutsTest, EachButtonReportsItsEvent)
{
    struct Case {
        const char* button;
        Calls calls;
    };
    const std::string share = std::string("launchTwitterWithMessage ") + kShareText;
    // Calls are compared as an ordered list: share must send its event first and the text second,
    // while shop must make no Java call at all.
    for (const Case& c : {Case{"title", {"reportFlurryWithEvent E_TITLE_BUTTON"}},
                          Case{"select", {"reportFlurryWithEvent E_OTHER_BUTTON"}},
                          Case{"next", {"reportFlurryWithEvent E_RETRY_BUTTON"}},
                          Case{"share", {"reportFlurryWithEvent E_TWITTER", share}}, Case{"shop", {}}}) {
        SCOPED_TRACE(c.button);
        // Opened anew in each round, so the item looked up below belongs to a screen that no
        // earlier press has touched.
        result.open({3, 12});
        forget();
        const std::string button = c.button;
        engine::MenuItem* item = button == "title"    ? result.titleItem()
                                 : button == "select" ? result.selectItem()
                                 : button == "next"   ? result.nextItem()
                                 : button == "share"  ? result.shareItem()
                                                      : result.shopItem();
        world.tap(item);
        EXPECT_EQ(TestJavaVM::takeCalls(), c.calls);
        // An empty scene takes over, so the next round does not start on top of whatever this
        // button opened.
        world.harness.runScene(engine::Scene::create());
    }
}

TEST_F(ClearLayerCallOutsTest, APermissionAnswerStillSharesTheTextAlone)
{
    result.open({3, 12});
    forget();
    const std::string share = std::string("launchTwitterWithMessage ") + kShareText;
    // With no picture path set, granted and denied lead to the same single call. An event without
    // a value, posted after the loop, leads to none.
    for (std::optional<bool> granted : {std::optional<bool>(true), std::optional<bool>(false)}) {
        ResultScreen::post(PlatformEvents::PermissionsResultExternalStorage, granted);
        EXPECT_EQ(TestJavaVM::takeCalls(), Calls{share});
    }
    ResultScreen::post(PlatformEvents::PermissionsResultExternalStorage, std::nullopt);
    EXPECT_TRUE(TestJavaVM::takeCalls().empty());
}

TEST_F(ClearLayerCallOutsTest, ASharePictureGoesWithTheTextOnceAPermissionIsGranted)
{
    ClearLayer* layer = result.open({3, 12});
    // This path is what turns the text-only share of the test above into a share with a picture.
    layer->setFilePath("/pictures/result.png");
    forget();
    ResultScreen::post(PlatformEvents::PermissionsResultExternalStorage, true);
    EXPECT_EQ(TestJavaVM::takeCalls(),
              Calls{std::string("launchTwitterWithImage ") + kShareText + " /pictures/result.png"});
}

TEST_F(ClearLayerCallOutsTest, AfterLeavingTheScreenHearsNoMoreEvents)
{
    answerJava(true, true, true);
    showOffer();
    // Yes starts the video, so its completion is still awaited when the next line replaces the
    // screen. Completing it afterwards must pay no coin and resume no music.
    result.answer("yes");
    world.harness.runScene(engine::Scene::create());
    forget();
    ResultScreen::post(PlatformEvents::PermissionsResultExternalStorage, true);
    ResultScreen::videoCompleted(true);
    EXPECT_TRUE(TestJavaVM::takeCalls().empty());
    EXPECT_TRUE(world.takeSounds().empty());
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
}

TEST_F(ClearLayerCallOutsTest, ANewRecordShowsItsMarkAndAsksForAReview)
{
    struct Case {
        long long score;
        long long best;
        bool record;
    };
    // Reaching the old best is enough for a record, so 9 against 9 counts, but a score of 0
    // against a best of 0 does not.
    for (const Case& c : {Case{0, 0, false}, Case{5, 9, false}, Case{9, 9, true}, Case{12, 9, true}}) {
        SCOPED_TRACE(c.score);
        GameScene::setBestPoint(GameModeNormal, 1, c.best);
        engine::Scene* scene = ClearLayer::sceneWithResult(GameModeNormal, c.score);
        // A plain node under tag 12 plays the part of the mark. It goes in before the scene runs,
        // because its visibility is checked as soon as runScene returns.
        engine::Node* mark = engine::Node::create();
        scene->getChildByTag(1)->addChild(mark, 12, 12);
        world.harness.runScene(scene);
        EXPECT_EQ(mark->isVisible(), c.record);
        forget();
        // The review request comes within these six frames, a tenth of a second; one made on entry
        // would have been forgotten just above and fail the record cases.
        world.harness.step(6);
        EXPECT_EQ(TestJavaVM::takeCalls(), c.record ? Calls{"showReviewPopup"} : Calls{});
        world.harness.runScene(engine::Scene::create());
    }
}

// --- The video offer ---------------------------------------------------------------------------------------------

class OfferTest : public ClearLayerCallOutsTest, public ::testing::WithParamInterface<VideoCase> {};

// The case name becomes part of the test name, so it has to be unique and made of characters
// googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Answers, OfferTest, ::testing::ValuesIn(videoCases(true)),
                         [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

TEST_P(OfferTest, YesStartsTheVideoOrSaysWhyItCannot)
{
    const VideoCase& c = GetParam();
    answerJava(c.connected, c.available, c.started);
    showOffer();
    result.answer("yes");
    EXPECT_EQ(TestJavaVM::takeCalls(), c.javaCalls);
    EXPECT_EQ(world.takeSounds(), c.sounds);
    EXPECT_EQ(MessageBox::getLastTitle(), c.boxTitle);
    // The offer closes whatever the Java side answered, and the count of game ends that brought it
    // up is back at zero.
    EXPECT_TRUE(result.popups().empty());
    EXPECT_EQ(world.manager()->getGameEndTimes(), 0);

    // Only a video that began leaves its listener: a completion grants the coin for it alone.
    const bool began = c.began();
    ResultScreen::videoCompleted(true);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), began ? 1 : 0);
    EXPECT_EQ(result.popupKinds(), began ? std::vector<std::string>{"coin"} : std::vector<std::string>{});
}

class JapaneseOfferTest : public ClearLayerCallOutsTest {
protected:
    JapaneseOfferTest() : ClearLayerCallOutsTest(engine::LanguageType::Japanese) {}
};

TEST_F(JapaneseOfferTest, TheBoxesSpeakJapanese)
{
    // With all three answers false, the box speaks of the connection, so that answer wins over the
    // others. Connected but with no video available, the second round gets the other text.
    answerJava(false, false, false);
    showOffer();
    result.answer("yes");
    EXPECT_EQ(MessageBox::getLastMessage(), "接続を確認してお試しください。");
    EXPECT_EQ(MessageBox::getLastTitle(), "インターネットに\n接続できませんでした。");

    // The first result screen is replaced before a second offer is opened in the same world.
    world.harness.runScene(engine::Scene::create());
    answerJava(true, false, false);
    showOffer();
    result.answer("yes");
    EXPECT_EQ(MessageBox::getLastMessage(), "時間を置いて再度お試しください。");
    EXPECT_EQ(MessageBox::getLastTitle(), "動画を表示できませんでした。");
}

TEST_F(ClearLayerCallOutsTest, TheEnglishBoxesSayTheSameInEnglish)
{
    answerJava(false, false, false);
    showOffer();
    result.answer("yes");
    EXPECT_EQ(MessageBox::getLastMessage(), "Please check the connection and try again");

    world.harness.runScene(engine::Scene::create());
    answerJava(true, false, false);
    showOffer();
    result.answer("yes");
    EXPECT_EQ(MessageBox::getLastMessage(), "Please wait a little bit and try again later");
}

struct CompletionCase {
    const char* name;
    // Empty stands for an event posted without a payload, which is not the same input as false.
    std::optional<bool> watched;
};

// googletest finds this overload by argument-dependent lookup and prints the name in its messages
// in place of the raw bytes.
void PrintTo(const CompletionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompletionTest : public ClearLayerCallOutsTest, public ::testing::WithParamInterface<CompletionCase> {};

INSTANTIATE_TEST_SUITE_P(Payloads, CompletionTest,
                         ::testing::Values(CompletionCase{"Watched", true}, CompletionCase{"NotWatched", false},
                                           CompletionCase{"NoPayload", std::nullopt}),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(CompletionTest, TheCompletionResumesTheMusicAndAWatchedVideoEarnsACoin)
{
    // A missing payload counts as not watched: the music still resumes, but no coin is earned.
    const bool watched = GetParam().watched.value_or(false);
    answerJava(true, true, true);
    showOffer();
    result.answer("yes");
    // Drops the calls and sounds of starting the video, so that resuming the music is the only
    // sound left to find.
    forget();

    ResultScreen::videoCompleted(GetParam().watched);
    EXPECT_EQ(world.takeSounds(), Calls{"resumeBackgroundMusic"});
    EXPECT_EQ(world.manager()->getTotalHintCoins(), watched ? 1 : 0);
    EXPECT_EQ(result.popupKinds(), watched ? std::vector<std::string>{"coin"} : std::vector<std::string>{});
    // One completion per offer: the listener went with the first.
    ResultScreen::videoCompleted(true);
    EXPECT_EQ(world.manager()->getTotalHintCoins(), watched ? 1 : 0);
    if (watched) {
        result.answer("close");
        EXPECT_TRUE(result.popups().empty());
    }
}

// The earned-coin popup and the shop overlay share a tag: each popup closes itself, and the shop stays until its
// own back button.
TEST_F(ClearLayerCallOutsTest, TheShopOpenedBeforeTheVideoEndsNeverLeavesTheScreenStuck)
{
    answerJava(true, true, true);
    showOffer();
    result.answer("yes");
    // The shop opens while the video is still running, so both the offer's listener and the shop
    // hear the completion.
    world.tap(result.shopItem());
    ShopScene* shop = result.shop();
    ASSERT_NE(shop, nullptr);

    ResultScreen::videoCompleted(true);
    // The shop counts every watched video as well, as it would for its own.
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 2);
    ASSERT_EQ(result.popupKinds(), std::vector<std::string>{"coin"});
    result.answer("close");
    EXPECT_TRUE(result.popups().empty());
    EXPECT_EQ(result.shop(), shop);

    // The first child of the node under tag 6 is the shop's back button.
    world.tap(shop->getChildByTag(6)->getChildren().at(0));
    EXPECT_EQ(result.shop(), nullptr);
    forget();
    // The share sound shows that the result screen takes touches again once both the popup and the
    // shop are gone.
    world.tap(result.shareItem());
    EXPECT_EQ(world.takeSounds(), Calls{"playEffect SE_Enter.mp3 false 1 0 1"});
}

} // namespace
