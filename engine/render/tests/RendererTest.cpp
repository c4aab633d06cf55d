/*
 * Draws small scenes through the renderer and checks the pixels, the batch and vertex counts, the
 * order of commands and the GL state around them. The node classes here stand for code with its
 * own drawing: draw() queues a custom command while the scene is visited, and the command's
 * function runs later, in the render pass. Whatever that function needs, such as a matrix or
 * buffer ids, is therefore kept in the node. Other tests use the matrix stack and the standard
 * programs without a scene, or run a harness that does not draw and so has no renderer.
 */
#include "engine/director/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"
#include "engine/ui/LayerColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::colorNear;

// A default harness has no renderer, as the last test shows, so a test that needs pixels or GL
// must ask for drawing with these options.
testing::Harness::Options drawing()
{
    testing::Harness::Options options;
    options.drawing = true;
    return options;
}

/// A node that queues a custom command at its global z that notes its name when the render pass runs it.
class CommandNode : public Node {
public:
    static CommandNode* create(const std::string& name, float globalZ, std::vector<std::string>& journal)
    {
        auto* node = new CommandNode(name, journal);
        // The z must be set before the node is visited, because draw() copies it into the command.
        node->setGlobalZOrder(globalZ);
        node->autorelease();
        return node;
    }
    CommandNode(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}

    void draw(Renderer* renderer, const AffineTransform&, std::uint32_t) override
    {
        // One entry at the visit and one at the run let the test tell the two orders apart.
        _journal.push_back("draw " + _name);
        _command.init(getGlobalZOrder());
        // The function captures the node, and the renderer is given the address of a member, so
        // the node must stay alive until the render pass has run.
        _command.func = [this] { _journal.push_back("run " + _name); };
        renderer->addCommand(&_command);
    }

private:
    std::string _name;
    // Held by reference, so the journal must outlive the node. The test declares it before the
    // harness, which makes it the later of the two to be destroyed.
    std::vector<std::string>& _journal;
    CustomCommand _command;
};

TEST(RendererTest, ColourLayersFillTheirRectangleOverTheClearedFrame)
{
    testing::Harness harness(drawing());
    ASSERT_NE(harness.renderer(), nullptr);
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    layer->setPosition(10, 20); // its bottom-left corner
    scene->addChild(layer);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 128), 40, 40);
    veil->setPosition(200, 300);
    scene->addChild(veil);
    harness.runScene(scene);

    struct Case {
        Vec2 point;
        Color4B expected;
    };
    // The red layer spans x 10 to 110 and y 20 to 70, so each point lies one unit inside or
    // outside an edge, which catches a layer that is shifted or sized wrongly. For the veil, blue
    // 255 at alpha 128 over black gives 128.
    const Case cases[] = {
        {{11, 21}, {255, 0, 0, 255}},   // inside, near the corner
        {{109, 69}, {255, 0, 0, 255}},  // inside, near the opposite corner
        {{9, 21}, {0, 0, 0, 255}},      // left of it
        {{60, 71}, {0, 0, 0, 255}},     // above it
        {{220, 320}, {0, 0, 128, 255}}, // half-transparent blue over black
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(colorNear(harness.pixelAt(c.point), c.expected)) << "at " << c.point.x << ", " << c.point.y;
    }
    // One program, no texture, but the opaque layer is written without blending and the veil blended.
    EXPECT_EQ(harness.renderer()->getDrawnBatches(), 2u);
    // Two rectangles with four corners each; the corners are shared between a rectangle's two
    // triangles.
    EXPECT_EQ(harness.renderer()->getDrawnVertices(), 8u);
}

TEST(RendererTest, CustomCommandsRunInTheRenderPassByGlobalZThenInVisitOrder)
{
    std::vector<std::string> journal;
    testing::Harness harness(drawing());
    Scene* scene = Scene::create();
    scene->addChild(CommandNode::create("front", 1, journal));
    scene->addChild(CommandNode::create("a", 0, journal));
    scene->addChild(CommandNode::create("back", -1, journal));
    scene->addChild(CommandNode::create("b", 0, journal));
    harness.runScene(scene);

    // The draws follow the order in which the children were added, whatever their global z. The
    // runs are sorted by z: back at -1, then a and b at 0, then front at 1. As a and b are equal,
    // the sort has to keep their visit order.
    EXPECT_EQ(journal, (std::vector<std::string>{"draw front", "draw a", "draw back", "draw b", "run back", "run a",
                                                 "run b", "run front"}));
}

/// Draws a triangle fan with the uniform-colour program and raw GL calls, as code with its own GL drawing does.
class RawFanNode : public Node {
public:
    static RawFanNode* create()
    {
        auto* node = new RawFanNode();
        node->autorelease();
        return node;
    }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t) override
    {
        // Loading the transform and reading it back gives the matrix the command will need, and
        // the push and pop around it leave the renderer's stack as the visit found it.
        renderer->pushMatrix();
        renderer->loadMatrix(Mat4::fromAffine(transform));
        _modelView = renderer->getMatrix();
        renderer->popMatrix();
        _command.init(getGlobalZOrder());
        // By the time this runs the stack no longer holds the node's matrix, so the stored one is
        // loaded again for setUniformsForBuiltins() to find, and popped at the end so that later
        // commands do not inherit it.
        _command.func = [this, renderer] {
            GLProgram* program = GLProgram::getBuiltin(GLProgram::SHADER_POSITION_UNIFORM_COLOR);
            renderer->pushMatrix();
            renderer->loadMatrix(_modelView);
            // glUniform4f writes to the program in use, so use() has to come before the uniforms
            // are set.
            program->use();
            program->setUniformsForBuiltins(*renderer);
            glUniform4f(program->getUniformLocation(GLProgram::UNIFORM_NAME_COLOR), 0, 1, 0, 1);
            // Corners in the node's own space. With no vertex buffer bound, glVertexAttribPointer
            // takes a plain memory address, so the array only has to live until glDrawArrays has
            // read it.
            const GLfloat square[] = {0, 0, 20, 0, 20, 20, 0, 20};
            glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
            glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, square);
            glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
            // Raw GL calls pass the renderer by, so without this the frame's counters would lack
            // the fan.
            renderer->addDrawnBatchesAndVertices(1, 4);
            // Kept in the node because the test can look only after the frame, and reading the
            // error here ties it to these calls.
            error = glGetError();
            renderer->popMatrix();
        };
        renderer->addCommand(&_command);
    }

    GLenum error = GL_NO_ERROR;

private:
    Mat4 _modelView;
    CustomCommand _command;
};

TEST(RendererTest, RawGLInACustomCommandDrawsWithTheNodesTransformBetweenTheNodes)
{
    testing::Harness harness(drawing());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
    RawFanNode* fan = RawFanNode::create();
    fan->setPosition(50, 50);
    fan->setScale(2); // the square covers (50, 50) to (90, 90)
    scene->addChild(fan);
    LayerColor* over = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
    over->setPosition(80, 80); // drawn after the command, so over the square
    scene->addChild(over);
    harness.runScene(scene);

    EXPECT_EQ(fan->error, static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(colorNear(harness.pixelAt({60, 60}), Color4B(0, 255, 0, 255)));
    // An unscaled square would end at (70, 70), so this point is green only if the scale of 2
    // reached the matrix. The next one, at x 92, lies just past the right edge at 90.
    EXPECT_TRUE(colorNear(harness.pixelAt({88, 75}), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(harness.pixelAt({92, 60}), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(colorNear(harness.pixelAt({85, 85}), Color4B(0, 0, 255, 255)));
    // The white layer, the fan, the blue layer: three batches, 4 + 4 + 4 vertices.
    EXPECT_EQ(harness.renderer()->getDrawnBatches(), 3u);
    // Both layers are opaque and draw alike, but the fan between them keeps them from sharing one
    // batch.
    EXPECT_EQ(harness.renderer()->getDrawnVertices(), 12u);
}

/// Leaves a vertex and an index buffer bound and the depth test on, as careless GL code would.
class StateLeavingNode : public Node {
public:
    static StateLeavingNode* create()
    {
        auto* node = new StateLeavingNode();
        node->autorelease();
        return node;
    }
    // GL ignores the id 0, so a node whose command never ran can be destroyed too. The call itself
    // needs the GL context to be there still.
    ~StateLeavingNode() override { glDeleteBuffers(2, _buffers); }

    void draw(Renderer* renderer, const AffineTransform&, std::uint32_t) override
    {
        _command.init(getGlobalZOrder());
        _command.func = [this] {
            // Read before this function binds anything of its own. Raw code counts on finding 0
            // here, since with a buffer bound, GL would take a plain vertex pointer for an offset
            // into that buffer.
            GLint bound = -1;
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
            boundOnEntry = bound;
            // The ids are made on the first run and used again on later frames, so the destructor
            // has just one pair to delete.
            if (!_buffers[0]) glGenBuffers(2, _buffers);
            // If a later layer took its corners from this buffer, they would lie a million units
            // away and the layer would be missing from the picture.
            const GLfloat junk[] = {1e6f, 1e6f, 1e6f, 1e6f};
            glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, sizeof junk, junk, GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof junk, junk, GL_STATIC_DRAW);
            // GL's default comparison rejects a fragment at the same depth as the stored one, so a
            // depth test left on could drop flat layers drawn later.
            glEnable(GL_DEPTH_TEST);
        };
        renderer->addCommand(&_command);
    }

    // No binding is ever -1, so the test's check for 0 also fails if the command did not run.
    GLint boundOnEntry = -1;

private:
    GLuint _buffers[2] = {0, 0};
    CustomCommand _command;
};

TEST(RendererTest, NodesAfterACustomCommandDrawWithTheRenderersOwnState)
{
    testing::Harness harness(drawing());
    Scene* scene = Scene::create();
    StateLeavingNode* careless = StateLeavingNode::create();
    scene->addChild(careless);
    LayerColor* after = LayerColor::create(Color4B(0, 255, 0, 255), 50, 50);
    after->setPosition(10, 10);
    scene->addChild(after);
    harness.runScene(scene);
    harness.step(); // the second frame starts with the first one's buffers bound

    EXPECT_EQ(careless->boundOnEntry, 0);
    EXPECT_TRUE(colorNear(harness.pixelAt({30, 30}), Color4B(0, 255, 0, 255)));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(RendererTest, ModelViewStackPushesLoadsAndPops)
{
    testing::Harness harness(drawing());
    Renderer* renderer = harness.renderer();
    ASSERT_NE(renderer, nullptr);
    // Any matrix other than the identity would do; it lets the test tell a loaded top from an
    // untouched one.
    Mat4 moved = Mat4::fromAffine(AffineTransform::translation(5, 7));
    EXPECT_EQ(renderer->getMatrix(), Mat4::IDENTITY);
    renderer->pushMatrix();
    renderer->loadMatrix(moved);
    EXPECT_EQ(renderer->getMatrix(), moved);
    renderer->pushMatrix();
    EXPECT_EQ(renderer->getMatrix(), moved); // a push copies the top
    // The first pop only removes the copy; the second one brings back the identity that lay
    // beneath the loaded matrix.
    renderer->popMatrix();
    renderer->popMatrix();
    EXPECT_EQ(renderer->getMatrix(), Mat4::IDENTITY);
    renderer->popMatrix(); // the bottom stays
    EXPECT_EQ(renderer->getMatrix(), Mat4::IDENTITY);
}

TEST(RendererTest, StandardProgramsExistByName)
{
    testing::Harness harness(drawing());
    for (const char* name : {GLProgram::SHADER_POSITION_TEXTURE_COLOR, GLProgram::SHADER_POSITION_COLOR,
                             GLProgram::SHADER_POSITION_UNIFORM_COLOR}) {
        GLProgram* program = GLProgram::getBuiltin(name);
        ASSERT_NE(program, nullptr) << name;
        EXPECT_TRUE(program->isLinked()) << name;
    }
    GLProgram* uniformColor = GLProgram::getBuiltin(GLProgram::SHADER_POSITION_UNIFORM_COLOR);
    // GL answers -1 for a uniform the program does not have, and 0 is a valid location, hence the
    // comparison with "at least 0".
    EXPECT_GE(uniformColor->getUniformLocation(GLProgram::UNIFORM_NAME_COLOR), 0);
    EXPECT_GE(uniformColor->getUniformLocation(GLProgram::UNIFORM_NAME_MVP_MATRIX), 0);
    EXPECT_EQ(GLProgram::getBuiltin("no-such-program"), nullptr);
}

TEST(RendererTest, WithoutDrawingThereIsNoRendererAndNoProgram)
{
    testing::Harness harness;
    EXPECT_EQ(harness.renderer(), nullptr);
    EXPECT_EQ(GLProgram::getBuiltin(GLProgram::SHADER_POSITION_TEXTURE_COLOR), nullptr);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    harness.runScene(scene); // visits with no renderer: nothing is drawn, nothing breaks
    // Alpha is 0 here, unlike the opaque black of a frame that was cleared and drawn, so this also
    // tells "no frame" from "empty frame".
    EXPECT_TRUE(colorNear(harness.pixelAt({10, 10}), Color4B(0, 0, 0, 0)));
}

} // namespace
} // namespace engine
