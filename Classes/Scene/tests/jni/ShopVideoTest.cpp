/*
 * Opens the shop once for each video case, presses its video item and compares the Java calls, the
 * sounds and the message box title with what the case expects. The Java answers are set first,
 * then the scene is run and its entry calls and sounds are dropped, so the checks see the press
 * alone.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "Scene/ShopScene.h"
#include "Scene/tests/jni/VideoCases.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestJavaVM.h"
#include "engine/ui/Button.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace play;
using screens::VideoCase;
using engine::MessageBox;
using engine::testing::TestJavaVM;
using Calls = std::vector<std::string>;

class ShopVideoTest : public ::testing::TestWithParam<VideoCase> {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
        // The last shown box is static state, so without this a case that expects no box could see
        // the title of an earlier one.
        MessageBox::clearLastShown();
    }

    PlayWorld world;
};

// The shop hides no ads.
INSTANTIATE_TEST_SUITE_P(Answers, ShopVideoTest, ::testing::ValuesIn(screens::videoCases(false)),
                         [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

TEST_P(ShopVideoTest, TheVideoItemStartsAVideoOrSaysWhyItCannot)
{
    const VideoCase& c = GetParam();
    TestJavaVM::setAnswer("getIsConnected", c.connected ? "true" : "false");
    TestJavaVM::setAnswer("isEnableShowVideoAdStir", c.available ? "true" : "false");
    TestJavaVM::setAnswer("showVideoAdStir", c.started ? "true" : "false");
    world.harness.runScene(ShopScene::sceneWithScene(GameSceneCodeTitle, 0));
    // The shop is a child of the running scene under tag 1, and its items sit in the scroll view's
    // inner container, not in the view itself.
    auto* shop = dynamic_cast<ShopScene*>(world.harness.director()->getRunningScene()->getChildByTag(1));
    auto* list = dynamic_cast<engine::ScrollView*>(shop->getChildByTag(5));
    engine::Node* video = list->getInnerContainer()->getChildByTag(2);
    TestJavaVM::takeCalls();
    world.takeSounds();

    world.tap(video);
    EXPECT_EQ(TestJavaVM::takeCalls(), c.javaCalls);
    EXPECT_EQ(world.takeSounds(), c.sounds);
    EXPECT_EQ(MessageBox::getLastTitle(), c.boxTitle);
    // Pressing alone earns nothing: no completion event is posted here, so the count stays at zero
    // even when the video starts.
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
}

} // namespace
