/*
 * Plays longer routes through the built program and checks what they leave: screenshots, log lines
 * and the saved store. RouteWriter turns positions of buttons and switches into a script, the
 * program runs it as a separate process, and withStore() then opens the saved values inside the
 * test process. The tour is played with and without the Java side, and two shorter routes cover
 * going to the background and the sound switch.
 */
#include "desktop/route/RouteWriter.h"
#include "desktop/route/Tour.h"
#include "desktop/tests/run/ProgramRun.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Scene/TitleLayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/MenuItemToggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

/// The mean brightness (0 to 255) of a PNG file's pixels, every 8th pixel each way.
float brightness(const std::string& path)
{
    engine::Image image;
    // -1 lies outside the 0 to 255 range, so an unreadable picture can't be taken for a black one.
    if (!image.initWithFile(path)) return -1;
    double sum = 0;
    int count = 0;
    // For a 640 x 1136 screenshot this samples 80 x 142 = 11360 pixels, enough for a mean.
    for (int y = 0; y < image.getHeight(); y += 8) {
        for (int x = 0; x < image.getWidth(); x += 8) {
            const engine::Color4B pixel = image.getPixel(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0;
            ++count;
        }
    }
    return count ? static_cast<float>(sum / count) : -1;
}

class RouteRunTest : public ::testing::Test {
protected:
    /// The program's store folder under XDG_DATA_HOME.
    std::string storeFolder() const { return folder.path() + "data/zupo/"; }

    std::vector<std::pair<std::string, std::string>> env() const { return {{"XDG_DATA_HOME", folder.path() + "data"}}; }

    /// Reads the store in `storeFolder`, as the next start of the game would.
    template <class Check>
    static void withStore(const std::string& storeFolder, Check check)
    {
        engine::testing::Harness::Options options;
        options.writablePath = storeFolder;
        engine::testing::Harness harness(options);
        // The managers are singletons that may still hold values from earlier in this process.
        // Dropping them after the harness has set the writable path makes the next getInstance()
        // start from this store.
        GameManager::destroyInstance();
        SoundManager::destroyInstance();
        check();
        // Dropped again while the harness still exists, so that nothing from this store reaches a
        // later test.
        GameManager::destroyInstance();
        SoundManager::destroyInstance();
    }

    /// The whole tour on a first run, in a fresh writable folder; the checks of its screenshots, its store and
    /// (with the Java side) what it shared and reported.
    void playTheTour(bool withJava)
    {
        std::vector<std::string> shots;
        {
            route::RouteWriter route;
            // writeTour() fills the route and returns the paths of the screenshots it asks for, in
            // the order they are taken; the checks below rely on that order.
            shots = route::writeTour(route, folder.path() + "shots");
            folder.writeFile("tour.txt", route.text());
        }
        // Handed over with --writable, so the tour's store is here and not in storeFolder().
        const std::string store = folder.path() + "store/";
        std::vector<std::string> args{"--headless", "--script", "tour.txt", "--writable", store};
        if (!withJava) args.push_back("--no-java");
        const run::Result result = run::runProgram(args, folder.path(), env());
        ASSERT_EQ(result.status, 0) << result.output;

        std::string previous;
        for (const std::string& shot : shots) {
            SCOPED_TRACE(shot);
            EXPECT_EQ(run::pngSize(shot), engine::Size(640, 1136));
            const std::string bytes = run::readFile(shot);
            // Compares neighbours only: a step that did nothing leaves the same bytes twice, while
            // a return to an earlier screen is allowed. The first shot is compared with "" and so
            // only has to be readable.
            EXPECT_NE(bytes, previous) << "the same picture as the step before";
            previous = bytes;
        }

        const std::string storeFile = store + engine::UserDefault::kFileName;
        ASSERT_TRUE(std::filesystem::exists(storeFile));
        withStore(store, [&] {
            // The file is read as a plain map as well, because finding every cleared level means
            // going over all the keys, not asking for known ones.
            const engine::ValueMap stored = engine::FileUtils::getInstance()->getValueMapFromFile(storeFile);
            std::vector<std::string> cleared;
            for (const auto& [key, value] : stored) {
                // Picks keys that end in "_clear" and have something before it:
                // "stage_1_level_1_clear" has 21 characters, so the comparison starts at 15.
                if (key.size() > 6 && key.compare(key.size() - 6, 6, "_clear") == 0 && value.asBool()) {
                    cleared.push_back(key);
                }
            }
            // Compares the whole list, so a second cleared level fails here just as a missing one
            // does.
            EXPECT_EQ(cleared, std::vector<std::string>{"stage_1_level_1_clear"});
            engine::UserDefault* values = engine::UserDefault::getInstance();
            // The default given is the opposite of what is expected, so a key that was not saved
            // fails. The 0 defaults below do the same for the numbers.
            EXPECT_FALSE(values->getBoolForKey("should_show_tutorial", true));
            EXPECT_EQ(values->getIntegerForKey("stage_unlocked_level_1", 0), 4);
            EXPECT_EQ(values->getIntegerForKey("game_end_times", 0), 1);
            EXPECT_EQ(values->getIntegerForKey("key_current_level", 0), 1);
            EXPECT_EQ(values->getIntegerForKey("key_total_hint_coins", 0), 1);
            EXPECT_EQ(values->getIntegerForKey("coin_reward", 0), 2);
            // Only the key's presence is checked, not its value.
            EXPECT_EQ(stored.count("date_reward"), 1u);
        });

        if (!withJava) {
            EXPECT_EQ(result.output.find("java:"), std::string::npos) << result.output;
            return;
        }
        // The Java side prints the shared text on standard output.
        const std::string shared = "Level1-1をクリア！\nさくっと脳トレできる【Zupo】をやっています\n#Zupo\n";
        EXPECT_NE(result.output.find(shared), std::string::npos) << result.output;
        const std::vector<std::string> inOrder = {
            "java: Zupo.onSceneEnter(1)",
            "java: Zupo.reportFlurryWithEvent(\"T_GAME_START\")",
            "java: Zupo.rankingReportScore(0, 1)",
            "java: Zupo.reportFlurryWithEvent(\"E_TWITTER\")",
            "java: Zupo.reportFlurryWithEvent(\"E_RETRY_BUTTON\")",
            "java: Zupo.onSceneEnter(1)",
        };
        std::size_t at = 0;
        for (const std::string& line : inOrder) {
            // Each search starts behind the previous match, so the lines must come in this order,
            // though others may stand between them. The first and last entries are equal: the last
            // one needs a second onSceneEnter(1) after the retry event.
            at = result.output.find(line, at);
            // Checked before `at` is moved on, since adding to npos would wrap round to a small
            // position and let the next search start from there.
            ASSERT_NE(at, std::string::npos) << "no " << line << " after the lines before it\n" << result.output;
            at += line.size();
        }
    }

    engine::testing::TempFolder folder;
};

TEST_F(RouteRunTest, TheWholeGameFromAFirstRunsTitleAndBackWithTheJavaSide)
{
    playTheTour(true);
}

TEST_F(RouteRunTest, TheWholeGameFromAFirstRunsTitleAndBackWithoutJava)
{
    playTheTour(false);
}

TEST_F(RouteRunTest, AWayToTheBackgroundDuringPlayLeavesTheGamePausedUntilBackToGame)
{
    const std::string playing = folder.path() + "playing.png";
    const std::string away = folder.path() + "after-background.png";
    const std::string back = folder.path() + "back-to-game.png";
    {
        route::RouteWriter route;
        route.wait(0.5).screenshot(playing);
        // The second in the background and the half second after the return give the game time to
        // go on by itself if it were not paused.
        route.background().wait(1).foreground().wait(0.5).screenshot(away);
        // The tap goes to where the button for stage 1-1 lies, the stage that --stage opens below.
        route.tap(route.backToGameButton(1, 1)).wait(0.5).screenshot(back);
        folder.writeFile("route.txt", route.text());
    }
    const run::Result result =
        run::runProgram({"--headless", "--no-java", "--stage", "1-1", "--script", "route.txt"}, folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    const float played = brightness(playing);
    // Both limits are relative to the picture taken during play. If that had a mean of 100, the
    // paused one must be below 80 and the resumed one within 95 to 105; the margin leaves room for
    // what moved in between.
    EXPECT_LT(brightness(away), played * 0.8f) << "the pause overlay dims the screen";
    EXPECT_NEAR(brightness(back), played, played * 0.05f);
}

TEST_F(RouteRunTest, TheSoundSwitchTurnedOffStaysOffInTheNextRun)
{
    {
        route::RouteWriter route;
        // One tap is enough to turn the sound off, as the fresh folder starts with the switch on.
        route.wait(0.5).tap(route.titleSoundSwitch()).wait(0.2);
        folder.writeFile("switch.txt", route.text());
    }
    ASSERT_EQ(run::runProgram({"--headless", "--no-java", "--script", "switch.txt"}, folder.path(), env()).status, 0);
    // Gets the same XDG_DATA_HOME as the run before, so it starts from the saved switch. Its 30
    // frames give the program a chance to overwrite the setting before the store is read.
    ASSERT_EQ(run::runProgram({"--headless", "--no-java", "--frames", "30"}, folder.path(), env()).status, 0);
    // No --writable was given to either run, so the store lies in the program's own folder under
    // XDG_DATA_HOME.
    withStore(storeFolder(), [] {
        EXPECT_FALSE(SoundManager::getInstance()->isSoundEnable());
        EXPECT_FALSE(SoundManager::getInstance()->isBackgroundMusicEnable());
        // The next title shows the switch off.
        TitleLayer* title = TitleLayer::create();
        ASSERT_NE(title, nullptr);
        auto* menu = title->getChildByTag(7);
        // The switch is found by its place, as the first child of the menu with tag 7. If the menu
        // is absent or its first child is no toggle, the result is null and the assertion below
        // stops the check before it is used.
        auto* sound = menu ? dynamic_cast<engine::MenuItemToggle*>(menu->getChildren().at(0)) : nullptr;
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getSelectedIndex(), 1u);
    });
}

} // namespace
