/*
 * Draws two layouts with oversized red children, one clipping and one not, and reads pixels back
 * to show where the clip applies and that it ends with its layout.
 */
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

using engine::Color4B;
using engine::Vec2;

namespace {

engine::testing::Harness::Options drawingOptions()
{
    engine::testing::Harness::Options options;
    options.drawing = true;
    return options;
}

TEST(LayoutTest, ClippingKeepsChildrenInsideTheRectangle)
{
    engine::testing::Harness harness(drawingOptions());
    // The checks read drawn pixels, so a machine without a GL context skips the test instead of
    // failing it.
    if (!harness.renderer()) GTEST_SKIP() << "no headless GL context";
    engine::Scene* scene = engine::Scene::create();
    auto add = [scene](bool clipping, float x) {
        engine::Layout* layout = engine::Layout::create();
        layout->setContentSize(engine::Size(100, 100));
        layout->setPosition(x, 100);
        layout->setClippingEnabled(clipping);
        // The child is 140 high in a layout 100 high at y 100, so it reaches y 240 while the
        // layout ends at 200; the probes at y 225 lie between the two.
        layout->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 140, 140));
        scene->addChild(layout);
    };
    add(true, 20);
    engine::LayerColor* after = engine::LayerColor::create(Color4B(0, 0, 255, 255), 20, 20);
    scene->addChild(after); // drawn after the clipped layout, outside its rectangle
    add(false, 180);
    harness.runScene(scene);

    EXPECT_EQ(harness.pixelAt({60, 150}).r, 255);   // inside the clipped layout
    EXPECT_EQ(harness.pixelAt({60, 225}).r, 0);     // its child reaches here, but is clipped
    EXPECT_EQ(harness.pixelAt({230, 225}).r, 255);  // the unclipped child shows beyond its layout
    EXPECT_EQ(harness.pixelAt({10, 10}).b, 255) << "the scissor is off again for what follows";
}

} // namespace
