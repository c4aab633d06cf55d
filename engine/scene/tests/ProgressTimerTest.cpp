/*
 * Checks which part of a picture a bar-type ProgressTimer shows for a given midpoint, change rate
 * and percentage. Each case draws one white bar over a known box and samples a point in each
 * quarter of it.
 */
#include "DrawingFixture.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace scenetests {
namespace {

using engine::ProgressTimer;
using engine::Sprite;
using engine::Vec2;

class ProgressTimerTest : public DrawingTest {
protected:
    ProgressTimerTest()
    {
        // At content scale 2 these 20 x 10 pixels are 10 x 5 units, which the scale of 10 in bar()
        // turns into 100 x 50.
        engine::testing::writePicture(harness.writablePath() + "bar.png", 20, 10, [](int, int) { return WHITE; });
    }

    /// A bar over the 100 x 50 unit box from (50, 50), with the given midpoint, rate and percentage.
    ProgressTimer* bar(const Vec2& midpoint, const Vec2& rate, float percentage)
    {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        timer->setScale(10);
        timer->setAnchorPoint(Vec2(0, 0));
        timer->setPosition(50, 50);
        scene->addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerTest, TheBarShowsTheShareOfThePictureThatTheMidpointAndRateSay)
{
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        bool lowerLeft, lowerRight, upperLeft, upperRight; // a sample point in each quarter of the box
    };
    const Case cases[] = {
        {"left to right, half", {0, 0}, {1, 0}, 50, true, false, true, false},
        {"right to left, half", {1, 0}, {1, 0}, 50, false, true, false, true},
        {"bottom up, half", {0, 0}, {0, 1}, 50, true, true, false, false},
        {"full", {0, 0}, {1, 0}, 100, true, true, true, true},
        {"empty", {0, 0}, {1, 0}, 0, false, false, false, false},
        {"from the middle, a fifth", {0.5f, 0.5f}, {1, 0}, 20, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every bar covers the same box, so one left from an earlier case would light the samples.
        scene->removeAllChildren();
        bar(c.midpoint, c.rate, c.percentage);
        draw();
        EXPECT_TRUE(pixelIs({60, 60}, c.lowerLeft ? WHITE : BLACK));
        EXPECT_TRUE(pixelIs({140, 60}, c.lowerRight ? WHITE : BLACK));
        EXPECT_TRUE(pixelIs({60, 90}, c.upperLeft ? WHITE : BLACK));
        EXPECT_TRUE(pixelIs({140, 90}, c.upperRight ? WHITE : BLACK));
    }
    // These two checks need that case to stay last in the table. A fifth of 100 units around x =
    // 100 covers 90 to 110: 100 is lit, 88 is just outside, and so are the four quarter points.
    EXPECT_TRUE(pixelIs({100, 75}, WHITE)); // the last case: a fifth around the middle
    EXPECT_TRUE(pixelIs({88, 75}, BLACK));
}

// A percentage of 150 is held at 100 and -5 at 0. The content size stays that of the whole
// picture, whatever the percentage or scale.
TEST_F(ProgressTimerTest, ThePercentageStaysBetweenNoneAndAll)
{
    ProgressTimer* timer = bar({0, 0}, {1, 0}, 150);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getContentSize(), engine::Size(10, 5));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

} // namespace
} // namespace scenetests
