#include "desktop/tests/route/RouteWriter.h"
#include "desktop/tests/run/ProgramRun.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Scene/TitleLayer.h"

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
    if (!image.initWithFile(path)) return -1;
    double sum = 0;
    int count = 0;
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

    /// A store in which the first run's tutorial has been seen.
    void seedStore() const
    {
        std::filesystem::create_directories(storeFolder());
        engine::testing::Harness::Options options;
        options.writablePath = storeFolder();
        engine::testing::Harness harness(options);
        engine::UserDefault::getInstance()->setBoolForKey("should_show_tutorial", false);
        engine::UserDefault::getInstance()->flush();
    }

    /// Reads the store the run left, as the next start of the game would.
    template <class Check>
    void withStore(Check check) const
    {
        engine::testing::Harness::Options options;
        options.writablePath = storeFolder();
        engine::testing::Harness harness(options);
        GameManager::destroyInstance();
        SoundManager::destroyInstance();
        check();
        GameManager::destroyInstance();
        SoundManager::destroyInstance();
    }

    /// Title, level select, stage select of level 1, the loading overlay and its start, and the drags of stage
    /// 1-1's hint; a screenshot after each step. Answers the screenshots' names.
    std::vector<std::string> writeRouteToTheFirstClear(route::RouteWriter& route) const
    {
        std::vector<std::string> shots;
        auto shot = [&](const std::string& name) {
            shots.push_back(folder.path() + "shots/" + name + ".png");
            route.screenshot(shots.back());
        };
        route.comment("the title").wait(0.5);
        shot("1-title");
        route.tap(route.titleStartButton()).wait(0.5);
        shot("2-level-select");
        route.tap(route.levelButton(1)).wait(0.5);
        shot("3-stage-select");
        route.tap(route.stageButton(1, 1)).wait(0.5);
        shot("4-loading");
        route.wait(3.5).tap(route.loadingStartButton(1)).wait(0.5);
        shot("5-play");
        for (const route::RouteWriter::Drag& drag : route.hintDrags(1, 1)) {
            route.drag(drag.from, drag.to, 0.2f).wait(0.2f);
        }
        route.comment("the clear sequence, then the record of the clear").wait(2.5);
        shot("6-cleared");
        return shots;
    }

    void playToTheFirstClear(const std::vector<std::string>& extraArgs)
    {
        seedStore();
        std::vector<std::string> shots;
        {
            route::RouteWriter route;
            shots = writeRouteToTheFirstClear(route);
            folder.writeFile("route.txt", route.text());
        }
        std::vector<std::string> args{"--headless", "--script", "route.txt"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        const run::Result result = run::runProgram(args, folder.path(), env());
        ASSERT_EQ(result.status, 0) << result.output;

        std::string previous;
        for (const std::string& shot : shots) {
            SCOPED_TRACE(shot);
            EXPECT_EQ(run::pngSize(shot), engine::Size(640, 1136));
            const std::string bytes = run::readFile(shot);
            EXPECT_NE(bytes, previous) << "the same picture as the step before";
            previous = bytes;
        }
        ASSERT_TRUE(std::filesystem::exists(storeFolder() + engine::UserDefault::kFileName));
        withStore([] {
            GameManager* manager = GameManager::getInstance();
            EXPECT_TRUE(manager->isClearStage(1, 1));
            EXPECT_EQ(manager->getUnlockedStageByLevel(1), 4);
            EXPECT_EQ(manager->getGameEndTimes(), 1);
        });
    }

    engine::testing::TempFolder folder;
};

TEST_F(RouteRunTest, FromTheTitleToTheFirstClearWithTheJavaSide)
{
    playToTheFirstClear({});
}

TEST_F(RouteRunTest, FromTheTitleToTheFirstClearWithoutJava)
{
    playToTheFirstClear({"--no-java"});
}

TEST_F(RouteRunTest, AWayToTheBackgroundDuringPlayLeavesTheGamePausedUntilBackToGame)
{
    seedStore();
    const std::string playing = folder.path() + "playing.png";
    const std::string away = folder.path() + "after-background.png";
    const std::string back = folder.path() + "back-to-game.png";
    {
        route::RouteWriter route;
        route.wait(0.5).tap(route.titleStartButton()).wait(0.5);
        route.tap(route.levelButton(1)).wait(0.5).tap(route.stageButton(1, 1)).wait(4);
        route.tap(route.loadingStartButton(1)).wait(0.5).screenshot(playing);
        route.background().wait(1).foreground().wait(0.5).screenshot(away);
        route.tap(route.backToGameButton(1, 1)).wait(0.5).screenshot(back);
        folder.writeFile("route.txt", route.text());
    }
    const run::Result result =
        run::runProgram({"--headless", "--no-java", "--script", "route.txt"}, folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    const float played = brightness(playing);
    EXPECT_LT(brightness(away), played * 0.8f) << "the pause overlay dims the screen";
    EXPECT_NEAR(brightness(back), played, played * 0.05f);
}

TEST_F(RouteRunTest, TheSoundSwitchTurnedOffStaysOffInTheNextRun)
{
    seedStore();
    {
        route::RouteWriter route;
        route.wait(0.5).tap(route.titleSoundSwitch()).wait(0.2);
        folder.writeFile("switch.txt", route.text());
    }
    ASSERT_EQ(run::runProgram({"--headless", "--no-java", "--script", "switch.txt"}, folder.path(), env()).status, 0);
    ASSERT_EQ(run::runProgram({"--headless", "--no-java", "--frames", "30"}, folder.path(), env()).status, 0);
    withStore([] {
        EXPECT_FALSE(SoundManager::getInstance()->isSoundEnable());
        EXPECT_FALSE(SoundManager::getInstance()->isBackgroundMusicEnable());
        // The next title shows the switch off.
        TitleLayer* title = TitleLayer::create();
        ASSERT_NE(title, nullptr);
        auto* menu = title->getChildByTag(7);
        auto* sound = menu ? dynamic_cast<engine::MenuItemToggle*>(menu->getChildren().at(0)) : nullptr;
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getSelectedIndex(), 1u);
    });
}

} // namespace
