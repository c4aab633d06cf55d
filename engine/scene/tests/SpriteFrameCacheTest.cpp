/*
 * Exercises loading of property-list sprite sheets through the shared frame cache, from parsing to
 * drawn pixels. The string helpers build a sheet document, the fixture writes it and its picture
 * before a test body runs, and the tests load it by name, put sprites on the scene, draw, and read
 * colours back at chosen points. Pictures are described in pixels with y growing downwards, while
 * the scene is probed in units with y growing upwards.
 */
#include "DrawingFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <string>

namespace scenetests {
namespace {

using engine::Color4B;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;

// Text goes in unescaped, so fields must already be well-formed property-list XML and name free of
// markup characters.
std::string frameEntry(const std::string& name, const std::string& fields)
{
    return "<key>" + name + "</key><dict>" + fields + "</dict>";
}

// frames is any number of frameEntry() results joined together. An empty texture drops the
// metadata dictionary entirely, which leaves the cache to work out the texture's name from the
// sheet's.
std::string sheet(const std::string& frames, const std::string& texture)
{
    std::string metadata = texture.empty() ? std::string()
                                           : "<key>metadata</key><dict><key>textureFileName</key><string>" +
                                                 texture + "</string></dict>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict>" + metadata + "</dict></plist>\n";
}

/// A 48 x 16 pixel sheet holding three pictures:
/// - "quad.png" at (0, 0), 16 x 16: red, green / blue, white quadrants;
/// - "turned.png", a 16 x 8 picture (red left half, blue right half) stored turned clockwise at (16, 0), 8 x 16;
/// - "trimmed.png", a 16 x 16 picture of which only its green top-right quarter is kept, 8 x 8 at (32, 0).
class SpriteFrameCacheTest : public DrawingTest {
protected:
    SpriteFrameCacheTest()
    {
        engine::testing::writePicture(harness.writablePath() + "sheet.png", 48, 16, [](int x, int y) {
            if (x < 16) {
                if (y < 8) return x < 8 ? RED : GREEN;
                return x < 8 ? BLUE : WHITE;
            }
            // Turning clockwise takes the picture's left half to the top, so the strip stored at x
            // 16 to 23 is red in its upper 8 rows and blue below.
            if (x < 24) return y < 8 ? RED : BLUE;
            if (x >= 32 && x < 40 && y < 8) return GREEN;
            return Color4B(0, 0, 0, 0);
        });
        // A turned frame gives its size before turning: {16,8} takes up 8 x 16 pixels of the
        // sheet. The trimmed frame's offset runs from the centre of the 16 x 16 box to the centre
        // of the kept part, y up. Both outside frames pass the right edge at 48, since 40 + 16 =
        // 56, but turnedOutside.png does so only once its sides are swapped: 40 + 8 would just
        // fit. The malformed size has one number.
        writeFile("sheet.plist",
                  sheet(frameEntry("quad.png", "<key>frame</key><string>{{0,0},{16,16}}</string>") +
                            frameEntry("turned.png", "<key>frame</key><string>{{16,0},{16,8}}</string>"
                                                     "<key>rotated</key><true/>") +
                            frameEntry("trimmed.png", "<key>frame</key><string>{{32, 0}, {8, 8}}</string>"
                                                      "<key>offset</key><string>{4,4}</string>"
                                                      "<key>sourceSize</key><string>{16,16}</string>") +
                            frameEntry("outside.png", "<key>frame</key><string>{{40,0},{16,16}}</string>") +
                            frameEntry("turnedOutside.png", "<key>frame</key><string>{{40,0},{8,16}}</string>"
                                                            "<key>rotated</key><true/>") +
                            frameEntry("malformed.png", "<key>frame</key><string>{{0,0},{16}}</string>"),
                        "sheet.png"));
    }

    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    // At content scale 2 and sprite scale 4, a 16-pixel side becomes 8 units and then 32 on the
    // scene, so a sprite at x 60 reaches from 44 to 76. Null is passed on for a name the cache
    // lacks, for callers to assert on.
    Sprite* show(const std::string& frame, float x, float y)
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setScale(4);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(SpriteFrameCacheTest, FramesOfASheetDrawTheirPartOfTheTexture)
{
    engine::testing::LogCapture logs;
    cache()->addSpriteFramesWithFile("sheet.plist");
    // Each bad frame is left out with a line naming it and the sheet.
    for (const char* bad : {"outside.png", "turnedOutside.png", "malformed.png"}) {
        EXPECT_EQ(cache()->getSpriteFrameByName(bad), nullptr) << bad;
        EXPECT_TRUE(logs.contains(std::string("'") + bad + "' in '")) << bad;
    }
    // One line per bad frame and none for the three good ones; the lookups above add nothing
    // either.
    EXPECT_EQ(logs.lines().size(), 3u);
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("sheet.plist"));

    Sprite* quad = show("quad.png", 60, 100);
    Sprite* turned = show("turned.png", 160, 100);
    Sprite* trimmed = show("trimmed.png", 260, 100);
    ASSERT_TRUE(quad && turned && trimmed);
    EXPECT_EQ(quad->getContentSize(), Size(8, 8)); // pixels / content scale 2
    // The upright size is reported, 16 x 8 pixels halved, not the 8 x 16 the frame takes up in the
    // sheet.
    EXPECT_EQ(turned->getContentSize(), Size(8, 4));
    EXPECT_TRUE(turned->isTextureRectRotated());
    // This comes from sourceSize, 16 / 2 = 8; the kept part alone would give 4 x 4.
    EXPECT_EQ(trimmed->getContentSize(), Size(8, 8));
    draw();

    EXPECT_TRUE(pixelIs({52, 108}, RED));
    EXPECT_TRUE(pixelIs({68, 92}, WHITE));
    // The turned picture shows upright: 32 x 16 units, red on the left, blue on the right.
    EXPECT_TRUE(pixelIs({148, 100}, RED));
    EXPECT_TRUE(pixelIs({172, 100}, BLUE));
    // Upright, the picture covers y 92 to 108, so this point is clear. Drawn as stored it would be
    // 32 units high and reach 116.
    EXPECT_TRUE(pixelIs({160, 110}, BLACK));
    // The trimmed picture keeps its untrimmed box; only the top-right quarter has anything in it.
    EXPECT_TRUE(pixelIs({268, 108}, GREEN));
    EXPECT_TRUE(pixelIs({252, 92}, BLACK));
    EXPECT_TRUE(pixelIs({252, 108}, BLACK));
}

TEST_F(SpriteFrameCacheTest, MissingNamesGiveNullAndRemovingASheetDropsItsFramesOnly)
{
    cache()->addSpriteFramesWithFile("sheet.plist");
    cache()->addSpriteFramesWithFile("sheet.plist"); // a second add reads nothing again
    Sprite* kept = show("quad.png", 100, 100);
    ASSERT_NE(kept, nullptr);
    // A frame added by hand shares the sheet's texture but does not belong to the sheet, so
    // removing the sheet must leave it in place.
    engine::SpriteFrame* loose = engine::SpriteFrame::create(kept->getTexture(), engine::Rect(0, 0, 4, 4));
    cache()->addSpriteFrame(loose, "loose.png");

    engine::testing::LogCapture logs;
    EXPECT_EQ(cache()->getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_TRUE(logs.lines().empty()); // looking up says nothing
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_TRUE(logs.contains("nothing.png"));

    cache()->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("quad.png"), nullptr);
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_EQ(cache()->getSpriteFrameByName("loose.png"), loose);
    cache()->removeSpriteFramesFromFile("sheet.plist"); // again: nothing happens

    // The sheet's texture is also dropped from the texture cache; the sprite made before keeps drawing it.
    harness.director()->getTextureCache()->removeTextureForKey("sheet.png");
    draw();
    EXPECT_TRUE(pixelIs({92, 108}, RED));
}

TEST_F(SpriteFrameCacheTest, ASheetWhoseTextureOrFramesAreMissingAddsNothing)
{
    writeFile("noTexture.plist",
              sheet(frameEntry("a.png", "<key>frame</key><string>{{0,0},{2,2}}</string>"), "absent.png"));
    writeFile("noFrames.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                "<key>other</key><dict/></dict></plist>\n");
    writeFile("notAPlist.plist", "this is not a property list");
    struct Case {
        const char* plist;
        const char* logged;
    };
    const Case cases[] = {
        {"noTexture.plist", "absent.png"},
        {"noFrames.plist", "noFrames.plist"},
        {"notAPlist.plist", "notAPlist.plist"},
        {"missing.plist", "missing.plist"},
    };
    for (const Case& c : cases) {
        // A capture of its own per case keeps an earlier complaint from satisfying a later check.
        engine::testing::LogCapture logs;
        cache()->addSpriteFramesWithFile(c.plist);
        EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(c.plist)) << c.plist;
        EXPECT_TRUE(logs.contains(c.logged)) << c.plist;
    }
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SeveralSheetsAddTheirFramesAsOneAfterAnother)
{
    // The second sheet has a frame of the same name as the first: the later sheet's wins, as it would one by one.
    writeFile("second.plist", sheet(frameEntry("corner.png", "<key>frame</key><string>{{8,0},{8,8}}</string>") +
                                        frameEntry("quad.png", "<key>frame</key><string>{{0,0},{8,8}}</string>"),
                                    "second.png"));
    engine::testing::writePicture(harness.writablePath() + "second.png", 16, 8,
                                  [](int x, int) { return x < 8 ? RED : GREEN; });
    engine::testing::LogCapture logs;
    // A missing sheet in the middle must not stop those after it. The repeated sheet.plist at the
    // end must not be read again either, or its quad.png would take the name back from
    // second.plist.
    cache()->addSpriteFramesWithFiles({"sheet.plist", "missing.plist", "second.plist", "sheet.plist"});
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("second.plist"));
    EXPECT_TRUE(logs.contains("missing.plist"));
    ASSERT_NE(cache()->getSpriteFrameByName("turned.png"), nullptr);
    ASSERT_NE(cache()->getSpriteFrameByName("quad.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("quad.png")->getTexture(),
              harness.director()->getTextureCache()->getTextureForKey("second.png"));
    ASSERT_NE(show("corner.png", 100, 100), nullptr);
    ASSERT_NE(show("quad.png", 200, 100), nullptr);
    draw();
    EXPECT_TRUE(pixelIs({100, 100}, GREEN));
    // The later quad.png is 8 x 8 pixels of plain red; with the first sheet's, this point would be
    // where four colours meet.
    EXPECT_TRUE(pixelIs({200, 100}, RED));
}

TEST_F(SpriteFrameCacheTest, TheTextureDefaultsToTheSheetsNameWithPng)
{
    // With no metadata written, sheet2.plist has to lead to sheet2.png.
    writeFile("sheet2.plist", sheet(frameEntry("corner.png", "<key>frame</key><string>{{8,0},{8,8}}</string>"), ""));
    engine::testing::writePicture(harness.writablePath() + "sheet2.png", 16, 8,
                                  [](int x, int) { return x < 8 ? RED : GREEN; });
    cache()->addSpriteFramesWithFile("sheet2.plist");
    ASSERT_NE(show("corner.png", 100, 100), nullptr);
    draw();
    EXPECT_TRUE(pixelIs({100, 100}, GREEN));
}

} // namespace
} // namespace scenetests
