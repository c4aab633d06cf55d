/*
 * Checks when a screen capture's completion runs, what it is told and what file it leaves. Each
 * test asks for a capture, steps the harness to draw a frame, then inspects the completions the
 * fixture has recorded. Failures are expected to arrive through the same callback as successes,
 * with false.
 */
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"
#include "engine/ui/LayerColor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::colorNear;

struct Completion {
    bool succeeded;
    std::string path;
};

class CaptureTest : public ::testing::Test {
protected:
    static testing::Harness::Options options(bool drawing)
    {
        testing::Harness::Options o;
        o.drawing = drawing;
        return o;
    }

    // A small red layer in one corner makes the picture asymmetric, so a capture written upside
    // down would show.
    void runRedCorner(testing::Harness& harness)
    {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10));
        harness.runScene(scene);
    }

    Director::CaptureCallback recorder()
    {
        // Holds a pointer to the fixture, so completions from several harnesses in one test gather
        // in the same list, in order.
        return [this](bool succeeded, const std::string& path) { completions.push_back({succeeded, path}); };
    }

    std::vector<Completion> completions; // declared before the harnesses so that it outlives them
};

TEST_F(CaptureTest, TheNextFrameIsWrittenToTheWritableFolderThenTheCompletionRuns)
{
    testing::Harness harness(options(true));
    runRedCorner(harness);
    std::string path = harness.writablePath() + "result.png";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the capture is asked for.
    std::ofstream(path) << "an earlier file, replaced";

    harness.director()->captureScreen(recorder(), "result.png");
    EXPECT_TRUE(completions.empty()); // nothing until a frame is drawn
    harness.step();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].succeeded);
    // The request gave a bare file name; the completion gets the full path in the writable folder.
    EXPECT_EQ(completions[0].path, path);
    harness.step();
    EXPECT_EQ(completions.size(), 1u); // once only

    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 1136);
    // The layer sits at the bottom-left of the window, which is the last rows of the picture.
    EXPECT_TRUE(colorNear(image.getPixel(5, 1130), Color4B(255, 0, 0, 255)));
    // Rows count from the top, so row 5 lies far from the layer and shows the opaque black
    // background.
    EXPECT_TRUE(colorNear(image.getPixel(5, 5), Color4B(0, 0, 0, 255)));
}

TEST_F(CaptureTest, AFailingCaptureCallsTheCompletionWithFalse)
{
    testing::Harness harness(options(true));
    runRedCorner(harness);
    harness.renderer()->setCaptureFailure(true);
    // Starts before the capture is requested, so that it sees the line logged for the failure.
    testing::LogCapture logs;
    harness.director()->captureScreen(recorder(), "result.png");
    harness.step();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].succeeded);
    // The path is reported on failure as well, so a caller can tell which capture failed.
    EXPECT_EQ(completions[0].path, harness.writablePath() + "result.png");
    EXPECT_TRUE(logs.contains("result.png"));
}

TEST_F(CaptureTest, AnUnwritablePathOrNoRendererFailsToo)
{
    {
        // Each harness has a block of its own, so the first is gone before the second starts,
        // while `completions` outlives both.
        testing::Harness harness(options(true));
        // The folders in this path are not created, so the file cannot be opened for writing.
        harness.director()->captureScreen(recorder(), harness.writablePath() + "missing/folder/shot.png");
        harness.step();
    }
    {
        // With drawing off, the completion must still run, with false, rather than stay pending.
        testing::Harness harness(options(false));
        harness.director()->captureScreen(recorder(), "shot.png");
        harness.step();
    }
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_FALSE(completions[0].succeeded);
    EXPECT_NE(completions[0].path.find("missing/folder/shot.png"), std::string::npos);
    EXPECT_FALSE(completions[1].succeeded);
}

TEST_F(CaptureTest, ACaptureAskedForInACompletionWaitsForTheFrameAfter)
{
    testing::Harness harness(options(true));
    harness.director()->captureScreen(
        [&](bool succeeded, const std::string& path) {
            completions.push_back({succeeded, path});
            // The inner request uses the plain recorder, which asks for nothing more, so the chain
            // ends after two captures.
            harness.director()->captureScreen(recorder(), "second.png");
        },
        "first.png");
    harness.step();
    // Had the inner request been served in the same frame, two completions would be here already.
    ASSERT_EQ(completions.size(), 1u);
    harness.step();
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1].path, harness.writablePath() + "second.png");
}

} // namespace
} // namespace engine
