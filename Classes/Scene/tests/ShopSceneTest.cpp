/*
 * Checks the shop in both its forms: in a scene of its own, where the back button follows the
 * scene code, and as an overlay, where it takes the shop off its host whatever the code.
 * runShopScene() and runOverlay() build the two forms, and the lookups then find the parts by tag.
 * Finished videos are imitated by sending the platform event through the dispatcher, and their
 * coins are read from the shared manager. An overlay is gone as soon as its back button is tapped,
 * whereas a change of scene needs a harness step first.
 */
#include "Scene/tests/ScreenWorld.h"

#include "Bridge/PlatformEvents.h"
#include "Game/Layer/PauseLayer.h"
#include "Scene/ClearLayer.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/ShopScene.h"
#include "Scene/TitleLayer.h"
#include "Scene/tests/TitleWorld.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/RecordingMenuItem.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace play;
using engine::Color3B;
using engine::Director;
using engine::MessageBox;
using engine::Scene;
using engine::Size;
using Calls = std::vector<std::string>;

// Positions come from sums and products of floats, so they are compared with a small margin.
constexpr float kTolerance = 1e-3f;

class ShopSceneTest : public ::testing::Test {
protected:
    // The options pass straight to the world, so that a derived fixture can choose, for example,
    // the language before anything is built.
    explicit ShopSceneTest(const engine::testing::Harness::Options& options = {}) : world(options)
    {
        // The last message is static and outlives a test, so it is cleared to keep one test from
        // reading the box of another.
        MessageBox::clearLastShown();
    }

    /// A fresh scene with the shop of `code` over it, as the screens open it; the shop has tag 20.
    Scene* runOverlay(GameSceneCode code)
    {
        Scene* host = Scene::create();
        // An expectation, because a fatal assertion returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_NE(ShopScene::openOverlay(host, code, 20), nullptr);
        world.harness.runScene(host);
        return host;
    }

    // Null once the shop has removed itself from the host.
    static ShopScene* overlayOf(Scene* host) { return dynamic_cast<ShopScene*>(host->getChildByTag(20)); }

    // The value travels with the code and is handed on when the back button rebuilds a result. The
    // shop is looked up only after its scene is running.
    ShopScene* runShopScene(GameSceneCode code, long long value = 0)
    {
        world.harness.runScene(ShopScene::sceneWithScene(code, value));
        return shopOf(world.harness.director()->getRunningScene());
    }

    // In a scene of its own the shop has the fixed tag 1, while an overlay takes the tag its
    // opener passes in.
    static ShopScene* shopOf(Scene* scene) { return dynamic_cast<ShopScene*>(scene->getChildByTag(1)); }
    // The node with tag 6 is the menu, and its first child is the item to tap.
    static engine::Node* backItem(ShopScene* shop) { return shop->getChildByTag(6)->getChildren().at(0); }
    static engine::ScrollView* itemList(ShopScene* shop)
    {
        return dynamic_cast<engine::ScrollView*>(shop->getChildByTag(5));
    }
    // The item has tag 2 inside the scroll view's inner container, so it cannot be found among the
    // list's own children.
    static engine::Button* watchVideoButton(ShopScene* shop)
    {
        return dynamic_cast<engine::Button*>(itemList(shop)->getInnerContainer()->getChildByTag(2));
    }

    // Covers three kinds of event: true for a video watched, false for one that was not, and an
    // empty optional for an event that carries no payload at all.
    static void videoCompleted(std::optional<bool> watched)
    {
        engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        if (watched) {
            // Lives only until the end of this block, so listeners have to read it during the
            // dispatch.
            const engine::Value payload(*watched);
            dispatcher->dispatchCustomEvent(PlatformEvents::VideoCompleted, &payload);
        } else {
            dispatcher->dispatchCustomEvent(PlatformEvents::VideoCompleted);
        }
    }

    screens::ScreenWorld world;
};

TEST_F(ShopSceneTest, ASceneOfItsOwnHoldsTheShopAtTheMiddle)
{
    // The scene is not run here, so all these properties must already hold once it is created.
    Scene* scene = ShopScene::sceneWithScene(GameSceneCodeTitle, 7);
    ShopScene* shop = shopOf(scene);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 1);
    const Size visible = Director::getInstance()->getVisibleSize();
    // A middle anchor at the middle of the visible area, with that area's size, makes the shop
    // cover it exactly.
    EXPECT_EQ(shop->getPosition(), Vec2(visible.width / 2, visible.height / 2));
    EXPECT_EQ(shop->getContentSize(), visible);
    EXPECT_EQ(shop->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(shop->getShouldRemoveNode());
    EXPECT_EQ(shop->getSceneCode(), GameSceneCodeTitle);
    EXPECT_EQ(shop->getCarriedValue(), 7);
}

TEST_F(ShopSceneTest, LaysOutTheTitleTheCoinTotalTheBackButtonAndTheVideoItem)
{
    world.manager()->setTotalHintCoins(12);
    ShopScene* shop = runShopScene(GameSceneCodeTitle);
    const Size win = Director::getInstance()->getWinSize();
    // Each of these children uses its tag as its drawing order as well, so changing one means
    // changing the other. The assert guards the lookups further down.
    for (int tag : {0, 2, 4, 5, 6}) {
        ASSERT_NE(shop->getChildByTag(tag), nullptr) << tag;
        EXPECT_EQ(shop->getChildByTag(tag)->getLocalZOrder(), tag);
    }
    const engine::Rect title = shop->getChildByTag(2)->getBoundingBox();
    EXPECT_NEAR(title.getMaxY(), win.height, kTolerance);

    engine::Label* label = shop->getHintCoinLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTag(), 4);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(20, 120, 172, 255));
    // The offset depends on the label's own width: in a window 320 wide, a label 20 wide goes to
    // 160 + 12 = 172. A new number therefore needs a new position.
    EXPECT_NEAR(label->getPositionX(), win.width / 2 + 0.6f * label->getBoundingBox().size.width, kTolerance);

    const Size back = backItem(shop)->getBoundingBox().size;
    EXPECT_NEAR(shop->getChildByTag(6)->getPositionX(), 0.75f * back.width, kTolerance);
    EXPECT_NEAR(shop->getChildByTag(6)->getPositionY(), title.getMidY() + 0.6f * back.height, kTolerance);

    // The list runs from above the banner to 30 below the title, and the video item fills its second row.
    engine::ScrollView* list = itemList(shop);
    EXPECT_NEAR(list->getBoundingBox().getMinY(), 50 + 15, kTolerance);
    EXPECT_NEAR(list->getContentSize().height, title.getMinY() - 50 - 30, kTolerance);
    engine::Button* video = watchVideoButton(shop);
    ASSERT_NE(video, nullptr);
    const float itemHeight = video->getContentSize().height;
    EXPECT_GT(itemHeight, 0);
    // The inner container has room for seven rows, each an item and a gap of 15. Items 100 high
    // make it 7 * 115 = 805 high.
    EXPECT_NEAR(list->getInnerContainerSize().height, 7 * (itemHeight + 15), kTolerance);
    // One item, one gap and half an item down from the top: with items 100 high, 805 - 150 - 15 =
    // 640, the middle of the second row.
    EXPECT_NEAR(video->getPositionY(), list->getInnerContainerSize().height - 1.5f * itemHeight - 15, kTolerance);
    EXPECT_NEAR(video->getPositionX(), list->getContentSize().width / 2, kTolerance);
}

struct BackCase {
    const char* name;
    GameSceneCode code;
    /// Whether the scene running after the back button is the one the code names; null when the shop stays.
    bool (*arrived)(Scene* scene);
};

// Fits the screens that are scenes themselves, so the running scene can be cast directly.
template <class T>
bool sceneIs(Scene* scene)
{
    return dynamic_cast<T*>(scene) != nullptr;
}

// The result is a child with tag 1 in its scene, so the child is tested and not the scene. Without
// such a child the cast gives null and the answer is false.
bool resultScene(Scene* scene)
{
    return dynamic_cast<ClearLayer*>(scene->getChildByTag(1)) != nullptr;
}

void PrintTo(const BackCase& c, std::ostream* os)
{
    *os << c.name;
}

// Codes 3 and 4 are written as numbers and lead nowhere, so their null function means that the
// shop's scene must go on running.
const BackCase kBackCases[] = {
    {"Title", GameSceneCodeTitle, sceneIs<TitleLayer>},
    {"Result", GameSceneCodeResult, resultScene},
    {"Three", static_cast<GameSceneCode>(3), nullptr},
    {"Four", static_cast<GameSceneCode>(4), nullptr},
    {"LevelSelect", GameSceneCodeLevelSelect, sceneIs<SelectLevelScene>},
    {"StageSelect", GameSceneCodeStageSelect, sceneIs<SelectStageScene>},
};

class ShopBackTest : public ShopSceneTest, public ::testing::WithParamInterface<BackCase> {};

INSTANTIATE_TEST_SUITE_P(Codes, ShopBackTest, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_P(ShopBackTest, ASceneOfItsOwnGoesWhereItsCodeSays)
{
    world.useShippedData();
    ShopScene* shop = runShopScene(GetParam().code);
    // Kept to compare with the scene after the tap, for the codes that lead nowhere.
    Scene* shopScene = world.harness.director()->getRunningScene();
    world.takeSounds();
    world.tap(backItem(shop));
    // The sound belongs to the tap and is read before the step. Reading it also empties the
    // record.
    EXPECT_EQ(world.takeSounds(), Calls{kButtonSound});
    world.harness.step();
    Scene* running = world.harness.director()->getRunningScene();
    // A function pointer is tested here, and calling it when null would crash, so the codes
    // without a target take the other branch.
    if (GetParam().arrived) {
        EXPECT_TRUE(GetParam().arrived(running));
    } else {
        EXPECT_EQ(running, shopScene);
    }
}

// Runs through the same codes as the test above, but with an overlay none of them may change the
// scene.
TEST_P(ShopBackTest, AnOverlayRemovesItselfWhateverItsCode)
{
    Scene* host = runOverlay(GetParam().code);
    ShopScene* shop = overlayOf(host);
    // The number given to openOverlay() serves as both tag and drawing order.
    EXPECT_EQ(shop->getLocalZOrder(), 20);
    EXPECT_TRUE(shop->getShouldRemoveNode());
    EXPECT_EQ(shop->getCarriedValue(), 0);
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop->getPosition(), Vec2(visible.width / 2, visible.height / 2));
    world.takeSounds();
    world.tap(backItem(shop));
    EXPECT_EQ(world.takeSounds(), Calls{kButtonSound});
    // Gone before any step, so the tap itself removes the shop.
    EXPECT_EQ(host->getChildByTag(20), nullptr);
    world.harness.step();
    EXPECT_EQ(world.harness.director()->getRunningScene(), host);
}

TEST_F(ShopSceneTest, TheResultCodeRebuildsANormalResultWithTheCarriedScore)
{
    // Only the code and this number reach the new result, so 42 has to come back as its score, and
    // the mode is the normal one.
    ShopScene* shop = runShopScene(GameSceneCodeResult, 42);
    world.tap(backItem(shop));
    world.harness.step();
    auto* result = dynamic_cast<ClearLayer*>(Director::getInstance()->getRunningScene()->getChildByTag(1));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGameMode(), GameModeNormal);
    EXPECT_EQ(result->getScorePoint(), 42);
}

TEST_F(ShopSceneTest, PopReturnsToTheSceneBeneath)
{
    Scene* beneath = Scene::create();
    world.harness.runScene(beneath);
    // Pushed, not run in its place, so that the first scene stays on the stack for the back button
    // to return to.
    Director::getInstance()->pushScene(ShopScene::sceneWithScene(GameSceneCodePop, 0));
    world.harness.step();
    ShopScene* shop = shopOf(Director::getInstance()->getRunningScene());
    ASSERT_NE(shop, nullptr);
    world.tap(backItem(shop));
    world.harness.step();
    // The very same scene object must come back, not a new one of the same kind.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), beneath);
}

TEST_F(ShopSceneTest, EveryCompletionEventResumesTheMusicAndEachWatchedOneAddsACoin)
{
    // Starts at 8 so that two watched videos go from one digit to two: 8, 9, 10.
    world.manager()->setTotalHintCoins(8);
    ShopScene* shop = runShopScene(GameSceneCodeTitle);
    engine::Label* label = shop->getHintCoinLabel();
    const float y = label->getPositionY();
    const float winWidth = Director::getInstance()->getWinSize().width;
    world.takeSounds();

    struct Step {
        std::optional<bool> watched;
        int coins;
    };
    // Two watched videos take the count to two digits: the label is rewritten and moves by its new width.
    for (const Step& step : {Step{true, 9}, Step{false, 9}, Step{std::nullopt, 9}, Step{true, 10}}) {
        videoCompleted(step.watched);
        // The music resumes after every event, including those that bring no coin.
        EXPECT_EQ(world.takeSounds(), Calls{"resumeBackgroundMusic"});
        EXPECT_EQ(world.manager()->getTotalHintCoins(), step.coins);
        EXPECT_EQ(label->getString(), std::to_string(step.coins));
        EXPECT_NEAR(label->getPositionX(), winWidth / 2 + 0.6f * label->getBoundingBox().size.width, kTolerance);
        // Only the horizontal position follows the label's width; the height has to stay as it
        // was.
        EXPECT_EQ(label->getPositionY(), y);
    }
    // The total is stored: a restart reads it back.
    PlayWorld::resetSingletons();
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 10);
}

TEST_F(ShopSceneTest, AnOverlayRemovedStopsListeningForVideos)
{
    ShopScene* shop = overlayOf(runOverlay(GameSceneCodeResult));
    world.tap(backItem(shop));
    // Sent right after the tap with no step between, so the removal itself must end the listening
    // and not some later frame.
    videoCompleted(true);
    // The count began at zero, so a listener still at work would show up as one coin.
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 0);
}

TEST_F(ShopSceneTest, TheVideoItemTintsGreyWhilePressedAndWhiteAfter)
{
    ShopScene* shop = runShopScene(GameSceneCodeTitle);
    engine::Button* video = watchVideoButton(shop);
    const Vec2 middle = PlayWorld::centerOf(video);
    world.harness.touchDown(middle);
    EXPECT_EQ(video->getColor(), Color3B::GRAY);
    world.harness.touchUp(middle);
    EXPECT_EQ(video->getColor(), Color3B::WHITE);

    // Dragged off the item: cancelled, no sound.
    world.takeSounds();
    // Y 5 lies below the list, whose lower edge is at 50 + 15 = 65, so the touch ends well off the
    // item.
    world.harness.drag(middle, Vec2(middle.x, 5));
    EXPECT_EQ(video->getColor(), Color3B::WHITE);
    EXPECT_TRUE(world.takeSounds().empty());
}

struct OfflineCase {
    engine::LanguageType language;
    const char* message;
    const char* title;
};

class ShopOfflineTest : public ShopSceneTest, public ::testing::WithParamInterface<OfflineCase> {
protected:
    // The base builds the world, so the language has to be handed to its constructor. GetParam()
    // is static and can be called this early.
    ShopOfflineTest() : ShopSceneTest(withLanguage(GetParam().language)) {}
};

void PrintTo(const OfflineCase& c, std::ostream* os)
{
    *os << static_cast<int>(c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShopOfflineTest,
    ::testing::Values(OfflineCase{engine::LanguageType::Japanese, "接続を確認してお試しください。",
                                  "インターネットに\n接続できませんでした。"},
                      OfflineCase{engine::LanguageType::English, "Please check the connection and try again",
                                  "Couldn\u2019t connect with the internet"}),
    [](const ::testing::TestParamInfo<OfflineCase>& info) {
        // Anything that is not Japanese is named English. That is enough for two cases, but a
        // third language would need its own name, since test names must differ.
        return info.param.language == engine::LanguageType::Japanese ? std::string("Japanese")
                                                                     : std::string("English");
    });

// Without the app's Java side the device counts as offline.
TEST_P(ShopOfflineTest, PressingTheVideoItemOfflineShowsTheConnectionBoxAndLeavesTheMusicPlaying)
{
    ShopScene* shop = runShopScene(GameSceneCodeTitle);
    world.takeSounds();
    world.tap(watchVideoButton(shop));
    // The button sound is the only entry, so the music was neither paused nor stopped.
    EXPECT_EQ(world.takeSounds(), Calls{kButtonSound});
    EXPECT_EQ(MessageBox::getLastMessage(), GetParam().message);
    EXPECT_EQ(MessageBox::getLastTitle(), GetParam().title);
}

/// The journal is written by an item of the scene, so it outlives the world's harness.
class ShopOverlayTouchTest : public ::testing::Test {
protected:
    // Has to stay above `world`: members are destroyed in reverse order, so the world and its
    // items go first, while the journal they refer to is still there.
    engine::testing::RecordingMenuItem::Journal journal;
    screens::ScreenWorld world;
};

TEST_F(ShopOverlayTouchTest, NothingBeneathAnOverlayGetsATouchUntilItHasGone)
{
    const Size win = Director::getInstance()->getWinSize();
    Scene* host = Scene::create();
    // As large as the window, so a tap at any of the points below would reach it if the shop let
    // it through.
    auto* beneath = engine::testing::RecordingMenuItem::create("beneath", win, journal);
    engine::Menu* menu = engine::Menu::create(beneath);
    menu->setPosition(win.width / 2, win.height / 2);
    host->addChild(menu, 1);
    // The 8 is also the drawing order, which puts the shop above the menu added with 1.
    ShopScene* shop = ShopScene::openOverlay(host, GameSceneCodeStageSelect, 8);
    world.harness.runScene(host);

    // The corners and the middle, on the shop's pictures and beside them.
    for (const Vec2& point : {Vec2(2, 2), Vec2(win.width - 2, 2), Vec2(2, win.height - 2),
                              Vec2(win.width - 2, win.height - 2), Vec2(win.width / 2, win.height / 2)}) {
        world.harness.tap(point);
    }
    // Not even a "selected" entry may appear, so the shop must take the touch from its very start.
    EXPECT_TRUE(journal.empty());

    world.tap(shop->getChildByTag(6)->getChildren().at(0));
    ASSERT_EQ(host->getChildByTag(8), nullptr);
    // The same spot as the last tap above. Now that it reaches the item, the empty journal can be
    // put down to the shop and not to a menu that never worked.
    world.harness.tap(Vec2(win.width / 2, win.height / 2));
    // The order counts as well: the item is deselected before it is activated, and its callback
    // comes last.
    EXPECT_EQ(journal, (engine::testing::RecordingMenuItem::Journal{"selected beneath", "unselected beneath",
                                                                     "activate beneath", "callback beneath"}));
}

TEST(TitleShopTest, TheTitlesShopAndCoinButtonsOpenTheShopThatLeadsBackToATitle)
{
    screens::TitleWorld world;
    for (bool coinButton : {false, true}) {
        SCOPED_TRACE(coinButton);
        // Opened anew in each round, so both buttons start from a fresh title.
        world.open();
        world.tap(coinButton ? world.coinButton() : world.shopButton());
        world.harness.step();
        ShopScene* shop = dynamic_cast<ShopScene*>(world.running()->getChildByTag(1));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getSceneCode(), GameSceneCodeTitle);
        EXPECT_EQ(shop->getCarriedValue(), 0);
        world.tap(shop->getChildByTag(6)->getChildren().at(0));
        world.harness.step();
        EXPECT_NE(world.runningAs<TitleLayer>(), nullptr);
    }
}

TEST_F(ShopSceneTest, LevelSelectOpensTheShopAsASceneOfItsOwn)
{
    world.show(SelectLevelScene::create());
    world.tap(world.menuItem(4));
    world.harness.step();
    ShopScene* shop = shopOf(world.harness.director()->getRunningScene());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getSceneCode(), GameSceneCodeLevelSelect);
    // False tells the back button to change scenes instead of removing the shop from its parent.
    EXPECT_FALSE(shop->getShouldRemoveNode());
}

TEST_F(ShopSceneTest, StageSelectOpensTheShopOverItselfAndItsStagesWaitUntilTheShopHasGone)
{
    world.goTo(1, 1);
    SelectStageScene* stages = world.show(SelectStageScene::create());
    world.tap(world.menuItem(7));
    // Present right after the tap without a step, because the shop is added to the running scene.
    // The loading overlay of a stage uses tag 8 too, so the cast is what tells the two apart.
    auto* shop = dynamic_cast<ShopScene*>(stages->getChildByTag(8));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 8);
    EXPECT_EQ(shop->getSceneCode(), GameSceneCodeStageSelect);
    EXPECT_TRUE(shop->getShouldRemoveNode());
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop->getPosition(), Vec2(visible.width / 2, visible.height / 2));

    // Stage 1's button lies beneath the shop: the press never reaches it.
    engine::Node* firstStage = stages->getPageView()->getPages().at(0)->getChildByTag(1);
    world.tap(firstStage);
    // Still the same shop: had the tap reached the stage, its overlay would have been opened.
    EXPECT_EQ(stages->getChildByTag(8), shop);
    world.tap(backItem(shop));
    EXPECT_EQ(stages->getChildByTag(8), nullptr);
    // The same tap as before, now with nothing above the button, opens the stage's overlay under
    // the tag the shop has left.
    world.tap(firstStage);
    EXPECT_NE(dynamic_cast<PauseLayer*>(stages->getChildByTag(8)), nullptr);
}

// The parameter is the whole text of the language table, not just the name in it.
class ShopBrokenItemsTest : public ShopSceneTest, public ::testing::WithParamInterface<const char*> {};

// A name that would be dangerous as a format, one without a dot, and none at all.
INSTANTIATE_TEST_SUITE_P(Entries, ShopBrokenItemsTest,
                         ::testing::Values(R"({"btn_items": "%n%s%d"})", R"({"btn_items": "no_such_items"})",
                                           R"({})"));

TEST_P(ShopBrokenItemsTest, TheShopStillOpensAndCloses)
{
    engine::testing::TempFolder table;
    table.writeFile("language_code.json", GetParam());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The temporary folder comes first, so its table is found before any other of the same name.
    // The remaining folders still supply pictures, fonts and data.
    files->setSearchPaths({table.path(), "particle", "images", "data", "fonts", "sounds"});
    // Drops the instance made so far, so that the next use creates one after the search paths have
    // changed.
    LanguageManager::destroyInstance();

    Scene* host = runOverlay(GameSceneCodeResult);
    ShopScene* shop = overlayOf(host);
    ASSERT_NE(shop, nullptr);
    // The video item must be there even when the table gives no usable name for its picture.
    ASSERT_NE(watchVideoButton(shop), nullptr);
    world.tap(backItem(shop));
    EXPECT_EQ(host->getChildByTag(20), nullptr);
}

} // namespace
