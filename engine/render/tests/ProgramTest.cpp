/*
 * Checks shader programs from their source or name to the pixels they leave on the screen. The
 * fixture starts a drawing harness, makes its writable folder the search path, and writes shader
 * sources and a red picture there, so its tests can load them by bare name. A program built from
 * files is created, given its attribute locations, linked and asked for its uniforms, in that
 * order, before a sprite draws with it. The one test outside the fixture ends a drawing harness
 * and starts a plain one, to see what becomes of the builtin programs.
 */
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

using testing::colorNear;

// Shaders written against the engine's attribute and uniform names, as a game's shader files are: the picture
// drawn 100 units to the right of where it stands, in gray.
const char* const kShiftedVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * (a_position + vec4(100.0, 0.0, 0.0, 0.0));
    v_texCoord = a_texCoord;
}
)";

// The dot product weighs the three channels into one brightness, so pure red (1, 0, 0) gives
// 0.299, and alpha passes through. No vertex colour is read, so a tint on the sprite would not
// show.
const char* const kGrayFragment = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    vec4 c = texture2D(u_texture, v_texCoord);
    float gray = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, c.a);
}
)";

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : harness(options())
    {
        // The harness is a member and already stands when this body runs, so its folder can be
        // used here.
        FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
        write("shifted.vsh", kShiftedVertex);
        write("gray.fsh", kGrayFragment);
        // The name is declared nowhere, so this stage already fails when it is compiled on its
        // own.
        write("broken.fsh", "void main() { gl_FragColor = undefinedThing; }");
        // This stage compiles alone, but it reads a varying that shifted.vsh does not declare,
        // which comes out only when the two stages are linked.
        write("unlinkable.fsh",
              "varying vec3 v_neverWritten;\nvoid main() { gl_FragColor = vec4(v_neverWritten, 1.0); }");
        testing::writePicture(harness.writablePath() + "red.png", 4, 4,
                              [](int, int) { return Color4B(255, 0, 0, 255); });
    }

    static testing::Harness::Options options()
    {
        testing::Harness::Options o;
        o.drawing = true;
        return o;
    }

    void write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(harness.writablePath() + name) << text;
    }

    testing::Harness harness;
};

TEST_F(ProgramTest, TheBuiltinProgramsAreTheRenderersOwnWhileTheDirectorDrawsWithIt)
{
    ASSERT_NE(harness.renderer(), nullptr);
    for (const char* name : {GLProgram::SHADER_POSITION_TEXTURE_COLOR, GLProgram::SHADER_POSITION_COLOR,
                             GLProgram::SHADER_POSITION_UNIFORM_COLOR}) {
        GLProgram* builtin = GLProgram::getBuiltin(name);
        ASSERT_NE(builtin, nullptr) << name;
        // Both ways of asking must lead to the same object, not to a second compiled copy.
        EXPECT_EQ(builtin, harness.renderer()->getProgram(name)) << name;
        EXPECT_TRUE(builtin->isLinked()) << name;
    }
    EXPECT_EQ(GLProgram::getBuiltin("no-such-program"), nullptr);

    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("red.png");
    sprite->setGLProgram(GLProgram::getBuiltin(GLProgram::SHADER_POSITION_TEXTURE_COLOR));
    sprite->setPosition(50, 50);
    // The picture is 4 pixels wide, so a scale of 10 makes it 40 units, large enough to sample.
    sprite->setScale(10);
    scene->addChild(sprite);
    harness.runScene(scene);
    EXPECT_TRUE(colorNear(harness.pixelAt({50, 50}), Color4B(255, 0, 0, 255)));
}

// The inner block destroys the drawing harness before the second one is built. A null at the end
// therefore shows that the lookup does not keep a program of the renderer that has gone.
TEST(ProgramWithoutRendererTest, NoBuiltinProgramOnceTheDirectorThatDrewHasEnded)
{
    {
        testing::Harness::Options drawing;
        drawing.drawing = true;
        testing::Harness harness(drawing);
        ASSERT_NE(GLProgram::getBuiltin(GLProgram::SHADER_POSITION_COLOR), nullptr);
    }
    testing::Harness harness;
    EXPECT_EQ(GLProgram::getBuiltin(GLProgram::SHADER_POSITION_COLOR), nullptr);
}

TEST_F(ProgramTest, AProgramFromFilesDrawsASpriteWithItsOwnVertexAndFragmentStages)
{
    GLProgram* gray = GLProgram::createWithFilenames("shifted.vsh", "gray.fsh");
    ASSERT_NE(gray, nullptr);
    // GL applies attribute locations at the next link, so they must be bound before link(). These
    // shaders have no colour attribute; GL accepts a binding for a name the program does not use.
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    ASSERT_TRUE(gray->link());
    // GL hands out uniform locations only for a linked program, so this has to follow link().
    gray->updateUniforms();

    Scene* scene = Scene::create();
    Sprite* plain = Sprite::create("red.png");
    Sprite* grayed = Sprite::create("red.png");
    grayed->setGLProgram(gray);
    plain->setPosition(50, 50);
    grayed->setPosition(50, 250);
    plain->setScale(10);
    grayed->setScale(10);
    scene->addChild(plain);
    scene->addChild(grayed);
    harness.runScene(scene);

    EXPECT_TRUE(colorNear(harness.pixelAt({50, 50}), Color4B(255, 0, 0, 255)));
    // Placed at x 50, the sprite shows at x 150. The shift stays 100 although the sprite is scaled
    // by 10, because its vertices reach the shader already transformed.
    EXPECT_TRUE(colorNear(harness.pixelAt({150, 250}), Color4B(76, 76, 76, 255))); // 0.299 of red
    EXPECT_EQ(harness.pixelAt({50, 250}), harness.pixelAt({250, 400})); // nothing where the sprite stands
}

TEST_F(ProgramTest, ShaderFilesThatAreMissingOrDoNotBuildGiveOneLogLineNamingTheFile)
{
    struct Case {
        const char* fragment;
        const char* logged;
    };
    const Case cases[] = {
        {"missing.fsh", "missing.fsh"},
        {"broken.fsh", "does not compile"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the count of one from including the line of the case
        // before.
        testing::LogCapture logs;
        EXPECT_EQ(GLProgram::createWithFilenames("shifted.vsh", c.fragment), nullptr) << c.fragment;
        ASSERT_EQ(logs.lines().size(), 1u) << c.fragment;
        EXPECT_TRUE(logs.contains(c.logged)) << logs.lines()[0];
        EXPECT_TRUE(logs.contains(c.fragment)) << logs.lines()[0];
    }

    testing::LogCapture logs;
    GLProgram* unlinkable = GLProgram::createWithFilenames("shifted.vsh", "unlinkable.fsh");
    ASSERT_NE(unlinkable, nullptr); // each half compiles on its own
    unlinkable->bindStandardAttributes();
    EXPECT_FALSE(unlinkable->link());
    EXPECT_FALSE(unlinkable->isLinked());
    EXPECT_TRUE(logs.contains("does not link"));
    EXPECT_TRUE(logs.contains("unlinkable.fsh"));
}

} // namespace
} // namespace engine
