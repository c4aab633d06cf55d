// Each action of a duration: where it has the node halfway, and that it ends exactly on its target value.

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/tests/ActionTestFixture.h"

#include <functional>
#include <string>
#include <vector>

using engine::ActionInterval;
using engine::Color3B;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::RotateBy;
using engine::RotateTo;
using engine::ScaleBy;
using engine::ScaleTo;
using engine::TintTo;
using engine::Vec2;

namespace actiontests {
namespace {

using Values = std::vector<float>;

// One row of the table. It holds functions instead of a node and an action because the rows are
// built while the tests are being registered, before a fixture has a node to offer.
struct IntervalCase {
    std::string name;
    std::function<void(Node*)> prepare;
    std::function<ActionInterval*()> make; // lasting 1 s
    std::function<Values(const Node*)> read;
    Values halfway;
    Values end;
    // Opacity and colour rows allow 1, because a middle such as 127.5 has no exact byte value.
    float tolerance; // for the halfway values; the end must be exact
};

// The readers turn each property into a list of floats, so that one test body can compare
// positions, angles and colours alike.
Values position(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scale(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Values rotation(const Node* n) { return {n->getRotation()}; }
Values opacity(const Node* n) { return {static_cast<float>(n->getOpacity())}; }
Values color(const Node* n)
{
    return {static_cast<float>(n->getColor().r), static_cast<float>(n->getColor().g),
            static_cast<float>(n->getColor().b)};
}

// Halfway values are the middle between start and end: MoveTo goes from x = 10.1 to 100.7 and
// passes 55.4. ScaleBy multiplies, so (2, 1) by 3 ends at (6, 3). Angles are not wrapped: 45 + 360
// reads back as 405. Rows with an empty `prepare` rely on the values of a new node, such as full
// opacity and white.
std::vector<IntervalCase> intervalCases()
{
    return {
        {"MoveTo", [](Node* n) { n->setPosition(10.1f, 10.3f); }, [] { return MoveTo::create(1, Vec2(100.7f, -50.9f)); },
         position, {55.4f, -20.3f}, {100.7f, -50.9f}, 1e-3f},
        {"MoveBy", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, Vec2(30, -20)); }, position,
         {25, 0}, {40, -10}, 1e-3f},
        {"ScaleToUniform", [](Node*) {}, [] { return ScaleTo::create(1, 3); }, scale, {2, 2}, {3, 3}, 1e-4f},
        {"ScaleToPerAxis", [](Node* n) { n->setScale(0.7f, 1); }, [] { return ScaleTo::create(1, 0.15f, 1.01f); },
         scale, {0.425f, 1.005f}, {0.15f, 1.01f}, 1e-4f},
        {"ScaleBy", [](Node* n) { n->setScale(2, 1); }, [] { return ScaleBy::create(1, 3); }, scale, {4, 2}, {6, 3},
         1e-4f},
        {"RotateToGoesTheWayGiven", [](Node* n) { n->setRotation(90); }, [] { return RotateTo::create(1, 270); },
         rotation, {180}, {270}, 1e-3f},
        {"RotateToBackwards", [](Node*) {}, [] { return RotateTo::create(1, -90); }, rotation, {-45}, {-90}, 1e-3f},
        {"RotateByIsClockwisePositive", [](Node* n) { n->setRotation(45); }, [] { return RotateBy::create(1, 360); },
         rotation, {225}, {405}, 1e-3f},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, {128}, {255}, 1},
        {"FadeOut", [](Node*) {}, [] { return FadeOut::create(1); }, opacity, {128}, {0}, 1},
        {"FadeTo", [](Node* n) { n->setOpacity(55); }, [] { return FadeTo::create(1, 255); }, opacity, {155}, {255},
         1},
        {"TintTo", [](Node*) {}, [] { return TintTo::create(1, Color3B(0, 100, 255)); }, color, {128, 178, 255},
         {0, 100, 255}, 1},
    };
}

class IntervalAction : public ActionTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalAction, IsHalfwayAtHalfTimeAndEndsExactlyOnItsTarget)
{
    const IntervalCase& c = GetParam();
    // The node must be prepared before the action runs, as the action takes its start values from
    // the node.
    c.prepare(node);
    node->runAction(c.make());

    // 30 frames of 1/60 s are half of the 1 s that each row's action lasts.
    harness.step(30);
    Values halfway = c.read(node);
    // An ASSERT, since the loop below indexes both lists by the size of the first.
    ASSERT_EQ(halfway.size(), c.halfway.size());
    for (std::size_t i = 0; i < halfway.size(); ++i) EXPECT_NEAR(halfway[i], c.halfway[i], c.tolerance) << i;
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    harness.step(30);
    // Compared without tolerance. Start plus distance can miss the target by a float rounding
    // step, which values like 100.7 and -50.9 would reveal.
    EXPECT_EQ(c.read(node), c.end);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Actions, IntervalAction, ::testing::ValuesIn(intervalCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionTest, AnActionOfNoDurationEndsOnTheFirstFrame)
{
    node->setColor(Color3B(10, 20, 30));
    node->runAction(TintTo::create(0, Color3B::WHITE));
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30)); // nothing happens before the next frame
    harness.step();
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionStartsFromWhereTheNodeIsWhenItStarts)
{
    node->setPosition(5, 5);
    auto* move = MoveTo::create(0.5f, Vec2(25, 5));
    // The extra reference keeps the action alive after its first run ends, so that it can be run a
    // second time. The release at the end of the test gives it back.
    move->retain();
    node->runAction(move);
    harness.step(30);
    EXPECT_EQ(node->getPosition(), Vec2(25, 5));

    // Run again, it starts over from the new place.
    node->setPosition(65, 5);
    node->runAction(move);
    // 15 of 30 frames from 65 towards 25 gives 45. Had the action kept its first start of 5, the
    // middle would be 15.
    harness.step(15);
    EXPECT_NEAR(node->getPositionX(), 45, 1e-3);
    move->release();
}

} // namespace
} // namespace actiontests
