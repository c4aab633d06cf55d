/*
 * Tests a meter made of a frame picture with a progress bar as its child. The first test checks
 * how the bar is placed and set up, and the others cover clamped percentages, names that yield no
 * meter, and a meter whose bar has been removed. Both pictures are registered before each test,
 * since the meter is created from their frame names.
 */
#include "Utils/MeterSprite.h"

#include "WidgetTestFrames.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

class MeterSpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addWidgetTestFrame("meter_frame.png", engine::Size(200, 30));
        addWidgetTestFrame("meter_bar.png", engine::Size(180, 20));
    }

    engine::testing::LogCapture logs;
    engine::testing::Harness harness;
};

TEST_F(MeterSpriteTest, TheGaugeIsAFullBarCentredOnThePictureFillingFromTheLeft)
{
    MeterSprite* meter = MeterSprite::create("meter_frame.png", "meter_bar.png");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getContentSize(), engine::Size(200, 30));
    engine::ProgressTimer* gauge = meter->getProgress();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(meter->getChildByTag(1), gauge);
    EXPECT_EQ(gauge->getLocalZOrder(), 1);
    // The position is the middle of the 200 x 30 picture: 200 / 2 and 30 / 2.
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(100, 15));
    EXPECT_EQ(gauge->getType(), engine::ProgressTimer::Type::Bar);
    // A midpoint at x = 0 fixes the left edge, and a change rate of (1, 0) lets only the width
    // vary, so the bar grows to the right at full height.
    EXPECT_EQ(gauge->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(gauge->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(gauge->getSprite()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("meter_bar.png"));
    EXPECT_EQ(meter->getPercentage(), 100);
}

TEST_F(MeterSpriteTest, PercentagesOutsideTheGaugeAreClamped)
{
    MeterSprite* meter = MeterSprite::create("meter_frame.png", "meter_bar.png");
    ASSERT_NE(meter, nullptr);
    // Values are limited to 0 to 100: 150 becomes 100 and -5 becomes 0, while 42.5 keeps its
    // fraction. The meter and its bar must agree each time.
    const std::pair<float, float> cases[] = {{150, 100}, {-5, 0}, {42.5f, 42.5f}, {0, 0}, {100, 100}};
    for (auto [set, shown] : cases) {
        meter->setPercentage(set);
        EXPECT_EQ(meter->getPercentage(), shown) << set;
        EXPECT_EQ(meter->getProgress()->getPercentage(), shown) << set;
    }
}

// Either name being null or unknown makes creation fail as a whole, so callers get a null pointer
// and not a meter without its bar.
TEST_F(MeterSpriteTest, AMissingNameOrFrameMakesNoMeter)
{
    EXPECT_EQ(MeterSprite::create(nullptr, "meter_bar.png"), nullptr);
    EXPECT_EQ(MeterSprite::create("meter_frame.png", nullptr), nullptr);
    EXPECT_EQ(MeterSprite::create("missing.png", "meter_bar.png"), nullptr);
    EXPECT_EQ(MeterSprite::create("meter_frame.png", "missing.png"), nullptr);
}

TEST_F(MeterSpriteTest, WithoutItsGaugeTheMeterReadsZero)
{
    MeterSprite* meter = MeterSprite::create("meter_frame.png", "meter_bar.png");
    ASSERT_NE(meter, nullptr);
    // Tag 1 is the bar. With it gone, setting 50 must be harmless and reading must give 0, not the
    // value just set.
    meter->removeChildByTag(1);
    meter->setPercentage(50);
    EXPECT_EQ(meter->getProgress(), nullptr);
    EXPECT_EQ(meter->getPercentage(), 0);
}

} // namespace
