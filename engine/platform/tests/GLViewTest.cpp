#include "engine/platform/GLView.h"

#include "engine/director/Director.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct FrameCase {
    Size frame;
    /// What the game sets for the frame's orientation, with the fixed-width policy.
    Size design;
    /// Frame points (pixels, origin top-left, y down) and the design points they land on.
    std::vector<std::pair<Vec2, Vec2>> points;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.frame.width << "x" << c.frame.height;
}

class GLViewConversionTest : public ::testing::TestWithParam<FrameCase> {};

// Each frame's four corners (top-left, top-right, bottom-left, bottom-right), its centre, and one point a little
// below the top edge, which lands near the top of the design space: the y axis turns over.
INSTANTIATE_TEST_SUITE_P(
    Frames, GLViewConversionTest,
    ::testing::Values(
        FrameCase{{640, 1136}, {320, 480},
                  {{{0, 0}, {0, 568}}, {{640, 0}, {320, 568}}, {{0, 1136}, {0, 0}}, {{640, 1136}, {320, 0}},
                   {{320, 568}, {160, 284}}, {{100, 100}, {50, 518}}}},
        FrameCase{{1080, 1920}, {320, 480},
                  {{{0, 0}, {0, 568.888916f}}, {{1080, 0}, {320, 568.888916f}}, {{0, 1920}, {0, 0}},
                   {{1080, 1920}, {320, 0}}, {{540, 960}, {160, 284.444458f}}, {{270, 135}, {80, 528.888916f}}}},
        FrameCase{{768, 1024}, {320, 480},
                  {{{0, 0}, {0, 426.666656f}}, {{768, 0}, {320, 426.666656f}}, {{0, 1024}, {0, 0}},
                   {{768, 1024}, {320, 0}}, {{384, 512}, {160, 213.333328f}}, {{240, 24}, {100, 416.666656f}}}},
        FrameCase{{1920, 1080}, {480, 320},
                  {{{0, 0}, {0, 270}}, {{1920, 0}, {480, 270}}, {{0, 1080}, {0, 0}}, {{1920, 1080}, {480, 0}},
                   {{960, 540}, {240, 135}}, {{400, 40}, {100, 260}}}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) {
        return "Frame" + std::to_string(static_cast<int>(info.param.frame.width)) + "x" +
               std::to_string(static_cast<int>(info.param.frame.height));
    });

TEST_P(GLViewConversionTest, FramePixelsLandOnDesignUnits)
{
    const FrameCase& c = GetParam();
    testing::Harness::Options options;
    options.frameSize = c.frame;
    options.designSize = c.design;
    testing::Harness harness(options);
    const GLView* view = harness.director()->getOpenGLView();

    for (const auto& [pixel, design] : c.points) {
        SCOPED_TRACE(::testing::Message() << "pixel (" << pixel.x << ", " << pixel.y << ")");
        const Vec2 converted = view->convertToDesign(pixel);
        EXPECT_NEAR(converted.x, design.x, 1e-3f);
        EXPECT_NEAR(converted.y, design.y, 1e-3f);
    }
    // The top edge of the frame is the top of the window the game lays out in.
    EXPECT_FLOAT_EQ(view->convertToDesign(Vec2(c.frame.width / 2, 0)).y, harness.director()->getWinSize().height);
}

} // namespace
} // namespace engine
