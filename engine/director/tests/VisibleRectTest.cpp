/*
 * Checks the rectangle and anchor points VisibleRect reports for two frame sizes, each set through
 * a harness created before the first query.
 */
#include "engine/director/VisibleRect.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VisibleRectTest, EdgesCentreAndCornersOfTheVisibleArea)
{
    testing::Harness::Options options;
    options.frameSize = {640, 960}; // a 320 x 480 window
    testing::Harness harness(options);
    EXPECT_EQ(VisibleRect::getVisibleRect(), Rect(0, 0, 320, 480));
    EXPECT_EQ(VisibleRect::center(), Vec2(160, 240));
    EXPECT_EQ(VisibleRect::left(), Vec2(0, 240));
    EXPECT_EQ(VisibleRect::right(), Vec2(320, 240));
    // The origin is at the bottom-left, so the top edge has the larger y.
    EXPECT_EQ(VisibleRect::top(), Vec2(160, 480));
    EXPECT_EQ(VisibleRect::bottom(), Vec2(160, 0));
    EXPECT_EQ(VisibleRect::leftTop(), Vec2(0, 480));
    EXPECT_EQ(VisibleRect::rightTop(), Vec2(320, 480));
    EXPECT_EQ(VisibleRect::leftBottom(), Vec2(0, 0));
    EXPECT_EQ(VisibleRect::rightBottom(), Vec2(320, 0));
}

TEST(VisibleRectTest, FollowsTheFramesAspect)
{
    testing::Harness::Options options;
    options.frameSize = {1080, 1920};
    testing::Harness harness(options);
    Rect visible = VisibleRect::getVisibleRect();
    EXPECT_FLOAT_EQ(visible.size.width, 320);
    // The width stays at 320 and the height follows the frame: 1920 * 320 / 1080 is about 568.9.
    EXPECT_NEAR(visible.size.height, 568.9f, 0.1f);
    EXPECT_FLOAT_EQ(VisibleRect::top().y, visible.size.height);
}

} // namespace
} // namespace engine
