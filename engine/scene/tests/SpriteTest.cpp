/*
 * Draws sprites of two small generated pictures and reads the frame back at single points to check
 * placement, tint, drawing order and batching. Sprites go onto the fixture's scene, draw() renders
 * it, and where a test then changes a sprite, harness.step() renders again before the next probe.
 * Sizes in the tests are in units: with two pixels to a unit, the 16-pixel picture is 8 units wide
 * and the 4-pixel white one 2.
 */
#include "DrawingFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace scenetests {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

/// Writes a 16 x 16 pixel picture (8 x 8 units) in four quadrants: red top-left, green top-right, blue
/// bottom-left, white bottom-right.
class SpriteTest : public DrawingTest {
protected:
    SpriteTest()
    {
        engine::testing::writePicture(harness.writablePath() + "quad.png", 16, 16, [](int x, int y) {
            if (y < 8) return x < 8 ? RED : GREEN;
            return x < 8 ? BLUE : WHITE;
        });
        // White times a tint is the tint itself, so the colour tests can expect exact values.
        engine::testing::writePicture(harness.writablePath() + "white.png", 4, 4, [](int, int) { return WHITE; });
    }
};

TEST_F(SpriteTest, ThePictureLiesWhereAnchorScaleRotationAndFlipsPutIt)
{
    struct Case {
        const char* name;
        std::function<void(Sprite*)> setUp;
        // Colours as they appear on screen after the transform. Turned 90 degrees clockwise, the
        // picture's blue bottom-left corner arrives at topLeft and its red one at topRight.
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Every case keeps the picture's box centred on (100, 100) and 32 units square, so the quadrants' centres
    // are 8 units from it.
    const Case cases[] = {
        {"plain", [](Sprite*) {}, RED, GREEN, BLUE, WHITE},
        {"anchor at the bottom-left",
         [](Sprite* s) {
             s->setAnchorPoint(Vec2(0, 0));
             // The box is 32 units wide, so its bottom-left corner sits at 100 - 16 = 84.
             s->setPosition(84, 84);
         },
         RED, GREEN, BLUE, WHITE},
        {"anchor at the top-right",
         [](Sprite* s) {
             s->setAnchorPoint(Vec2(1, 1));
             s->setPosition(116, 116);
         },
         RED, GREEN, BLUE, WHITE},
        {"flipped x", [](Sprite* s) { s->setFlippedX(true); }, GREEN, RED, WHITE, BLUE},
        {"flipped y", [](Sprite* s) { s->setFlippedY(true); }, BLUE, WHITE, RED, GREEN},
        {"rotated 90 clockwise", [](Sprite* s) { s->setRotation(90); }, BLUE, RED, WHITE, GREEN},
        {"rotated -90", [](Sprite* s) { s->setRotation(-90); }, GREEN, WHITE, RED, BLUE},
        {"scale x negative", [](Sprite* s) { s->setScaleX(-4); }, GREEN, RED, WHITE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::create("quad.png");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 8));
        sprite->setPosition(100, 100);
        sprite->setScale(4);
        // Runs after the common placement so that a case can override part of it: the anchor cases
        // replace the position, the negative scale only the x factor.
        c.setUp(sprite);
        // Clears the previous case's sprite, which covers the same box and would hide a sprite
        // that failed to draw.
        scene->removeAllChildren();
        scene->addChild(sprite);
        draw();
        EXPECT_TRUE(pixelIs({92, 108}, c.topLeft));
        EXPECT_TRUE(pixelIs({108, 108}, c.topRight));
        EXPECT_TRUE(pixelIs({92, 92}, c.bottomLeft));
        EXPECT_TRUE(pixelIs({108, 92}, c.bottomRight));
        EXPECT_TRUE(pixelIs({82, 100}, BLACK));  // just left of the box
        EXPECT_TRUE(pixelIs({100, 117}, BLACK)); // just above it
    }
}

TEST_F(SpriteTest, PerAxisScaleStretchesThePicture)
{
    Sprite* sprite = Sprite::create("quad.png");
    sprite->setPosition(100, 100);
    sprite->setScale(6, 2); // 48 x 16 units
    scene->addChild(sprite);
    draw();
    // The box runs from x 76 to 124 and y 92 to 108, so the coloured probes lie 2 units inside its
    // sides and the black ones 2 units beyond.
    EXPECT_TRUE(pixelIs({78, 104}, RED));
    EXPECT_TRUE(pixelIs({122, 96}, WHITE));
    EXPECT_TRUE(pixelIs({126, 100}, BLACK));
    EXPECT_TRUE(pixelIs({100, 110}, BLACK));
    EXPECT_EQ(sprite->getBoundingBox(), engine::Rect(76, 92, 48, 16));
}

TEST_F(SpriteTest, ColourAndOpacityTintThePictureAndCascadeWhereTheParentSaysSo)
{
    Node* cascading = Node::create();
    cascading->setCascadeColorEnabled(true);
    cascading->setCascadeOpacityEnabled(true);
    cascading->setColor(Color3B(255, 0, 0));
    cascading->setOpacity(128);
    // Same colour and opacity as the other parent but without the cascade flags, so its child must
    // stay plain white.
    Node* plainParent = Node::create();
    plainParent->setColor(Color3B(255, 0, 0));
    plainParent->setOpacity(128);
    scene->addChild(cascading);
    scene->addChild(plainParent);

    auto addSprite = [](Node* parent, float x) {
        Sprite* sprite = Sprite::create("white.png");
        sprite->setScale(5);
        sprite->setPosition(x, 100);
        parent->addChild(sprite);
        return sprite;
    };
    addSprite(cascading, 50);
    addSprite(plainParent, 100);
    Sprite* tinted = addSprite(scene, 150);
    tinted->setColor(Color3B(0, 255, 255));
    tinted->setOpacity(255);
    Sprite* faded = addSprite(scene, 200);
    faded->setOpacity(64);
    draw();

    EXPECT_TRUE(pixelIs({50, 100}, Color4B(128, 0, 0, 255)));  // red at half opacity over black
    EXPECT_TRUE(pixelIs({100, 100}, WHITE));                   // nothing cascades
    EXPECT_TRUE(pixelIs({150, 100}, Color4B(0, 255, 255, 255)));
    // White at opacity 64 over black: 255 x 64 / 255 = 64 in each channel, while the frame's own
    // alpha stays 255.
    EXPECT_TRUE(pixelIs({200, 100}, Color4B(64, 64, 64, 255)));
}

TEST_F(SpriteTest, LaterAndHigherZSiblingsDrawOver)
{
    Sprite* red = Sprite::create("white.png");
    red->setColor(Color3B(255, 0, 0));
    Sprite* blue = Sprite::create("white.png");
    blue->setColor(Color3B(0, 0, 255));
    for (Sprite* s : {red, blue}) {
        s->setScale(5);
        s->setPosition(100, 100);
    }
    scene->addChild(red, 1);
    scene->addChild(blue, 0);
    draw();
    EXPECT_TRUE(pixelIs({100, 100}, RED));
    // Changing z on a sprite already in the scene must reorder its siblings: -1 puts red under
    // blue's 0.
    red->setLocalZOrder(-1);
    harness.step();
    EXPECT_TRUE(pixelIs({100, 100}, BLUE));
}

TEST_F(SpriteTest, ConsecutiveSpritesOfOneTextureDrawAsOneBatch)
{
    struct Case {
        const char* textures; // one letter a sprite, in drawing order
        unsigned batches;
    };
    // A batch ends wherever the texture changes: aaba is aa, b, a, hence 3. The sprites do not
    // overlap, yet the runs of one texture on either side of another are not joined.
    const Case cases[] = {{"aaaa", 1}, {"aaab", 2}, {"aaba", 3}, {"abab", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textures);
        scene->removeAllChildren();
        for (const char* t = c.textures; *t; ++t) {
            Sprite* sprite = Sprite::create(*t == 'a' ? "quad.png" : "white.png");
            sprite->setPosition(20.0f + 10 * static_cast<float>(t - c.textures), 20);
            scene->addChild(sprite);
        }
        draw();
        EXPECT_EQ(harness.renderer()->getDrawnBatches(), c.batches);
        // Four sprites of four vertices each, whatever the batching; the same 16 in every case
        // also shows that the count starts afresh with a frame.
        EXPECT_EQ(harness.renderer()->getDrawnVertices(), 16u);
    }
}

TEST_F(SpriteTest, TextureRectAndTextureFileChangeThePicture)
{
    Sprite* sprite = Sprite::create("quad.png");
    sprite->setTextureRect(engine::Rect(4, 0, 4, 4)); // the top-right quadrant, in units from the top-left
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(4, 0, 4, 4));
    sprite->setScale(5);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    draw();
    // The 4-unit part at scale 5 covers 90 to 110 on both axes. Were the whole picture still
    // drawn, this point would be blue.
    EXPECT_TRUE(pixelIs({92, 92}, GREEN));
    EXPECT_TRUE(pixelIs({108, 108}, GREEN));

    sprite->setTexture(harness.writablePath() + "white.png");
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 2, 2));
    harness.step();
    EXPECT_TRUE(pixelIs({100, 100}, WHITE));

    engine::testing::LogCapture logs;
    sprite->setTexture("missing.png"); // left as it is
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 2, 2));
    EXPECT_TRUE(logs.contains("missing.png"));
}

} // namespace
} // namespace scenetests
