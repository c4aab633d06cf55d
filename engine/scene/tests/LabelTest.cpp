/*
 * Checks how Label measures, lays out and colours text, and which font it falls back to. The
 * measuring tests compare labels with one another rather than with stored sizes, so they hold for
 * small differences in font metrics. The drawing tests use a solid block glyph, put the label into
 * the fixture's scene, draw a frame and sample pixels whose place follows from the label's
 * position and content size.
 */
#include "DrawingFixture.h"

#include "engine/render/FontCache.h"
#include "engine/scene/Label.h"

#include <cmath>
#include <string>

namespace scenetests {
namespace {

using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// A packaged font found by path, so that measurements do not depend on the game's assets.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// U+2588 FULL BLOCK: a glyph that fills its cell, for pixel checks.
const std::string kBlock = "\xe2\x96\x88";

using LabelTest = DrawingTest;

TEST_F(LabelTest, TheContentSizeMeasuresTheLaidOutText)
{
    Label* nines = Label::createWithTTF("999", kFont, 14);
    Label* again = Label::createWithTTF("999", kFont, 14);
    Label* more = Label::createWithTTF("99999", kFont, 14);
    Label* clock = Label::createWithTTF("00:00:00", kFont, 12);
    Label* twoLines = Label::createWithTTF("999\n9", kFont, 14);
    Label* large = Label::createWithTTF("999", kFont, 28);

    Size size = nines->getContentSize();
    EXPECT_GT(size.width, 10);
    EXPECT_GT(size.height, 14);
    EXPECT_LT(size.height, 20);
    EXPECT_EQ(again->getContentSize(), size);
    // DejaVu's digits all have one advance, so five are 5/3 as wide as three (to a pixel of rounding).
    EXPECT_NEAR(more->getContentSize().width, size.width * 5 / 3, 1);
    EXPECT_EQ(more->getContentSize().height, size.height);
    EXPECT_GT(clock->getContentSize().width, size.width);
    // The longer line sets the width, and each line adds one line height.
    EXPECT_EQ(twoLines->getContentSize(), Size(size.width, 2 * size.height));
    EXPECT_NEAR(large->getContentSize().width, 2 * size.width, 1);
    EXPECT_NEAR(large->getContentSize().height, 2 * size.height, 1);

    nines->setScale(0.5f);
    // Scale leaves the content size alone and shows only in the bounding box, which is in the
    // parent's space.
    EXPECT_EQ(nines->getBoundingBox().size, Size(size.width / 2, size.height / 2));
}

TEST_F(LabelTest, SettingTheTextLaysItOutAgain)
{
    Label* label = Label::createWithTTF("00:00:00", kFont, 12);
    Size measured = label->getContentSize();
    // An empty string measures zero in both directions, without keeping a line's height, and the
    // next text must bring back the full size.
    label->setString("");
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setString("00:00:00");
    EXPECT_EQ(label->getContentSize(), measured);
}

TEST_F(LabelTest, TheTTFConfigurationChangesTheFontSize)
{
    Label* label = Label::createWithTTF("999", kFont, 14);
    Size before = label->getContentSize();
    engine::TTFConfig config = label->getTTFConfig();
    EXPECT_EQ(config.fontFilePath, kFont);
    EXPECT_EQ(config.fontSize, 14);
    // The configuration is edited as a copy here; the label takes it over, and measures again,
    // through setTTFConfig.
    config.fontSize = 28;
    label->setTTFConfig(config);
    EXPECT_EQ(label->getTTFConfig().fontSize, 28);
    EXPECT_NEAR(label->getContentSize().width, 2 * before.width, 1);
}

// One font name has no file and the other names a file that holds no font. Both must lead to the
// system font, which shows in labels that measure the same as one created with it directly.
TEST_F(LabelTest, AFontThatIsMissingOrBrokenIsReportedOnceAndTheSystemFontDraws)
{
    ASSERT_FALSE(engine::FontCache::getSystemFontPath().empty());
    writeFile("broken.ttf", "not a font at all");
    Size system = Label::createWithSystemFont("ABC", "Arial", 14)->getContentSize();
    for (const char* font : {"no_such_font.ttf", "broken.ttf"}) {
        // A fresh capture for each font starts the count at zero, so the single line expected
        // covers both labels: the first one reports the font and the second adds nothing.
        engine::testing::LogCapture logs;
        Label* first = Label::createWithTTF("ABC", font, 14);
        Label* second = Label::createWithTTF("ABC", font, 14);
        EXPECT_EQ(logs.lines().size(), 1u) << font;
        EXPECT_TRUE(logs.contains(font)) << font;
        EXPECT_EQ(first->getContentSize(), system) << font;
        EXPECT_EQ(second->getContentSize(), system) << font;
    }
}

TEST_F(LabelTest, TheSystemFontCoversJapanese)
{
    // IPAex Gothic sets every kanji and kana a full em wide: five glyphs at size 18 are 90 units.
    Label* result = Label::createWithSystemFont("今回の結果", "", 18);
    EXPECT_NEAR(result->getContentSize().width, 90, 1);
    Label* count = Label::createWithSystemFont("12個", "", 18);
    // The kanji alone takes one em, 18 units, so a greater width shows that the digits were set as
    // well.
    EXPECT_GT(count->getContentSize().width, 18);
}

TEST_F(LabelTest, SettingASystemFontSizeSwitchesToTheSystemFont)
{
    Label* label = Label::createWithTTF("42", kFont, 18);
    EXPECT_FALSE(label->isSystemFont());
    label->setSystemFontSize(19);
    EXPECT_TRUE(label->isSystemFont());
    EXPECT_EQ(label->getSystemFontSize(), 19);
    // A label that is switched over must measure like one created with the system font at that
    // size.
    EXPECT_EQ(label->getContentSize(), Label::createWithSystemFont("42", "", 19)->getContentSize());
}

TEST_F(LabelTest, TextIsDrawnInItsColourWithTheNodesOpacity)
{
    Label* label = Label::createWithTTF(kBlock, kFont, 40);
    label->setTextColor(Color4B(20, 120, 172, 255));
    label->setPosition(100, 100);
    scene->addChild(label);
    Label* faded = Label::createWithTTF(kBlock, kFont, 40);
    faded->setPosition(200, 100);
    // White at opacity 128 over the black background gives 128 in each colour channel, which is
    // the grey expected below.
    faded->setOpacity(128);
    scene->addChild(faded);
    draw();
    EXPECT_TRUE(pixelIs({100, 100}, Color4B(20, 120, 172, 255)));
    EXPECT_TRUE(pixelIs({200, 100}, Color4B(128, 128, 128, 255)));
    EXPECT_TRUE(pixelIs({100, 140}, BLACK));
}

TEST_F(LabelTest, LinesAreAlignedInsideTheLabel)
{
    // A one-block line over a three-block line: the short line's block sits left, centre or right of the long one.
    struct Case {
        TextHAlignment alignment;
        int litThird; // which third of the first line has the block
    };
    const Case cases[] = {{TextHAlignment::Left, 0}, {TextHAlignment::Center, 1}, {TextHAlignment::Right, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.litThird);
        // Takes away the label of the case before, whose blocks would otherwise still be lit at
        // the same place.
        scene->removeAllChildren();
        Label* label =
            Label::createWithTTF(kBlock + "\n" + kBlock + kBlock + kBlock, kFont, 30, Size::ZERO, c.alignment);
        // With the anchor at the bottom left, the label's box starts exactly at (50, 50), and the
        // sample points can be worked out from the content size.
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(50, 50);
        scene->addChild(label);
        draw();
        Size size = label->getContentSize();
        // Y grows upwards and the two lines share the height equally, so the first line's middle
        // is at three quarters of it and the second line's at one quarter.
        float firstLineY = 50 + size.height * 0.75f;
        for (int third = 0; third < 3; ++third) {
            // The middle of each third: 1/6, 1/2 and 5/6 of the width.
            float x = 50 + size.width * (third + 0.5f) / 3;
            EXPECT_TRUE(pixelIs({x, firstLineY}, third == c.litThird ? WHITE : BLACK)) << "third " << third;
            EXPECT_TRUE(pixelIs({x, 50 + size.height * 0.25f}, WHITE)) << "third " << third;
        }
    }
}

// The box covers (50, 50) to (150, 110), far larger than the one glyph of size 20. Only the corner
// that the two alignments name may be lit, so each black sample rules out a wrong horizontal or
// vertical alignment.
TEST_F(LabelTest, FixedDimensionsHoldTheTextWhereTheAlignmentSays)
{
    Label* label =
        Label::createWithTTF(kBlock, kFont, 20, Size(100, 60), TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(label->getContentSize(), Size(100, 60));
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(50, 50);
    scene->addChild(label);
    draw();
    EXPECT_TRUE(pixelIs({145, 58}, WHITE));  // bottom-right corner
    EXPECT_TRUE(pixelIs({55, 58}, BLACK));   // bottom-left
    EXPECT_TRUE(pixelIs({145, 105}, BLACK)); // top-right
    // Zero dimensions let the content size follow the text again, so the width drops from 100 to
    // about that of one glyph.
    label->setDimensions(0, 0);
    EXPECT_LT(label->getContentSize().width, 30);
}

} // namespace
} // namespace scenetests
