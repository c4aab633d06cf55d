/*
 * Checks the Box2D debug drawing: which flag bits a mode number picks, how many batches and
 * vertices each shape adds to the renderer's counters, and that the world is left without a drawer
 * once the layer is gone. The counting tests put a node into a running scene, hand it a drawing
 * and step the harness one frame; the node runs the drawing inside the render pass and stores the
 * difference of the counters.
 */
#include "Game/Extension/B2DebugDrawLayer.h"
#include "Game/Extension/GLESRender.h"

#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace {

using engine::testing::LogCapture;

engine::testing::Harness::Options drawing()
{
    engine::testing::Harness::Options options;
    options.drawing = true;
    return options;
}

TEST(B2DebugDrawLayerTest, FlagsPickTheDebugBits)
{
    // Modes 1 to 9 have their own bits; 0, 10 and -1 lie outside that range and give 0x01.
    const std::pair<int, std::uint32_t> cases[] = {{1, 0x11}, {2, 0x15}, {3, 0x0F}, {4, 0x0E}, {5, 0x15}, {6, 0x1E},
                                                   {7, 0x17}, {8, 0x1B}, {9, 0x1F}, {0, 0x01}, {10, 0x01}, {-1, 0x01}};
    for (const auto& c : cases) EXPECT_EQ(B2DebugDrawLayer::drawFlagsFor(c.first), c.second) << c.first;
}

/// Runs a drawing in the render pass, where the frame's framebuffer is bound, and counts what it adds to the
/// renderer's counters.
class RenderPassNode : public engine::Node {
public:
    void draw(engine::Renderer* renderer, const engine::AffineTransform&, std::uint32_t) override
    {
        command.init(getGlobalZOrder());
        // The lambda runs later, when the renderer executes the command, so the counters are read
        // there and not in draw().
        command.func = [this, renderer] {
            const unsigned batches = renderer->getDrawnBatches();
            const unsigned vertices = renderer->getDrawnVertices();
            drawing();
            counts = {renderer->getDrawnBatches() - batches, renderer->getDrawnVertices() - vertices};
        };
        renderer->addCommand(&command);
    }

    std::function<void()> drawing = [] {};
    std::pair<unsigned, unsigned> counts;

private:
    // A member because the renderer is given its address and uses it after draw() has returned.
    engine::CustomCommand command;
};

class GLESDebugDrawTest : public ::testing::Test {
protected:
    GLESDebugDrawTest()
    {
        engine::Scene* scene = engine::Scene::create();
        node = new RenderPassNode();
        scene->addChild(node);
        // The scene holds the node from addChild on, so the creating reference can go while the
        // raw pointer stays usable.
        node->release();
        harness.runScene(scene);
    }

    // Steps one frame, in which the node runs the drawing, and returns what that frame counted.
    template <class Draw>
    std::pair<unsigned, unsigned> counted(Draw draw)
    {
        node->drawing = draw;
        harness.step();
        return node->counts;
    }

    // Declared before the drawer, so it is built first and destroyed last.
    engine::testing::Harness harness{drawing()};
    RenderPassNode* node = nullptr;
    GLESDebugDraw drawer{32};
    LogCapture log;
};

TEST_F(GLESDebugDrawTest, EachDrawingCountsItsBatchesAndVertices)
{
    ASSERT_NE(harness.renderer(), nullptr);
    const b2Vec2 square[] = {b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(1, 1), b2Vec2(0, 1)};
    const b2Color red(1, 0, 0);
    b2AABB box;
    box.lowerBound = b2Vec2(0, 0);
    box.upperBound = b2Vec2(2, 1);
    b2Transform transform;
    transform.SetIdentity();
    using Counts = std::pair<unsigned, unsigned>;
    // The fill and the outline are one batch of 4 vertices each: 2 and 8.
    EXPECT_EQ(counted([&] { drawer.DrawSolidPolygon(square, 4, red); }), Counts(2, 8));
    EXPECT_EQ(counted([&] { drawer.DrawPolygon(square, 4, red); }), Counts(1, 4));
    EXPECT_EQ(counted([&] { drawer.DrawCircle(b2Vec2(1, 1), 1, red); }), Counts(1, 16));
    // The fan and the outline of 16 points, and the radius along the axis.
    EXPECT_EQ(counted([&] { drawer.DrawSolidCircle(b2Vec2(1, 1), 1, b2Vec2(1, 0), red); }), Counts(3, 34));
    EXPECT_EQ(counted([&] { drawer.DrawSegment(b2Vec2(0, 0), b2Vec2(1, 1), red); }), Counts(1, 2));
    // One batch of two vertices for each of the two axes.
    EXPECT_EQ(counted([&] { drawer.DrawTransform(transform); }), Counts(2, 4));
    EXPECT_EQ(counted([&] { drawer.DrawPoint(b2Vec2(1, 1), 4, red); }), Counts(1, 1));
    EXPECT_EQ(counted([&] { drawer.DrawAABB(&box, red); }), Counts(1, 4));
    // Text adds nothing to the counters.
    EXPECT_EQ(counted([&] { drawer.DrawString(1, 2, "%d", 3); }), Counts(0, 0));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("OpenGL error"), std::string::npos) << line;
}

TEST(B2DebugDrawLayerLifeTest, OnceTheLayerIsGoneTheWorldHasNoDrawer)
{
    engine::testing::Harness harness{drawing()};
    b2World world(b2Vec2(0, 0));
    b2BodyDef definition;
    b2Body* body = world.CreateBody(&definition);
    b2PolygonShape shape;
    shape.SetAsBox(1, 1);
    body->CreateFixture(&shape, 1);
    {
        B2DebugDrawLayer* layer = B2DebugDrawLayer::create(&world, 32, 9);
        ASSERT_NE(layer, nullptr);
        // Nothing parents the layer, so this reference carries it through the step until the
        // release below.
        layer->retain();
        harness.step();
        layer->release();
    }
    // With a drawer left behind this would draw with freed memory, which the sanitizers catch.
    const unsigned batches = harness.renderer()->getDrawnBatches();
    world.DebugDraw();
    EXPECT_EQ(harness.renderer()->getDrawnBatches(), batches);
}

} // namespace
