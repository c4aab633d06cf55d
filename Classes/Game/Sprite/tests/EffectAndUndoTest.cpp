/*
 * Checks the reference handling of the undo record and the life of the explosion effect against a
 * stepped frame loop. The record belongs to its caller, while the effect is added to a running
 * scene and followed through its frames, its fade and the end of its actions.
 */
#include "Game/Sprite/ExplosionSprite.h"
#include "Game/Sprite/UndoNode.h"

#include "Game/Layer/tests/PlayWorld.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UndoNodeTest, CreateHandsOutOneReferenceWithItsValues)
{
    play::PlayWorld world;
    UndoNode* record = UndoNode::create(13, 4.5f);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getStickTag(), 13);
    EXPECT_FLOAT_EQ(record->getLastPosition(), 4.5f);
    // Not autoreleased: a frame's pool drain leaves it to its holder.
    world.harness.step();
    EXPECT_EQ(record->getReferenceCount(), 1u);
    record->setStickTag(6);
    record->setLastPosition(-2);
    EXPECT_EQ(record->getStickTag(), 6);
    EXPECT_FLOAT_EQ(record->getLastPosition(), -2);
    // Gives back the one reference that create handed out.
    record->release();
}

TEST(ExplosionSpriteTest, PlaysItsEightFramesThenFadesAndStays)
{
    play::PlayWorld world;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet has to be loaded before create, which returns null without the first frame.
    frames->addSpriteFramesWithFile("main_gameimage3.plist");
    engine::Scene* scene = engine::Scene::create();
    world.harness.runScene(scene);
    ExplosionSprite* effect = ExplosionSprite::create();
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    EXPECT_TRUE(effect->isFrameDisplayed(frames->getSpriteFrameByName("main_effect_1.png")));

    // Frame k shows from 0.1 (k - 1) s on: look in the middle of each tenth.
    world.harness.step(3);
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "main_effect_" + std::to_string(k) + ".png";
        EXPECT_TRUE(effect->isFrameDisplayed(frames->getSpriteFrameByName(name))) << name;
        EXPECT_EQ(effect->getOpacity(), 255) << name;
        world.harness.step(6);
    }
    // 3 + 8 * 6 = 51 steps have passed, 0.85 s: the frames ended at 0.8 s and the fade is under
    // way.
    EXPECT_LT(effect->getOpacity(), 255);
    EXPECT_GT(effect->getOpacity(), 0);
    world.harness.step(6);
    EXPECT_EQ(effect->getOpacity(), 0);
    EXPECT_EQ(effect->getParent(), scene);
    EXPECT_EQ(effect->getNumberOfRunningActions(), 0u);
}

TEST(ExplosionSpriteTest, WithoutItsFirstFrameThereIsNone)
{
    // The sheet is deliberately not loaded here.
    play::PlayWorld world;
    EXPECT_EQ(ExplosionSprite::create(), nullptr);
}

} // namespace
