/*
 * Grays sprites with ShaderFunction::graySprite and checks the outcome, both in the program set on
 * the sprite and in pixels read back. The fixture prepares a drawing harness, a search path and a
 * red picture; its tests build a scene, treat a sprite, run the scene and then sample points
 * inside the sprites. The last test does without the fixture, because it needs a harness that was
 * not asked to draw.
 */
#include "Utils/ShaderFunction.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;

/// A drawing harness with the game's shader files on the search path and a red picture in the writable folder.
class ShaderFunctionTest : public ::testing::Test {
protected:
    // The harness is built before the body runs, since the search path and the picture both need
    // its writable folder. That folder stands beside "data" on the path so that red.png is found
    // as well as the shaders.
    ShaderFunctionTest() : harness(options())
    {
        engine::FileUtils::getInstance()->setSearchPaths({"data", harness.writablePath()});
        engine::testing::writePicture(harness.writablePath() + "red.png", 4, 4,
                                      [](int, int) { return Color4B(255, 0, 0, 255); });
    }

    // Static, because it runs while the harness member is still being built from its result.
    static engine::testing::Harness::Options options()
    {
        engine::testing::Harness::Options o;
        o.drawing = true;
        return o;
    }

    // At scale 10 the 4 x 4 picture measures 40 x 40, so sprites placed at x 50 and x 150 cannot
    // overlap.
    engine::Sprite* addRedSprite(engine::Scene* scene, float x)
    {
        engine::Sprite* sprite = engine::Sprite::create("red.png");
        sprite->setPosition(x, 50);
        sprite->setScale(10);
        scene->addChild(sprite);
        return sprite;
    }

    engine::testing::Harness harness;
};

TEST_F(ShaderFunctionTest, AGraySpriteDrawsItsPictureAsItsLuminance)
{
    ASSERT_NE(harness.renderer(), nullptr);
    engine::Scene* scene = engine::Scene::create();
    addRedSprite(scene, 50);
    engine::Sprite* grayed = addRedSprite(scene, 150);
    ShaderFunction::graySprite(grayed);
    ASSERT_NE(grayed->getGLProgram(), nullptr);
    EXPECT_TRUE(grayed->getGLProgram()->isLinked());
    harness.runScene(scene);

    EXPECT_TRUE(engine::testing::colorNear(harness.pixelAt({50, 50}), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(engine::testing::colorNear(harness.pixelAt({150, 50}), Color4B(76, 76, 76, 255))); // 0.299 of red
}

TEST_F(ShaderFunctionTest, ANullSpriteOrAProgramThatDoesNotBuildChangesNothing)
{
    ShaderFunction::graySprite(nullptr);

    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = addRedSprite(scene, 50);
    engine::testing::TempFolder broken;
    broken.writeFile("gray.vsh", "void main() { gl_Position = undefinedThing; }");
    broken.writeFile("gray.fsh", "void main() { gl_FragColor = vec4(1.0); }");
    // The first folder has a vertex shader that cannot compile; the second was given no shader
    // files, so one pass fails in building and the other in loading.
    const std::vector<std::string> searchPaths[] = {{broken.path()}, {harness.writablePath()}};
    for (const std::vector<std::string>& paths : searchPaths) {
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        // Made anew in each pass, so that a message from the first folder cannot satisfy the check
        // for the second.
        engine::testing::LogCapture logs;
        ShaderFunction::graySprite(sprite);
        EXPECT_EQ(sprite->getGLProgram(), nullptr) << paths[0];
        EXPECT_FALSE(logs.lines().empty()) << paths[0];
    }
    harness.runScene(scene);
    EXPECT_TRUE(engine::testing::colorNear(harness.pixelAt({50, 50}), Color4B(255, 0, 0, 255)));
}

TEST(ShaderFunctionWithoutRendererTest, WithoutAGLContextTheSpriteStaysAsItIs)
{
    engine::testing::Harness harness;
    engine::FileUtils::getInstance()->setSearchPaths({"data"});
    engine::Sprite* sprite = engine::Sprite::create();
    engine::testing::LogCapture logs;
    ShaderFunction::graySprite(sprite);
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
}

} // namespace
