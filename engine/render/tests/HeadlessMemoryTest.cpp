#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Memory.h"
#include "engine/testing/Pixels.h"
#include "engine/ui/LayerColor.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Only the growth over many frames is compared, never a size, so the test holds whatever else the machine runs.
TEST(HeadlessMemoryTest, DrawnFramesKeepTheMemoryFlat)
{
    testing::Harness::Options options;
    options.drawing = true;
    testing::Harness harness(options);
    ASSERT_NE(harness.renderer(), nullptr);
    FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
    testing::writePicture(harness.writablePath() + "dot.png", 4, 4, [](int, int) { return Color4B(0, 255, 0, 255); });
    // Full-frame sprites and colour layers in turn, each a draw of its own.
    Scene* scene = Scene::create();
    for (int i = 0; i < 10; ++i) {
        Node* node =
            i % 2 ? static_cast<Node*>(Sprite::create("dot.png")) : LayerColor::create(Color4B(255, 0, 0, 128));
        if (i % 2) {
            node->setScale(100);
            node->setPosition(160, 240);
        }
        scene->addChild(node);
    }
    harness.runScene(scene);
    harness.step(60);
    long before = testing::memoryInUseKilobytes();
    harness.step(240);
    // Frames left queued in the driver kept about 600 KB each of this scene: some 140 MB over these frames.
    EXPECT_LT(testing::memoryInUseKilobytes() - before, 16 * 1024) << "kilobytes of growth";
}

} // namespace
} // namespace engine
