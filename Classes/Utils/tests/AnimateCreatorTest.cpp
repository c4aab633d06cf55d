/*
 * Checks that animations can be built from sprite-frame names, given either as a printf-style
 * format with a number range or as a list, and that a node's picture can be switched by name. The
 * fixture cuts three frames from one texture into the shared cache, and a helper turns an
 * animation's frames back into their numbers, so expected results read as short lists. Where both
 * helper classes offer the same job, the tests hold them to the same result. Playback runs on a
 * real scene that the harness advances frame by frame.
 */
#include "Utils/AnimateCreator.h"

#include "Utils/CommonFunction.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SpriteFrame;
using engine::SpriteFrameCache;

/// Frames "name_1.png" to "name_3.png" in the sprite-frame cache.
class AnimateCreatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opaque white at four bytes a pixel, 192 bytes in all. The three 4 x 4 frames lie side by
        // side in it at x = 0, 4 and 8.
        texture = engine::Texture2D::createWithImage(engine::Image(12, 4, std::vector<std::uint8_t>(12 * 4 * 4, 255)));
        for (int i = 1; i <= 3; ++i) {
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create(texture, engine::Rect(4.0f * (i - 1), 0, 4, 4)), frameName(i));
        }
    }

    static std::string frameName(int i) { return "name_" + std::to_string(i) + ".png"; }
    static SpriteFrame* frame(int i) { return SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(i)); }

    /// The cache numbers of the animation's frames, in order.
    static std::vector<int> numbers(engine::Animation* animation)
    {
        std::vector<int> result;
        for (SpriteFrame* f : animation->getFrames()) {
            // Frames are matched by pointer, so only the cache's own objects count. Zero stays for
            // a frame that is none of the three.
            int number = 0;
            for (int i = 1; i <= 3; ++i) {
                if (f == frame(i)) number = i;
            }
            result.push_back(number);
        }
        return result;
    }

    engine::testing::Harness harness;
    engine::Texture2D* texture = nullptr;
};

TEST_F(AnimateCreatorTest, AFormatNamesAFrameForEveryNumberCountingUpOrDown)
{
    struct Case {
        int from;
        int to;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}},
        {3, 1, {3, 2, 1}},
        {2, 2, {2}},
        {0, 4, {1, 2, 3}}, // names the cache does not know are skipped
    };
    for (const Case& c : cases) {
        engine::Animation* animation = AnimateCreator::createAnimation("name_%d.png", c.from, c.to, 0.1f);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(numbers(animation), c.frames) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
        EXPECT_EQ(numbers(CommonFunction::createCCAnimation("name_%d.png", c.from, c.to, 0.1f)), c.frames);
    }
}

TEST_F(AnimateCreatorTest, AListOfNamesKeepsItsOrder)
{
    // The unknown name drops out without leaving a gap and the repeated one is kept twice, so four
    // names give the three frames 2, 1, 2.
    std::vector<std::string> names{"name_2.png", "missing.png", "name_1.png", "name_2.png"};
    EXPECT_EQ(numbers(AnimateCreator::createAnimation(names, 0.2f)), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(numbers(CommonFunction::createCCAnimation(names, 0.2f)), (std::vector<int>{2, 1, 2}));
}

TEST_F(AnimateCreatorTest, AnAnimatePlaysTheFramesOnceAndKeepsTheLast)
{
    // This 1 x 1 frame is not in the cache, so the loop below would record 0 for it. The leading 3
    // in the expected list therefore shows that the animation acts on its very first step.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(SpriteFrame::create(texture, engine::Rect(0, 0, 1, 1)));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    harness.runScene(scene);

    // Three pictures for two harness frames each last 6 frames. The loop takes 8 steps, two past
    // the end, to see that picture 1 stays.
    engine::Animate* animate = AnimateCreator::createAnimate("name_%d.png", 3, 1, 2 * engine::testing::Harness::kFrame);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 6 * engine::testing::Harness::kFrame);
    sprite->runAction(animate);
    std::vector<int> shown;
    for (int f = 0; f < 8; ++f) {
        harness.step();
        int number = 0;
        for (int i = 1; i <= 3; ++i) {
            if (sprite->isFrameDisplayed(frame(i))) number = i;
        }
        shown.push_back(number);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 3, 2, 2, 1, 1, 1, 1}));

    EXPECT_NE(AnimateCreator::createAnimate(std::vector<std::string>{"name_1.png"}, 0.1f), nullptr);
    EXPECT_NE(CommonFunction::createCCAnimate("name_%d.png", 1, 2, 0.1f), nullptr);
    EXPECT_NE(CommonFunction::createCCAnimate(std::vector<std::string>{"name_1.png"}, 0.1f), nullptr);
}

TEST_F(AnimateCreatorTest, SettingANodesFrameNameSwitchesItsPictureOnTheNextFrame)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame(1));
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrame(frame(1));
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrame(frame(1));
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    scene->addChild(item);
    harness.runScene(scene);

    CommonFunction::setNodeFrameName(sprite, "name_3.png");
    // For a menu item the one name has to reach both the normal and the selected picture.
    CommonFunction::setNodeFrameName(item, "name_2.png");
    // A null node and a null name must both be accepted. The null name also leaves the earlier
    // request for name_3.png on the same sprite in force.
    CommonFunction::setNodeFrameName(static_cast<engine::Node*>(nullptr), "name_2.png");
    CommonFunction::setNodeFrameName(sprite, nullptr);
    harness.step();
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));
    EXPECT_TRUE(normal->isFrameDisplayed(frame(2)));
    EXPECT_TRUE(selected->isFrameDisplayed(frame(2)));

    // It stays after the one-frame animation is over.
    harness.step(5);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(3)));
}

} // namespace
