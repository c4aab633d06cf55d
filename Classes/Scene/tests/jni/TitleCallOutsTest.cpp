/*
 * Runs the title screen against a test Java VM and checks which calls, sounds and screens follow
 * from entering it, pressing its buttons and receiving platform events. The fixture registers the
 * native house ad callback, so the Java side can reach the C++ code during a test. Most tests open
 * the title quietly, act, then take the recorded calls and sounds, which empties those logs for
 * the next step. The share tests turn drawing on, because they capture the screen to a file, and
 * they step frames since a capture ends later than the press.
 */
#include "Scene/tests/TitleWorld.h"

#include "App/PrivateUserDefault.h"
#include "Bridge/ExportedCallbacks.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/ShopScene.h"
#include "Scene/TutorialLayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace screens;
using engine::testing::TestJavaVM;
using Calls = std::vector<std::string>;

const std::string kShareText = "さくっと脳トレできる【Zupo】をやっています\n#Zupo\n";

// Binds the exported function to the Java class's native method. Java throws an
// UnsatisfiedLinkError when a native method is called that is neither registered nor found in a
// loaded library. The signature "()V" means no arguments and no result.
void registerHouseAdExport()
{
    JNINativeMethod method = {const_cast<char*>("showHouseAdPopup"), const_cast<char*>("()V"),
                              reinterpret_cast<void*>(&Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup)};
    ASSERT_TRUE(TestJavaVM::registerNatives("jp/morvelanti/Zupo/Zupo", &method, 1));
}

engine::testing::Harness::Options drawing()
{
    engine::testing::Harness::Options options;
    options.drawing = true;
    return options;
}

/// The width and height a PNG file's header gives; zero when it is not one.
engine::Size pngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A PNG file opens with 8 signature bytes, then the first chunk's 4-byte length and 4-byte
    // type, so the width starts at byte 16, the height at byte 20, and 24 bytes cover both. The
    // bytes are unsigned so that values above 127 do not turn negative when shifted.
    unsigned char header[24] = {};
    // Also catches a missing file and one shorter than 24 bytes, as both fail the read.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return engine::Size::ZERO;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return engine::Size::ZERO;
    // PNG stores its numbers with the highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    auto number = [&](int at) {
        return static_cast<float>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    return engine::Size(number(16), number(20));
}

class TitleCallOutsTest : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can turn drawing on before the world
    // is built.
    explicit TitleCallOutsTest(const engine::testing::Harness::Options& options = {}) : world(options)
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
        registerHouseAdExport();
    }

    /// Opens a title and forgets what its entry called and played.
    TitleLayer* openQuietly()
    {
        TitleLayer* title = world.open();
        TestJavaVM::takeCalls();
        world.takeSounds();
        return title;
    }

    TitleWorld world;
};

TEST_F(TitleCallOutsTest, EnteringTellsTheJavaSideThenStartsTheMusic)
{
    // Clears the sounds recorded before the title opens, so the list checked below holds those of
    // the entry alone.
    world.takeSounds();
    world.open();
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"onSceneEnter 1", "checkShowHouseAdPopUp"}));
    EXPECT_EQ(world.takeSounds(), Calls{kTitleMusic});
}

TEST_F(TitleCallOutsTest, AnEndedSessionPausesTheMusicRightAfterItStarts)
{
    // Set before the title opens, as the session state matters on entry. The music is still
    // started first and only then paused.
    PrivateUserDefault::setValue("isEnding", true);
    world.takeSounds();
    world.open();
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"onSceneEnter 1", "checkShowHouseAdPopUp"}));
    EXPECT_EQ(world.takeSounds(), (Calls{kTitleMusic, "pauseBackgroundMusic"}));
}

TEST_F(TitleCallOutsTest, AHouseAdThatTheJavaSideAsksForOnEntryAppearsATenthOfASecondLater)
{
    // The title asks this question while it enters, so the answer has to be in place before it
    // opens.
    TestJavaVM::setAnswer("checkShowHouseAdPopUp", "true");
    // Six frames of 1/60 s, the frame of the entry included.
    TitleLayer* title = world.open();
    // Entry is frame one, so four more make five and the popup is not there yet; the single step
    // after the check is the sixth.
    world.harness.step(4);
    EXPECT_EQ(title->getChildByTag(26), nullptr);
    world.harness.step();
    EXPECT_NE(title->getChildByTag(26), nullptr);
}

TEST_F(TitleCallOutsTest, TheHouseAdPictureOpensThePromotedPageAndTheCloseSendsTheScreenCode)
{
    TitleLayer* title = openQuietly();
    // The event puts up the house ad directly, without the question to the Java side that entry
    // asks.
    TitleWorld::dispatch("housead");
    world.tap(title->getChildByTag(28));
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{"launchWebView housead"});

    world.harness.step();
    TitleWorld::dispatch("housead");
    // The close button lies one level deeper than the picture: it is child 30 of the node under
    // tag 29. Pressing it sends the same screen code as entering the title.
    world.tap(title->getChildByTag(29)->getChildByTag(30));
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{"onSceneEnter 1"});
    EXPECT_EQ(title->getChildByTag(26), nullptr);
    // Nothing has taken the sounds since the title opened, so this covers both rounds: neither the
    // picture nor the close plays one.
    EXPECT_EQ(world.takeSounds(), Calls{});
}

// The buttons play their sound and send their event, then open their screen: start opens the tutorial on the
// first run (ending in level select) and level select once it is seen; help replays the tutorial (ending on the
// title).
TEST_F(TitleCallOutsTest, TheNavigationButtonsPlayTheirSoundAndSendTheirEvent)
{
    enum class Opens { TutorialToLevelSelect, TutorialToTitle, LevelSelect, Shop };
    struct Press {
        const char* name;
        // A function and not a pointer, because each round opens a new title and the button must
        // be looked up on that one.
        std::function<engine::MenuItem*()> button;
        bool tutorialSeen;
        Calls events;
        Opens opens;
    };
    const Press presses[] = {
        {"start on the first run", [this] { return world.startButton(); }, false,
         {"reportFlurryWithEvent T_GAME_START"}, Opens::TutorialToLevelSelect},
        {"start once the tutorial is seen", [this] { return world.startButton(); }, true,
         {"reportFlurryWithEvent T_GAME_START"}, Opens::LevelSelect},
        {"help", [this] { return world.helpButton(); }, true, {"reportFlurryWithEvent T_HELP"},
         Opens::TutorialToTitle},
        {"shop", [this] { return world.shopButton(); }, false, {}, Opens::Shop},
        {"coin", [this] { return world.coinButton(); }, false, {}, Opens::Shop},
    };
    for (const Press& press : presses) {
        // The flag is written before the press, since start chooses its screen by it: the tutorial
        // while it is set, level select once it is cleared.
        world.manager()->setShouldShowTutorial(!press.tutorialSeen);
        openQuietly();
        world.tap(press.button());
        EXPECT_EQ(world.takeSounds(), Calls{play::kButtonSound}) << press.name;
        EXPECT_EQ(TestJavaVM::takeCalls(), press.events) << press.name;
        // The title never clears the tutorial flag: the tutorial does, once entered.
        EXPECT_EQ(world.manager()->shouldShowTutorial(), !press.tutorialSeen) << press.name;
        // The new screen becomes the running scene only with the next frame.
        world.harness.step();
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        auto* tutorial = dynamic_cast<TutorialLayer*>(running);
        switch (press.opens) {
        case Opens::TutorialToLevelSelect:
        case Opens::TutorialToTitle:
            // Fatal, because the next line goes through this pointer.
            ASSERT_NE(tutorial, nullptr) << press.name;
            // Start and help open the same tutorial class; this flag tells them apart, false after
            // start and true after help.
            EXPECT_EQ(tutorial->getShouldBackToTitle(), press.opens == Opens::TutorialToTitle) << press.name;
            break;
        case Opens::LevelSelect:
            EXPECT_NE(dynamic_cast<SelectLevelScene*>(running), nullptr) << press.name;
            break;
        case Opens::Shop:
            // The tutorial and level select are running scenes themselves, while the shop is a
            // child of its scene under tag 1.
            EXPECT_NE(dynamic_cast<ShopScene*>(running->getChildByTag(1)), nullptr) << press.name;
            break;
        }
    }
}

struct SoundCase {
    const char* name;
    bool effectsOn;
    bool musicOn;
    // Index 0 shows the switch as on, index 1 as off.
    unsigned shownIndex;
};

class TitleSoundSwitchTest : public TitleCallOutsTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TitleSoundSwitchTest, ShowsOnOnlyWhenBothAreOnAndSwitchesBothTogether)
{
    const SoundCase& c = GetParam();
    SoundManager* sounds = SoundManager::getInstance();
    // Both settings are stored before the title opens, because the switch takes its first index
    // from them.
    sounds->setSoundEnable(c.effectsOn);
    sounds->setBackgroundMusicEnable(c.musicOn);
    openQuietly();
    engine::MenuItemToggle* toggle = world.soundSwitch();
    EXPECT_EQ(toggle->getSelectedIndex(), c.shownIndex);

    // Two taps go through both directions from any stored state. MusicOff starts at index 1
    // although effects are on, so its first tap turns both on and its second turns both off.
    for (int tap = 0; tap < 2; ++tap) {
        // Read before the tap: a switch that shows off is about to be turned on.
        const bool on = toggle->getSelectedIndex() == 1;
        // Created anew for each tap, so a line logged by the first cannot satisfy the check of the
        // second.
        engine::testing::LogCapture log;
        world.tap(toggle);
        SCOPED_TRACE(on ? "turned on" : "turned off");
        EXPECT_EQ(toggle->getSelectedIndex(), on ? 0u : 1u);
        EXPECT_TRUE(log.contains(on ? "soundTouched toggle.selected:0" : "soundTouched toggle.selected:1"));
        EXPECT_EQ(sounds->isSoundEnable(), on);
        EXPECT_EQ(sounds->isBackgroundMusicEnable(), on);
        const Calls played = world.takeSounds();
        EXPECT_TRUE(ScreenWorld::has(played, on ? kTitleMusic : "stopBackgroundMusic"));
        // Unlike the navigation buttons, the switch does not play the button sound, whichever way
        // it goes.
        EXPECT_FALSE(ScreenWorld::has(played, play::kButtonSound));
        EXPECT_EQ(TestJavaVM::takeCalls(),
                  Calls{on ? "reportFlurryWithEvent T_SOUND_ON" : "reportFlurryWithEvent T_SOUND_OFF"});
    }
}

INSTANTIATE_TEST_SUITE_P(StoredStates, TitleSoundSwitchTest,
                         ::testing::Values(SoundCase{"BothOn", true, true, 0}, SoundCase{"MusicOff", true, false, 1},
                                           SoundCase{"BothOff", false, false, 1}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST_F(TitleCallOutsTest, TheOperationsNoButtonReachesKeepTheirCallsAndEvents)
{
    // The methods are called directly with a null sender, as there is no button to tap for them.
    TitleLayer* title = openQuietly();
    title->rankingTouched(nullptr);
    EXPECT_EQ(world.takeSounds(), Calls{play::kButtonSound});
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"rankingShowLeaderBoard 1", "reportFlurryWithEvent T_WORLD_RANKING"}));

    title->houseAdTouched(nullptr);
    EXPECT_EQ(world.takeSounds(), Calls{play::kButtonSound});
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"launchWebView appinfo", "reportFlurryWithEvent T_HOUSEAD_APPS"}));
    // Opening the app page also stores the time of the visit, which the test world fixes at kNow.
    EXPECT_EQ(PrivateUserDefault::getLastViewDateMoreApps(), kNow);

    engine::testing::LogCapture log;
    title->moreAppsTouched(nullptr);
    EXPECT_EQ(world.takeSounds(), Calls{"playEffect SE_Enter.mp3 false 1 0 1"});
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{"reportFlurryWithEvent T_RECOMMEND_BUTTON"});
    EXPECT_TRUE(log.contains("TitleLayer::moreAppsTouched"));
}

class TitleShareTest : public TitleCallOutsTest {
protected:
    TitleShareTest() : TitleCallOutsTest(drawing()) {}

    std::string capturePath() const { return world.harness.writablePath() + "result.png"; }
};

TEST_F(TitleShareTest, ACapturedScreenIsSharedWithTheText)
{
    openQuietly();
    // Text of 16 bytes is too short for a PNG header, so pngSize would give zero if the capture
    // left this file in place. The temporary stream closes at the end of the statement, so the
    // text is on disk before the press.
    std::ofstream(capturePath()) << "an older picture";
    world.tap(world.shareButton());
    EXPECT_EQ(world.takeSounds(), Calls{play::kButtonSound});
    // The press itself only reports its event and shows the indicator; hiding it and sharing wait
    // for the capture, one frame later.
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"reportFlurryWithEvent T_TWITTER", "showIndicator"}));
    world.harness.step();
    EXPECT_EQ(TestJavaVM::takeCalls(),
              (Calls{"hideIndicator", "launchTwitterWithImage " + kShareText + " " + capturePath()}));
    EXPECT_EQ(pngSize(capturePath()), engine::Size(640, 1136));
}

TEST_F(TitleShareTest, AFailedCaptureSharesTheTextAlone)
{
    openQuietly();
    // A folder in the capture file's place cannot be written over.
    std::filesystem::create_directory(capturePath());
    world.tap(world.shareButton());
    world.harness.step();
    // The indicator is hidden on failure too, and the share falls back to the message call without
    // a path.
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"reportFlurryWithEvent T_TWITTER", "showIndicator", "hideIndicator",
                                              "launchTwitterWithMessage " + kShareText}));
}

TEST_F(TitleShareTest, APermissionAnswerSharesTheTextAtOnceOrTheCaptureAndNoAnswerDoesNothing)
{
    openQuietly();
    const engine::Value denied(false);
    // Denied shares the text at once, so no frame is stepped before the check.
    TitleWorld::dispatch("PermissionsResultExternalStorage", &denied);
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{"launchTwitterWithMessage " + kShareText});

    TitleWorld::dispatch("PermissionsResultExternalStorage");
    // This frame would let a capture finish, so the empty list shows that an event without a value
    // started none.
    world.harness.step();
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{});

    const engine::Value granted(true);
    TitleWorld::dispatch("PermissionsResultExternalStorage", &granted);
    world.harness.step();
    // The calls match those of a press, but without the event, as no button was involved.
    EXPECT_EQ(TestJavaVM::takeCalls(), (Calls{"showIndicator", "hideIndicator",
                                              "launchTwitterWithImage " + kShareText + " " + capturePath()}));
}

TEST_F(TitleShareTest, TwoPressesBeforeTheCaptureEndsMakeOneCaptureAndOneShare)
{
    openQuietly();
    world.tap(world.shareButton());
    // Comes before any frame has run, so the first capture is still pending. This press plays its
    // sound and reports its event, but shows no second indicator.
    world.tap(world.shareButton());
    EXPECT_EQ(world.takeSounds(), (Calls{play::kButtonSound, play::kButtonSound}));
    // One frame is enough for a capture; the others give a second one time to show up in the calls
    // if it was made.
    world.harness.step(3);
    EXPECT_EQ(TestJavaVM::takeCalls(),
              (Calls{"reportFlurryWithEvent T_TWITTER", "showIndicator", "reportFlurryWithEvent T_TWITTER",
                     "hideIndicator", "launchTwitterWithImage " + kShareText + " " + capturePath()}));
}

TEST_F(TitleShareTest, TheCaptureCompletesAfterTheTitleIsGone)
{
    openQuietly();
    world.tap(world.shareButton());
    // Another screen is asked for in the same frame, as a start press would.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    world.harness.step();
    EXPECT_EQ(dynamic_cast<TitleLayer*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    // The share still goes out in full, so finishing the capture must not depend on the title
    // being alive.
    EXPECT_EQ(TestJavaVM::takeCalls(),
              (Calls{"reportFlurryWithEvent T_TWITTER", "showIndicator", "hideIndicator",
                     "launchTwitterWithImage " + kShareText + " " + capturePath()}));
    // Nothing is checked afterwards: it is enough that a further frame runs after the late share.
    world.harness.step();
}

TEST_F(TitleCallOutsTest, AfterTheTitleIsReplacedNeitherEventReachesIt)
{
    TitleLayer* title = openQuietly();
    // Keeps the title alive after its scene is replaced, so that its children can still be
    // examined below; the release at the end balances it.
    title->retain();
    world.harness.runScene(engine::Scene::create());
    TestJavaVM::takeCalls();
    TitleWorld::dispatch("housead");
    const engine::Value granted(true);
    TitleWorld::dispatch("PermissionsResultExternalStorage", &granted);
    // Gives a capture the frame it would need, so the empty call list also rules out a delayed
    // share.
    world.harness.step();
    EXPECT_EQ(TestJavaVM::takeCalls(), Calls{});
    EXPECT_EQ(title->getChildByTag(26), nullptr);
    title->release();
}

} // namespace
