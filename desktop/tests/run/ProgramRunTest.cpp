/*
 * Runs the built program from its command line, once or twice a test, and judges it by exit
 * status, printed text and the files it writes. Each test works in a temporary folder that serves
 * as the program's working folder and holds its data folder, so relative names in options and
 * scripts land there. Scripts are either written out as text or built with RouteWriter. The
 * expected frame counts follow from 60 frames to the second.
 */
#include "desktop/route/RouteWriter.h"
#include "desktop/tests/run/ProgramRun.h"

#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using run::runProgram;

class ProgramRunTest : public ::testing::Test {
protected:
    /// The program's own folders: the store under the temporary folder, never the user's.
    std::vector<std::pair<std::string, std::string>> env() const { return {{"XDG_DATA_HOME", folder.path() + "data"}}; }

    // googletest builds a new fixture for each test, so no test sees the files or the store of
    // another.
    engine::testing::TempFolder folder;
};

TEST_F(ProgramRunTest, ABadOptionExitsWithTwoBeforeAnythingRuns)
{
    const run::Result result = runProgram({"--headless", "--frames", "-1"}, folder.path(), env());
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("zupo: --frames wants a positive number, not '-1'"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("usage: zupo"), std::string::npos);
    // The "resources from" line stands for a run that got going; its absence shows that the option
    // was refused first.
    EXPECT_EQ(result.output.find("resources from"), std::string::npos) << "it ran: " << result.output;
}

TEST_F(ProgramRunTest, ABadScriptExitsWithTwoNamingTheLine)
{
    folder.writeFile("route.txt", "wait 1\n\ntap 10\n");
    const run::Result result = runProgram({"--headless", "--script", "route.txt"}, folder.path(), env());
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("route.txt:3: tap takes 2 arguments, not 1"), std::string::npos) << result.output;
}

TEST_F(ProgramRunTest, AHeadlessScriptEndsTheRunWithItsScreenshot)
{
    // The test doesn't create `shots`, so the program has to make the folder itself.
    folder.writeFile("route.txt", "wait 0.5\nscreenshot shots/end.png\n");
    const run::Result result =
        runProgram({"--headless", "--no-java", "--script", "route.txt"}, folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    // 0.5 s is 30 frames, and the run counts one more. No --frames is given: the end of the script
    // ends the run.
    EXPECT_NE(result.output.find("zupo: 31 frames"), std::string::npos) << result.output;
    EXPECT_EQ(run::pngSize(folder.path() + "shots/end.png"), engine::Size(640, 1136));
}

TEST_F(ProgramRunTest, AScreenshotThatCannotBeWrittenEndsWithStatusOne)
{
    // A plain file with the folder's name makes the path impossible to create, which doesn't
    // depend on permissions and so also holds for root.
    folder.writeFile("blocker", "a file where a folder should be");
    // The screenshot comes before the wait, so the frames counted below show whether the script
    // continued after the failure.
    folder.writeFile("route.txt", "screenshot blocker/end.png\nwait 0.1\n");
    const run::Result result =
        runProgram({"--headless", "--no-java", "--script", "route.txt"}, folder.path(), env());
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("zupo: cannot save the frame to blocker/end.png"), std::string::npos);
    // 0.1 s is 6 frames, plus the one extra: the failed screenshot changes the exit status but
    // doesn't cut the run short.
    EXPECT_NE(result.output.find("zupo: 7 frames"), std::string::npos) << "the run went on: " << result.output;
}

TEST_F(ProgramRunTest, ATileMapStageOpensInPlaceOfTheTitle)
{
    const run::Result result = runProgram(
        {"--headless", "--no-java", "--tilemap-stage", "127", "--frames", "3", "--screenshot", "stage.png"},
        folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    // Building the stage loads the cars' body shapes.
    EXPECT_NE(result.output.find("ptmRatio = 32.000000"), std::string::npos) << result.output;
    // A stage that can't be built might still leave a picture of the right size, so the message is
    // checked as well.
    EXPECT_EQ(result.output.find("no stage is built"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("zupo: 3 frames"), std::string::npos) << result.output;
    EXPECT_EQ(run::pngSize(folder.path() + "stage.png"), engine::Size(640, 1136));
}

TEST_F(ProgramRunTest, PhysicsDebugDrawsOverATileMapStage)
{
    const run::Result result = runProgram({"--headless", "--no-java", "--tilemap-stage", "1", "--physics-debug", "9",
                                           "--frames", "3", "--screenshot", "debug.png"},
                                          folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    // GL errors are looked for in the log, since the size of the picture alone would not reveal
    // them.
    EXPECT_EQ(result.output.find("OpenGL error"), std::string::npos) << result.output;
    EXPECT_EQ(run::pngSize(folder.path() + "debug.png"), engine::Size(640, 1136));
}

TEST_F(ProgramRunTest, ConvertingTheTileMapsPrintsTheWrittenFile)
{
    const run::Result result =
        runProgram({"--headless", "--no-java", "--convert-tilemaps", "--writable", "out"}, folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    // `--writable out` is relative to the work folder, and the path is printed as it was given.
    // The newline in the pattern makes the file name the end of its line.
    EXPECT_NE(result.output.find("out/mode_tilemap.plist\n"), std::string::npos) << result.output;
    const std::string written = run::readFile(folder.path() + "out/mode_tilemap.plist");
    EXPECT_NE(written.find("<key>Item_180</key>"), std::string::npos);
    EXPECT_EQ(result.output.find("zupo: 1 frames"), std::string::npos) << "it played: " << result.output;

    // A folder where the file should be: the write fails, whoever runs it.
    std::filesystem::create_directories(folder.path() + "blocked/mode_tilemap.plist");
    // A second writable folder keeps this failure apart from the file written by the first run.
    const run::Result failed =
        runProgram({"--headless", "--no-java", "--convert-tilemaps", "--writable", "blocked"}, folder.path(), env());
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("the tile maps could not be converted"), std::string::npos) << failed.output;
}

TEST_F(ProgramRunTest, SigtermEndsTheRunCleanly)
{
    // Far more frames than two seconds can hold, so it is the SIGTERM sent after 2.0 s that ends
    // the run.
    const run::Result result =
        runProgram({"--headless", "--no-java", "--frames", "100000000"}, folder.path(), env(), 2.0);
    // Status 0 means the program handled the signal and exited by itself; a process killed by
    // SIGTERM would give -1.
    EXPECT_EQ(result.status, 0) << result.output;
    // How many frames fit into the two seconds depends on the machine, so only the end of the
    // summary line is matched.
    EXPECT_NE(result.output.find(" frames\n"), std::string::npos) << result.output;
}

TEST_F(ProgramRunTest, TheJavaSideLogsItsCallsUnlessToldNotToRun)
{
    const run::Result withJava = runProgram({"--headless", "--frames", "2"}, folder.path(), env());
    ASSERT_EQ(withJava.status, 0) << withJava.output;
    EXPECT_NE(withJava.output.find("java: Zupo.setWindowSize(320.0, 568.0)"), std::string::npos) << withJava.output;

    const run::Result withoutJava = runProgram({"--headless", "--frames", "2", "--no-java"}, folder.path(), env());
    ASSERT_EQ(withoutJava.status, 0) << withoutJava.output;
    // The same run as above but for --no-java, so the missing "java:" lines can be put down to
    // that option.
    EXPECT_EQ(withoutJava.output.find("java:"), std::string::npos) << withoutJava.output;
}

// Stage 1-1 cleared by its hint, the result screen's share and next stage, then 1-2 cleared by its own hint: the
// second leaderboard report shows that the next stage was 1-2.
TEST_F(ProgramRunTest, AClearLeadsThroughTheResultScreenToTheNextStage)
{
    std::string script;
    {
        route::RouteWriter route;
        // The clear's 1.0 s and the hand-over's 0.7 s, with the result screen settled after them.
        const float clearAndHandOver = 2.5f;
        // The play scene starts on its first frame.
        route.wait(0.5f);
        // Replays the drags that the hint of stage 1-1 gives, in their order, with a short pause
        // after each one.
        for (const route::RouteWriter::Drag& drag : route.hintDrags(1, 1)) {
            route.drag(drag.from, drag.to, 0.2f).wait(0.2f);
        }
        // The result screen must have settled before its buttons are tapped, and the share comes
        // first because the next tap leaves that screen.
        route.wait(clearAndHandOver).tap(route.resultShareButton(1, 1)).wait(0.2f);
        route.tap(route.resultNextStageButton(1, 1)).wait(0.5f);
        // These drags fit stage 1-2 only. Had the button led elsewhere, they would not be expected
        // to clear the stage and the second report would be absent.
        for (const route::RouteWriter::Drag& drag : route.hintDrags(1, 2)) {
            route.drag(drag.from, drag.to, 0.2f).wait(0.2f);
        }
        route.wait(clearAndHandOver);
        script = route.text();
    }
    folder.writeFile("route.txt", script);
    // Run without --no-java, because the share text, the event and the score reports are all read
    // from the Java side's log.
    const run::Result result =
        runProgram({"--headless", "--stage", "1-1", "--script", "route.txt"}, folder.path(), env());
    ASSERT_EQ(result.status, 0) << result.output;
    // The Java side prints the shared text on standard output.
    const std::string shared = "Level1-1をクリア！\nさくっと脳トレできる【Zupo】をやっています\n#Zupo\n";
    // Matched as one piece, so its three lines must stand together in the output with nothing
    // logged between them.
    EXPECT_NE(result.output.find(shared), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("java: Zupo.reportFlurryWithEvent(\"E_RETRY_BUTTON\")"), std::string::npos)
        << result.output;
    std::size_t reports = 0;
    const std::string report = "java: Zupo.rankingReportScore(";
    std::size_t at = result.output.find(report);
    while (at != std::string::npos) {
        ++reports;
        // Searching on from `at + 1` steps past the match just counted; from `at` it would find
        // the same one forever.
        at = result.output.find(report, at + 1);
    }
    EXPECT_EQ(reports, 2u) << result.output;
}

} // namespace
