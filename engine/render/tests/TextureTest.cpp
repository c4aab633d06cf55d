/*
 * Follows pictures from files on disk through decoding and the texture cache to sprites, checking
 * size, sharing, removal and failure on the way. The fixture writes a picture into the harness's
 * folder and makes that the search path, so a file can be named bare or by its full path. The last
 * two tests use a harness that does not draw: one looks at the pixels of a decoded image, the
 * other at a sprite whose texture never reaches GL.
 */
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace engine {
namespace {

using testing::colorNear;

class TextureTest : public ::testing::Test {
protected:
    TextureTest() : harness(options())
    {
        // With a factor other than 1, a mix-up of pixels and design units shows in the sizes.
        harness.director()->setContentScaleFactor(2);
        FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
        // Width and height differ, so a swap of the two would be noticed.
        testing::writePicture(harness.writablePath() + "red.png", 8, 4,
                              [](int, int) { return Color4B(255, 0, 0, 255); });
    }

    static testing::Harness::Options options()
    {
        testing::Harness::Options o;
        o.drawing = true;
        return o;
    }

    TextureCache* cache() { return harness.director()->getTextureCache(); }

    testing::Harness harness;
};

TEST_F(TextureTest, ANameAndItsFullPathShareOneTextureSizedInDesignUnits)
{
    Texture2D* byName = cache()->addImage("red.png");
    ASSERT_NE(byName, nullptr);
    // Both spellings lead to one file, so the cache must answer with the entry it already has.
    EXPECT_EQ(cache()->addImage(harness.writablePath() + "red.png"), byName);
    EXPECT_EQ(cache()->getTextureForKey("red.png"), byName);
    EXPECT_EQ(byName->getPixelsWide(), 8);
    EXPECT_EQ(byName->getPixelsHigh(), 4);
    EXPECT_EQ(byName->getContentSize(2), Size(4, 2)); // pixels / content scale factor 2
    EXPECT_NE(byName->getName(), 0u);
}

TEST_F(TextureTest, SeveralPicturesLoadAtOnceInTheOrderGiven)
{
    // The pictures differ in size, which lets the checks below tell which file a texture came
    // from.
    testing::writePicture(harness.writablePath() + "green.png", 2, 6, [](int, int) { return Color4B(0, 255, 0, 255); });
    testing::writePicture(harness.writablePath() + "blue.png", 3, 1, [](int, int) { return Color4B(0, 0, 255, 255); });
    std::ofstream(harness.writablePath() + "broken.png") << "not a picture";
    // Loaded ahead, so that the list below meets one picture the cache already holds.
    Texture2D* red = cache()->addImage("red.png");
    testing::LogCapture logs;
    std::vector<Texture2D*> textures =
        cache()->addImages({"green.png", "missing.png", "red.png", "blue.png", "green.png", "broken.png"});
    // The result has one slot for each name asked for, null where the picture could not be loaded,
    // so positions keep matching the names. Here 1 and 5 are the failures, and 0 and 4 are the
    // same file.
    ASSERT_EQ(textures.size(), 6u);
    ASSERT_NE(textures[0], nullptr);
    EXPECT_EQ(textures[0]->getPixelsHigh(), 6);
    EXPECT_NE(textures[0]->getName(), 0u);
    EXPECT_EQ(textures[1], nullptr);
    EXPECT_EQ(textures[2], red); // loaded before: not again
    ASSERT_NE(textures[3], nullptr);
    EXPECT_EQ(textures[3]->getPixelsWide(), 3);
    EXPECT_EQ(textures[4], textures[0]); // one texture for one file
    EXPECT_EQ(textures[5], nullptr);
    EXPECT_EQ(cache()->getTextureForKey("blue.png"), textures[3]);
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_TRUE(logs.contains("missing.png"));
    EXPECT_TRUE(logs.contains("broken.png"));
}

TEST_F(TextureTest, RemovingAKeyDropsTheEntryButNotTheSpritesThatUseIt)
{
    Sprite* sprite = Sprite::create("red.png");
    ASSERT_NE(sprite, nullptr);
    // A plain pointer, not retained here: it stays valid after the cache lets go only because the
    // sprite holds the texture.
    Texture2D* texture = sprite->getTexture();

    cache()->removeTextureForKey("red.png.png"); // a key the cache does not hold does nothing
    EXPECT_EQ(cache()->getTextureForKey("red.png"), texture);
    // The entry was loaded under its bare name and is removed by full path, so removal has to
    // resolve names just as loading does.
    cache()->removeTextureForKey(harness.writablePath() + "red.png");
    EXPECT_EQ(cache()->getTextureForKey("red.png"), nullptr);
    cache()->removeTextureForKey("red.png"); // twice is harmless

    Scene* scene = Scene::create();
    sprite->setScale(5);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    harness.runScene(scene);
    EXPECT_TRUE(colorNear(harness.pixelAt({100, 100}), Color4B(255, 0, 0, 255)));
    // The sprite still keeps the old texture alive, so a new one cannot land at the same address
    // by chance, and the comparison is sound.
    EXPECT_NE(cache()->addImage("red.png"), texture); // loaded afresh
}

TEST_F(TextureTest, MissingAndCorruptPicturesGiveNullWithALogLineNamingTheFile)
{
    {
        // The block closes the stream, which flushes it before the cache reads the file. Binary
        // mode keeps the line-end bytes of the signature unchanged on every platform.
        std::ofstream corrupt(harness.writablePath() + "corrupt.png", std::ios::binary);
        // The signature is a proper one, so the fault shows only once the decoder reads on.
        corrupt << "\x89PNG\r\n\x1a\n this is not a picture";
    }
    std::ofstream(harness.writablePath() + "empty.png").close();
    for (const char* name : {"missing.png", "corrupt.png", "empty.png"}) {
        testing::LogCapture logs;
        EXPECT_EQ(cache()->addImage(name), nullptr) << name;
        EXPECT_EQ(logs.lines().size(), 1u) << name;
        EXPECT_TRUE(logs.contains(name)) << name;
        // Comes after the line count, because this second attempt may log a line of its own.
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
    }
}

TEST_F(TextureTest, APictureLargerThanTheLargestTextureIsRefusedFromItsHeader)
{
    // A PNG signature and the start of an IHDR chunk claiming 65535 x 65535 pixels (16 GB once decoded).
    {
        std::ofstream huge(harness.writablePath() + "huge.png", std::ios::binary);
        // The explicit length of 29 keeps the zero bytes; without it the string would end at the
        // first of them. No pixel data follows, so the refusal can rest only on the claimed size.
        huge << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0", 29);
    }
    testing::LogCapture logs;
    EXPECT_EQ(cache()->addImage("huge.png"), nullptr);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_TRUE(logs.contains("huge.png': its header claims 65535 x 65535 pixels, more than the largest texture"))
        << logs.lines()[0];
}

TEST(ImageTest, PngFilesKeepStraightAlphaThroughPremultipliedMemory)
{
    testing::Harness harness;
    const Color4B colors[] = {{200, 100, 50, 255}, {200, 100, 50, 128}, {10, 250, 90, 3}, {0, 0, 0, 0}};
    std::string path = harness.writablePath() + "alpha.png";
    ASSERT_TRUE(testing::writePicture(path, 4, 1, [&](int x, int) { return colors[x]; }));
    Image image;
    ASSERT_TRUE(image.initWithFile(path));
    ASSERT_EQ(image.getWidth(), 4);
    ASSERT_EQ(image.getHeight(), 1);
    EXPECT_TRUE(colorNear(image.getPixel(0, 0), colors[0], 0));
    // Going through premultiplied bytes may cost one step: 200 at alpha 128 is stored as 100, and
    // 100 * 255 / 128 comes back as 199. At alpha 255 nothing is lost, so the line above allows no
    // difference.
    EXPECT_TRUE(colorNear(image.getPixel(1, 0), colors[1], 1));
    // At alpha 0 the stored colour is 0 as well, and reading it back must not divide by that
    // alpha.
    EXPECT_EQ(image.getPixel(3, 0), Color4B(0, 0, 0, 0));
    // In memory the colour is premultiplied: 200 * 128 / 255.
    EXPECT_NEAR(image.getData()[4], 100, 1);
    EXPECT_FALSE(image.saveToPng(harness.writablePath() + "no/such/folder/alpha.png"));
}

TEST(ImageTest, TexturesWithoutAGLContextKeepTheirSize)
{
    testing::Harness harness; // not drawing
    FileUtils::getInstance()->setSearchPaths({harness.writablePath()});
    testing::writePicture(harness.writablePath() + "blue.png", 6, 2, [](int, int) { return Color4B(0, 0, 255, 255); });
    Sprite* sprite = Sprite::create("blue.png");
    ASSERT_NE(sprite, nullptr);
    // GL never gives a texture the name 0, so it stands for "not uploaded"; the size comes from
    // the decoded picture and needs no context.
    EXPECT_EQ(sprite->getTexture()->getName(), 0u);
    // The factor is left at its default here, so 6 x 2 pixels are 6 x 2 units.
    EXPECT_EQ(sprite->getContentSize(), Size(6, 2));
}

} // namespace
} // namespace engine
