/*
 * Checks that a sprite can be made from a frame name and that an unknown or empty name still gives
 * a usable, empty sprite together with a log message.
 */
#include "Utils/PictureHelper.h"

#include "WidgetTestFrames.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

class PictureHelperTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
};

TEST_F(PictureHelperTest, AKnownNameGivesItsPicture)
{
    addWidgetTestFrame("known.png", engine::Size(30, 20));
    engine::Sprite* picture = PictureHelper::pictureNamed("known.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(30, 20));
    EXPECT_TRUE(picture->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("known.png")));
}

TEST_F(PictureHelperTest, AnUnknownOrEmptyNameGivesAnEmptySpriteAndLogsTheName)
{
    for (const char* name : {"missing.png", ""}) {
        // A new capture for each name, so a message about the first cannot satisfy the check for
        // the second.
        engine::testing::LogCapture log;
        engine::Sprite* picture = PictureHelper::pictureNamed(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->getContentSize(), engine::Size::ZERO) << name;
        EXPECT_EQ(picture->getSpriteFrame(), nullptr) << name;
        // The name is looked for inside its quotes, so the empty name must show up as ''.
        EXPECT_TRUE(log.contains(std::string("'") + name + "'")) << name;
    }
}

} // namespace
