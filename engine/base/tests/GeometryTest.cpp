/*
 * Pins down the edge rules of rectangles and the order in which affine transforms compose.
 */
#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(RectTest, ContainsPointIncludesEdges)
{
    Rect r(10, 20, 40, 40);
    // The middle is 10 + 40 / 2 = 30, and the top edge is 20 + 40 = 60.
    EXPECT_EQ(r.getMidX(), 30);
    EXPECT_EQ(r.getMaxY(), 60);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(r.containsPoint(Vec2(50, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(50.01f, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(9.99f, 30)));
}

TEST(RectTest, TouchingRectanglesIntersect)
{
    Rect a(0, 0, 40, 40);
    EXPECT_TRUE(a.intersectsRect(Rect(40, 0, 10, 10)));  // shared edge
    EXPECT_TRUE(a.intersectsRect(Rect(40, 40, 10, 10))); // shared corner
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));   // inside
    EXPECT_FALSE(a.intersectsRect(Rect(40.5f, 0, 10, 10)));
    // The union spans x from 0 to 60 and y from -10 to 40, hence a size of 60 by 50.
    EXPECT_EQ(a.unionWithRect(Rect(50, -10, 10, 10)), Rect(0, -10, 60, 50));
}

TEST(AffineTransformTest, ComposesAndInverts)
{
    // The rightmost transform applies first: (1,1) scales to (2,3), rotates to (-3,2) and moves to
    // (7,7).
    AffineTransform t = AffineTransform::translation(10, 5) * AffineTransform::rotation(90) *
                        AffineTransform::scaling(2, 3);
    Vec2 p = t.apply(Vec2(1, 1));
    EXPECT_NEAR(p.x, 10 - 3, 1e-4);
    EXPECT_NEAR(p.y, 5 + 2, 1e-4);
    Vec2 back = t.inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);

    // A quarter turn maps (x,y) to (-y,x), so the box covers x from -20 to 0 and y from 0 to 40.
    Rect box = AffineTransform::rotation(90).apply(Rect(0, 0, 40, 20));
    EXPECT_NEAR(box.origin.x, -20, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
}
