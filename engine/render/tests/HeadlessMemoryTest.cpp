#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

/// The memory this process holds, in kilobytes: its resident set size; under AddressSanitizer, which keeps freed
/// memory aside for a while (its quarantine), the bytes allocated and not freed.
long memoryKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
#endif
}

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
    long before = memoryKilobytes();
    harness.step(240);
    // Frames left queued in the driver kept about 600 KB each of this scene: some 140 MB over these frames.
    EXPECT_LT(memoryKilobytes() - before, 16 * 1024) << "kilobytes of growth";
}

} // namespace
} // namespace engine
