/*
 * Checks which picture a sprite shows after each frame while an Animate runs on it. The fixture
 * caches three named frames cut from one texture and puts a sprite on stage that shows a separate
 * initial frame. The tests run an action on it, and shown() steps the harness and notes the
 * visible frame by name, so a whole timeline is compared as one list.
 */
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Animate;
using engine::Animation;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

/// Frames "f1.png" to "f3.png" in the sprite-frame cache, three strips of one texture, and a sprite on stage.
class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 12 by 4 pixels of 4 bytes each, 192 bytes in all.
        texture = engine::Texture2D::createWithImage(engine::Image(12, 4, std::vector<std::uint8_t>(12 * 4 * 4, 255)));
        for (int i = 1; i <= 3; ++i) {
            // Strip i starts at x = 4 * (i - 1) and is i high, so strip 3 starts at 8 and measures
            // 4 by 3. The differing heights let a test tell from the content size which frame was
            // applied.
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create(texture, engine::Rect(4.0f * (i - 1), 0, 4, static_cast<float>(i))), name(i));
        }
        initial = SpriteFrame::create(texture, engine::Rect(0, 0, 1, 1));
        sprite = Sprite::createWithSpriteFrame(initial);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(sprite);
        harness.runScene(scene);
    }

    static std::string name(int i) { return "f" + std::to_string(i) + ".png"; }

    /// The frame the sprite shows after each of `frames` frames: a cached frame's name, "initial" or "?".
    std::vector<std::string> shown(int frames)
    {
        std::vector<std::string> result;
        for (int f = 0; f < frames; ++f) {
            harness.step();
            // A picture that is neither the initial one nor a cached one stays "?", so it fails
            // the comparison instead of passing unnoticed.
            std::string current = sprite->getSpriteFrame() == initial ? "initial" : "?";
            for (int i = 1; i <= 3; ++i) {
                if (sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(name(i)))) {
                    current = name(i);
                }
            }
            result.push_back(current);
        }
        return result;
    }

    engine::testing::Harness harness;
    engine::Texture2D* texture = nullptr;
    SpriteFrame* initial = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastOneStays)
{
    // Each picture lasts 2 frames at 60 a second, so three take 6 frames, or 0.1 s.
    Animation* animation = Animation::createWithSpriteFrameNames({name(1), name(2), name(3)}, 2.0f / 60);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.1f);
    Animate* animate = Animate::create(animation);
    sprite->runAction(animate);
    // The action is over after 6 frames; the last two entries show that the sprite does not go
    // back to its initial picture.
    EXPECT_EQ(shown(8), (std::vector<std::string>{"f1.png", "f1.png", "f2.png", "f2.png", "f3.png", "f3.png",
                                                  "f3.png", "f3.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 3)); // the last frame's size
}

TEST_F(AnimateTest, NamesMissingFromTheCacheAreSkipped)
{
    Animation* animation =
        Animation::createWithSpriteFrameNames({name(3), "missing.png", name(1)}, 1.0f / 60);
    EXPECT_EQ(animation->getFrames().size(), 2u);
    sprite->runAction(Animate::create(animation));
    // The missing name takes up no time: f1 follows f3 directly, and the third entry is the last
    // picture staying.
    EXPECT_EQ(shown(3), (std::vector<std::string>{"f3.png", "f1.png", "f1.png"}));
}

TEST_F(AnimateTest, AOneFrameAnimationSwitchesThePictureOnTheNextFrame)
{
    sprite->runAction(Animate::create(Animation::createWithSpriteFrameNames({name(2)}, 1.0f / 60)));
    EXPECT_EQ(shown(2), (std::vector<std::string>{"f2.png", "f2.png"}));
}

TEST_F(AnimateTest, NothingToShowOrNoSpriteChangesNothing)
{
    sprite->runAction(Animate::create(Animation::createWithSpriteFrameNames({"missing.png"}, 0.1f)));
    EXPECT_EQ(shown(2), (std::vector<std::string>{"initial", "initial"}));

    engine::Node* plain = engine::Node::create();
    sprite->addChild(plain);
    plain->runAction(Animate::create(Animation::createWithSpriteFrameNames({name(1)}, 0.1f)));
    // Twice the animation's length, so the action must have run out even on a node that has no
    // picture to change.
    harness.stepSeconds(0.2f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    // A null animation gives no action, so callers get null back.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
