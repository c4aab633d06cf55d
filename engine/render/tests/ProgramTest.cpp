#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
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

// A gray shader written against the engine's attribute and uniform names, as a game's shader files are.
const char* const kGrayVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kGrayFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    float gray = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, c.a);
}
)";

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : harness(options())
    {
        FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
        write("gray.vsh", kGrayVertex);
        write("gray.fsh", kGrayFragment);
        write("broken.fsh", "void main() { gl_FragColor = undefinedThing; }");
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
        std::ofstream(harness.writablePath() + name) << text;
    }

    testing::Harness harness;
};

TEST_F(ProgramTest, AProgramFromFilesDrawsASpriteInGray)
{
    GLProgram* gray = GLProgram::createWithFilenames("gray.vsh", "gray.fsh");
    ASSERT_NE(gray, nullptr);
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    gray->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    ASSERT_TRUE(gray->link());
    gray->updateUniforms();

    Scene* scene = Scene::create();
    Sprite* plain = Sprite::create("red.png");
    Sprite* grayed = Sprite::create("red.png");
    grayed->setGLProgram(gray);
    plain->setPosition(50, 50);
    grayed->setPosition(150, 50);
    plain->setScale(10);
    grayed->setScale(10);
    scene->addChild(plain);
    scene->addChild(grayed);
    harness.runScene(scene);

    EXPECT_TRUE(colorNear(harness.pixelAt({50, 50}), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(harness.pixelAt({150, 50}), Color4B(76, 76, 76, 255))); // 0.299 of red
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
        testing::LogCapture logs;
        EXPECT_EQ(GLProgram::createWithFilenames("gray.vsh", c.fragment), nullptr) << c.fragment;
        ASSERT_EQ(logs.lines().size(), 1u) << c.fragment;
        EXPECT_TRUE(logs.contains(c.logged)) << logs.lines()[0];
        EXPECT_TRUE(logs.contains(c.fragment)) << logs.lines()[0];
    }

    testing::LogCapture logs;
    GLProgram* unlinkable = GLProgram::createWithFilenames("gray.vsh", "unlinkable.fsh");
    ASSERT_NE(unlinkable, nullptr); // each half compiles on its own
    unlinkable->bindStandardAttributes();
    EXPECT_FALSE(unlinkable->link());
    EXPECT_FALSE(unlinkable->isLinked());
    EXPECT_TRUE(logs.contains("does not link"));
    EXPECT_TRUE(logs.contains("unlinkable.fsh"));
}

} // namespace
} // namespace engine
