/*
 * Draws nodes into a RenderTexture, saves it as a PNG and reads the file back to check size,
 * colour and alpha. Other tests make sure that offscreen drawing does not disturb the screen and
 * that creation and saving report failure. Drawing goes between beginWithClear and end, and saving
 * comes after end.
 */
#include "DrawingFixture.h"

#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"

namespace scenetests {
namespace {

using engine::Color4B;
using engine::Image;
using engine::RenderTexture;
using engine::Sprite;

class RenderTextureTest : public DrawingTest {
protected:
    RenderTextureTest()
    {
        engine::testing::writePicture(harness.writablePath() + "red.png", 20, 20, [](int, int) { return RED; });
        engine::testing::writePicture(harness.writablePath() + "clear.png", 20, 20,
                                      [](int, int) { return Color4B(0, 0, 255, 128); });
    }

    Image load(const std::string& name)
    {
        Image image;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns an Image.
        EXPECT_TRUE(image.initWithFile(harness.writablePath() + name)) << name;
        return image;
    }
};

TEST_F(RenderTextureTest, NodesDrawnIntoItAreSavedAsAPngWithAlpha)
{
    RenderTexture* texture = RenderTexture::create(100, 50);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 200); // units times content scale 2
    EXPECT_EQ(texture->getPixelsHigh(), 100);

    Sprite* red = Sprite::create("red.png"); // 10 x 10 units
    // The centre in units, which is pixel (100, 50) in the file.
    red->setPosition(50, 25);
    Sprite* veil = Sprite::create("clear.png");
    veil->setPosition(90, 40);
    texture->beginWithClear(1, 1, 1, 1);
    texture->visit(red);
    texture->visit(veil);
    texture->end();
    ASSERT_TRUE(texture->saveToFile("picture.png"));

    Image image = load("picture.png");
    ASSERT_EQ(image.getWidth(), 200);
    ASSERT_EQ(image.getHeight(), 100);
    EXPECT_TRUE(engine::testing::colorNear(image.getPixel(100, 50), RED));   // centre
    EXPECT_TRUE(engine::testing::colorNear(image.getPixel(10, 10), WHITE));  // opaque white clear colour
    // Half-transparent blue over white, near the top-right (rows count from the top in the file).
    EXPECT_TRUE(engine::testing::colorNear(image.getPixel(180, 20), Color4B(127, 127, 255, 255)));
}

TEST_F(RenderTextureTest, ATransparentClearKeepsAlphaInTheFile)
{
    RenderTexture* texture = RenderTexture::create(20, 20);
    Sprite* veil = Sprite::create("clear.png");
    veil->setPosition(10, 10);
    texture->beginWithClear(0, 0, 0, 0);
    texture->visit(veil);
    texture->end();
    ASSERT_TRUE(texture->saveToFile(harness.writablePath() + "alpha.png")); // a full path is used as it is
    Image image = load("alpha.png");
    // Blue comes back as 255 and not 128, so the file holds colour that is not multiplied by
    // alpha.
    EXPECT_TRUE(engine::testing::colorNear(image.getPixel(20, 20), Color4B(0, 0, 255, 128), 2));
}

TEST_F(RenderTextureTest, DrawingIntoItDuringAFrameLeavesTheScreenAlone)
{
    scene->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 50, 50));
    draw();
    RenderTexture* texture = RenderTexture::create(10, 10);
    // The scheduled callback holds a bare pointer across frames, so the test needs its own
    // reference. The callback is unscheduled before the release for the same reason.
    texture->retain();
    scene->schedule(
        [texture](float) {
            texture->beginWithClear(1, 0, 0, 1);
            texture->end();
        },
        0, "offscreen");
    harness.step(2);
    // The red clear happens within both frames, yet the green layer and the black beside it must
    // show no trace of it.
    EXPECT_TRUE(pixelIs({25, 25}, GREEN));
    EXPECT_TRUE(pixelIs({60, 25}, BLACK));
    scene->unschedule("offscreen");
    texture->release();
}

TEST_F(RenderTextureTest, BadSizesNoRendererAndUnwritablePathsFail)
{
    engine::testing::LogCapture logs;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    EXPECT_EQ(RenderTexture::create(100000, 10), nullptr);
    // One line for each refused size: zero, negative and too large.
    EXPECT_EQ(logs.lines().size(), 3u);

    RenderTexture* texture = RenderTexture::create(10, 10);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->saveToFile("no/such/folder/picture.png"));

    engine::testing::Harness plain; // not drawing
    // The same size succeeded above, so it is the harness without drawing that makes creation
    // fail.
    EXPECT_EQ(RenderTexture::create(10, 10), nullptr);
}

} // namespace
} // namespace scenetests
