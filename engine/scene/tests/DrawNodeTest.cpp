/*
 * Draws segments, dots and polygons through DrawNode, then reads pixels back just inside and just
 * outside each expected edge. Points are in scene units, so a node's position has to be added to
 * the coordinates of its shapes.
 */
#include "DrawingFixture.h"

#include "engine/scene/DrawNode.h"

namespace scenetests {
namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

using DrawNodeTest = DrawingTest;

// The white segment runs from (50, 100) to (150, 100) with radius 10. The point (158, 108) lies 8
// right of and 8 above its end, about 11.3 away, so a round end misses it where a square one would
// cover it.
TEST_F(DrawNodeTest, SegmentsAreThickWithRoundEndsAndFollowTheNodesTransform)
{
    DrawNode* node = DrawNode::create();
    node->drawSegment(Vec2(0, 0), Vec2(100, 0), 10, Color4F(1, 1, 1, 1));
    node->setPosition(50, 100);
    scene->addChild(node);
    DrawNode* gray = DrawNode::create();
    gray->drawSegment(Vec2(0, 0), Vec2(0, 50), 5, Color4F(0.5f, 0.5f, 0.5f, 1));
    gray->setPosition(250, 100);
    scene->addChild(gray);
    draw();

    struct Case {
        Vec2 point;
        engine::Color4B expected;
    };
    const Case cases[] = {
        {{100, 100}, WHITE}, {{100, 108}, WHITE}, {{100, 112}, BLACK}, // 10 either side of the line
        {{43, 100}, WHITE},  {{38, 100}, BLACK},                      // a round end beyond the start
        {{150, 106}, WHITE}, {{158, 108}, BLACK},                     // and round, not square, at the end
        {{250, 125}, engine::Color4B(128, 128, 128, 255)}, {{257, 125}, BLACK},
    };
    for (const Case& c : cases) EXPECT_TRUE(pixelIs(c.point, c.expected));
}

TEST_F(DrawNodeTest, DotsAndPolygonsFillAndClearRemovesThem)
{
    DrawNode* node = DrawNode::create();
    node->drawDot(Vec2(50, 50), 10, Color4F(1, 0, 0, 1));
    const Vec2 square[] = {{100, 40}, {140, 40}, {140, 80}, {100, 80}};
    node->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 2, Color4F(0, 1, 0, 1));
    scene->addChild(node);
    draw();
    EXPECT_TRUE(pixelIs({50, 50}, RED));
    EXPECT_TRUE(pixelIs({58, 58}, BLACK)); // outside the circle, inside its box
    EXPECT_TRUE(pixelIs({120, 60}, BLUE));
    EXPECT_TRUE(pixelIs({100, 60}, GREEN));

    node->clear();
    // The scene already runs, so one more step redraws it without the cleared shapes.
    harness.step();
    EXPECT_TRUE(pixelIs({50, 50}, BLACK));
    EXPECT_TRUE(pixelIs({120, 60}, BLACK));
}

} // namespace
} // namespace scenetests
