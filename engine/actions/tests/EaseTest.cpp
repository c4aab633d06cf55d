// The easing curves, seen through a scale from 0 to 1 over 1 s, so that the scale read back is the eased progress.

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseElasticInOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/tests/ActionTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::ActionInterval;
using engine::Color3B;
using engine::EaseBackOut;
using engine::EaseElastic;
using engine::EaseElasticIn;
using engine::EaseElasticInOut;
using engine::EaseElasticOut;
using engine::FadeTo;
using engine::ScaleTo;
using engine::TintTo;

namespace actiontests {
namespace {

using Ease = std::function<ActionInterval*(ActionInterval*)>;

struct CurveCase {
    std::string name;
    Ease ease;
    int frame;       // of the 60 frames of 1 s
    double expected; // the eased progress on that frame
};

std::vector<CurveCase> curveCases()
{
    Ease elasticOut = [](ActionInterval* a) { return EaseElasticOut::create(a); };
    Ease elasticOutSlow = [](ActionInterval* a) { return EaseElasticOut::create(a, 0.7f); };
    Ease elasticIn = [](ActionInterval* a) { return EaseElasticIn::create(a); };
    Ease elasticInOut = [](ActionInterval* a) { return EaseElasticInOut::create(a); };
    Ease backOut = [](ActionInterval* a) { return EaseBackOut::create(a); };
    return {
        // Elastic out swings about 1 with crests half a period apart, shrinking by 2^-10t.
        {"ElasticOutFirstCrest", elasticOut, 9, 1 + std::pow(2.0, -1.5)},
        {"ElasticOutFirstTrough", elasticOut, 18, 1 - std::pow(2.0, -3)},
        {"ElasticOutSecondCrest", elasticOut, 27, 1 + std::pow(2.0, -4.5)},
        {"ElasticOutPeriodSevenTenthsCrest", elasticOutSlow, 21, 1 + std::pow(2.0, -3.5)},
        // Elastic in is elastic out turned round: in(t) = 1 - out(1 - t).
        {"ElasticInLastTrough", elasticIn, 51, -std::pow(2.0, -1.5)},
        {"ElasticInLastCrest", elasticIn, 42, std::pow(2.0, -3)},
        {"ElasticInOutBeforeHalfway", elasticInOut, 24, -0.0625},
        {"ElasticInOutHalfway", elasticInOut, 30, 0.5},
        {"ElasticInOutAfterHalfway", elasticInOut, 36, 1.0625},
        {"BackOutHalfway", backOut, 30, 1.0876975},
    };
}

class EaseCurve : public ActionTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(EaseCurve, GivesTheEasedProgressAndEndsExactlyAtOne)
{
    node->setScale(0);
    node->runAction(GetParam().ease(ScaleTo::create(1, 1)));
    harness.step(GetParam().frame);
    EXPECT_NEAR(node->getScale(), GetParam().expected, 1e-5);
    harness.step(60 - GetParam().frame);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve, ::testing::ValuesIn(curveCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, BackOutOvershootsByTenPercent)
{
    node->setScale(0);
    node->runAction(EaseBackOut::create(ScaleTo::create(1, 1)));
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        harness.step();
        highest = std::max(highest, node->getScale());
    }
    EXPECT_NEAR(highest, 1.1, 1e-3);
}

TEST_F(ActionTest, TimerSpriteSettlesExactlyOnOneAfterOneSecond)
{
    // The board-clear timer: scale 10 -> 1 with an elastic ease out of period 0.7, over 1 s.
    node->setScale(10);
    node->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, 1.0f), 0.7f));
    float lowest = 10;
    for (int frame = 1; frame < 60; ++frame) {
        harness.step();
        lowest = std::min(lowest, node->getScale());
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "frame " << frame;
    }
    EXPECT_LT(lowest, 1); // it swings past 1 on the way
    EXPECT_NE(node->getScale(), 1.0f);
    harness.step();
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OvershootingOpacityAndColourStayWithinTheirRange)
{
    // Past the end, 250 + 10% would wrap round to a small byte; it must stop at 255 (and 0 below).
    node->setOpacity(0);
    node->setColor(Color3B(0, 255, 128));
    node->runAction(EaseBackOut::create(FadeTo::create(1, 250)));
    auto* tint = EaseBackOut::create(TintTo::create(1, Color3B(250, 0, 128)));
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    other->setColor(Color3B(0, 255, 128));
    other->runAction(tint);
    harness.step(35); // about the crest of the curve
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(other->getColor(), Color3B(255, 0, 128));
    harness.step(25);
    EXPECT_EQ(node->getOpacity(), 250);
    EXPECT_EQ(other->getColor(), Color3B(250, 0, 128));
}

TEST_F(ActionTest, EaseWithoutAnActionIsNullAndSaysSo)
{
    engine::testing::LogCapture log;
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_TRUE(log.contains("no action to ease"));
}

TEST_F(ActionTest, ElasticPeriodThatIsNotPositiveFallsBackToTheDefault)
{
    engine::testing::LogCapture log;
    EaseElastic* ease = EaseElasticInOut::create(ScaleTo::create(1, 2), 0);
    EXPECT_EQ(ease->getPeriod(), EaseElastic::DEFAULT_PERIOD);
    EXPECT_TRUE(log.contains("period 0 is not positive"));
    node->runAction(ease);
    harness.step(60);
    EXPECT_EQ(node->getScale(), 2.0f);
}

} // namespace
} // namespace actiontests
