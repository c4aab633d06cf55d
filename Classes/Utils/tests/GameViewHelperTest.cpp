/*
 * Checks the screen measurements that GameViewHelper derives from the frame and design sizes, and
 * the font size change on a label. Some answers are kept after the first call, others follow the
 * current frame, and the tests change the frame size in mid-test to tell the two kinds apart. Each
 * test starts its own harness through the fixture, which also clears the kept answers. A few
 * CommonFunction calls are held to the same values.
 */
#include "Utils/GameViewHelper.h"

#include "Utils/CommonFunction.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Label.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Size;
using engine::Vec2;

/// A harness with the given frame and design size; the helper's kept answers are forgotten around each test.
class GameViewHelperTest : public ::testing::Test {
protected:
    GameViewHelperTest() { GameViewHelper::resetCaches(); }
    ~GameViewHelperTest() override { GameViewHelper::resetCaches(); }

    void start(Size frame, Size design = Size(320, 480))
    {
        // The old harness has to go before the new one is built. Assigning the new one directly
        // would construct it while the old one still existed.
        harness.reset();
        engine::testing::Harness::Options options;
        options.frameSize = frame;
        options.designSize = design;
        harness = std::make_unique<engine::testing::Harness>(options);
        // Answers kept from an earlier start in the same test would otherwise be returned for the
        // new sizes.
        GameViewHelper::resetCaches();
    }

    static void setFrame(Size frame) { engine::Director::getInstance()->getOpenGLView()->setFrameSize(frame); }

    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(GameViewHelperTest, TheBackgroundScaleIsTheWindowOverTheDesignOfItsOrientationAndIsKept)
{
    // The frame is 640 / 320 = 2 times the design width, so the window is 320 wide and 1136 / 2 =
    // 568 high, against a design height of 480.
    start({640, 1136}); // a 320 x 568 window
    EXPECT_EQ(GameViewHelper::getBGScaleRate(), Vec2(1.0f, 568.0f / 480.0f));
    setFrame({640, 960});
    EXPECT_EQ(GameViewHelper::getBGScaleRate(), Vec2(1.0f, 568.0f / 480.0f));
    EXPECT_EQ(CommonFunction::getBGScaleRate(), Size(1.0f, 568.0f / 480.0f));

    // Here the factor is 1136 / 480 = 2.3667, so the height is 640 / 2.3667 = 270.42 and the
    // expected rate about 0.845.
    start({1136, 640}, {480, 320}); // a 480 x 270.4 window
    Vec2 landscape = GameViewHelper::getBGScaleRate();
    EXPECT_FLOAT_EQ(landscape.x, 1.0f);
    EXPECT_NEAR(landscape.y, 270.4225f / 320.0f, 1e-5f);
}

TEST_F(GameViewHelperTest, TheNativeScreenScaleIsVisibleOverFrameLoggedOnceAndKept)
{
    start({640, 1136});
    // Capturing begins after the start, so the list holds only what the two scale calls log. The
    // second call must return the kept value and add no lines.
    engine::testing::LogCapture logs;
    EXPECT_EQ(GameViewHelper::getNativeScreenScale(), Vec2(0.5f, 0.5f));
    setFrame({1080, 1920});
    EXPECT_EQ(GameViewHelper::getNativeScreenScale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{"native framesize = 640.000000 1136.000000",
                                                      "visible size = 320.000000 568.000000"}));
}

TEST_F(GameViewHelperTest, AWidePortraitIsOneWhoseShortSideIsMoreThanTwoThirdsOfItsLongSide)
{
    start({640, 1136});
    struct Case {
        Size frame;
        bool wide;
        bool iphone4s;
    };
    // 640 x 960 is exactly two thirds and so not wide, while 768 / 1024 = 0.75 is, in either
    // orientation. The iPhone 4s answer is true for 640 x 960 but not for the same size turned
    // round. Both answers follow each new frame size.
    const Case cases[] = {
        {{640, 960}, false, true},  {{768, 1024}, true, false}, {{1080, 1920}, false, false},
        {{1024, 768}, true, false}, {{960, 640}, false, false}, {{640, 1136}, false, false},
    };
    for (const Case& c : cases) {
        setFrame(c.frame);
        EXPECT_EQ(GameViewHelper::isAspectRatioWidePortrait(), c.wide) << c.frame.width << " x " << c.frame.height;
        EXPECT_EQ(GameViewHelper::isIphone4s(), c.iphone4s) << c.frame.width << " x " << c.frame.height;
    }
}

TEST_F(GameViewHelperTest, TheScaleRatioTurnsRatiosAboveOneIntoTheirReciprocals)
{
    struct Case {
        Size frame;
        Size design;
        Vec2 ratio;
    };
    // The expected values fit a comparison with 320 x 568. A 640 x 1136 window differs from it by
    // a factor of two and gives 0.5, never 2; a 320 x 480 window gives 480 / 568 in height.
    const Case cases[] = {
        {{640, 960}, {320, 480}, {1.0f, 480.0f / 568.0f}},
        {{640, 1136}, {640, 1136}, {0.5f, 0.5f}},
        {{640, 1136}, {320, 480}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        start(c.frame, c.design);
        Vec2 ratio = GameViewHelper::scaleRatio();
        EXPECT_FLOAT_EQ(ratio.x, c.ratio.x) << c.design.width;
        EXPECT_FLOAT_EQ(ratio.y, c.ratio.y) << c.design.width;
    }
}

TEST_F(GameViewHelperTest, OrientationAndAdHeight)
{
    start({640, 1136});
    EXPECT_TRUE(GameViewHelper::isOrientationPortrait());
    EXPECT_TRUE(CommonFunction::isOrientationPortrait());
    start({1136, 640}, {480, 320});
    EXPECT_FALSE(GameViewHelper::isOrientationPortrait());
    EXPECT_EQ(GameViewHelper::getAdHeight(), 50.0f);
    EXPECT_EQ(CommonFunction::getAdHeight(), 50.0f);
}

TEST_F(GameViewHelperTest, TheLabelFontSizeIsSetInWholeUnits)
{
    start({640, 1136});
    engine::testing::LogCapture logs; // the font file is missing on purpose
    engine::Label* label = engine::Label::createWithTTF("12", "logotypejp_mp_m_1.1.ttf", 12);
    // The fraction is cut off, not rounded: 19.7 becomes 19. The font file must stay as it was.
    GameViewHelper::changeLabelTTFFontSize(label, 19.7f);
    EXPECT_EQ(label->getTTFConfig().fontSize, 19.0f);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "logotypejp_mp_m_1.1.ttf");
    // A null label must be accepted without a crash.
    GameViewHelper::changeLabelTTFFontSize(nullptr, 10);
}

} // namespace
