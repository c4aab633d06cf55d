/*
 * Builds popups through the creator's factory functions and checks their layout, their buttons and
 * how they cover the scene beneath. A table of expectations drives the main test, which first
 * measures one popup and then taps each button on a fresh one. Callbacks write into a journal, so
 * a test can compare exactly what ran. The remaining tests cover touches that miss the buttons,
 * dimming at a reduced scale and a language file that can't be parsed. The world has to exist
 * before the stage, and the stage before a popup is shown.
 */
#include "Scene/PopupCreator.h"

#include "Scene/tests/ScreenWorld.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Pixels.h"
#include "engine/testing/RecordingMenuItem.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace screens;
using engine::LanguageType;
using engine::Size;
using engine::Vec2;
using Journal = std::vector<std::string>;

// Passed for both numbers of addChild, and used again to look the popup up once it should have
// closed.
constexpr int kPopupTag = 24;

enum class Kind { DailyReward, Inform, WatchedVideo, EarnCoinClosing, EarnCoinRunningCallback };

/// A callback that writes `name` into `journal`.
engine::MenuCallback recorder(Journal& journal, const std::string& name)
{
    // The journal is captured by reference and must outlive any call of the callback, while the
    // name is copied. A non-null sender changes the entry, so an expected plain "ok" also proves
    // that the callback got null.
    return [&journal, name](engine::Ref* sender) { journal.push_back(name + (sender ? " with sender" : "")); };
}

/// Each kind as its screen asks for it, with numbers that tell the arguments apart; the stored coin total is 7.
PopupCreator* makePopup(Kind kind, Journal& journal)
{
    // The daily reward's 5 is expected on the frame and its 4 on the popup itself, so swapped
    // arguments would fail. Of Inform's 3 and 15, only the 3 is expected as a label.
    switch (kind) {
    case Kind::DailyReward:
        return PopupCreator::createPopupDailyReward(recorder(journal, "callback"), "login_bonus_frame.png",
                                                    "hint_btn_close.png", 4, 5);
    case Kind::Inform:
        return PopupCreator::createPopupInform(recorder(journal, "callback"), "main_select_popup_1_frame.png",
                                               "hint_btn_close.png", 3, 15);
    case Kind::WatchedVideo:
        return PopupCreator::createPopupWatchedVideo(recorder(journal, "ok"), recorder(journal, "cancel"));
    case Kind::EarnCoinClosing:
        return PopupCreator::createPopupInformEarnHintCoin(recorder(journal, "callback"), 1, false);
    case Kind::EarnCoinRunningCallback:
        return PopupCreator::createPopupInformEarnHintCoin(recorder(journal, "callback"), 1, true);
    }
    return nullptr;
}

/// Labels in depth-first order (the frame's come before the popup's own). Where a number stands: in its parent (the frame, or the popup itself) at shares of that parent's size
/// (content size of the frame, visible size of the popup), moved by `offset` and by a share of its own width.
struct LabelExpect {
    std::string text;
    float fontSize;
    bool systemFont;
    Vec2 anchor;
    bool onFrame;
    Vec2 share;
    Vec2 offset;
    // Shifts the label by part of its own measured width, which depends on the font. With share
    // 0.5 on a parent 320 wide, a label 10 wide and a value of 0.6, the expected x is 160 + 6 =
    // 166.
    float ownWidthShare = 0;
};

/// A button by its picture: the callbacks a tap on it runs, and whether the popup is still shown after.
struct ButtonExpect {
    std::string picture;
    // Empty means the tap must run no callback, even though one was handed to the factory.
    Journal ran;
    bool staysOpen;
};

// One row of the table: what to build, in which language, and all that is expected of it. The name
// becomes the test's suffix, so it must be unique and hold only letters, digits and underscores.
struct PopupCase {
    const char* name;
    Kind kind;
    LanguageType language;
    std::string framePicture;
    // Height of the frame's position as a share of the visible height: 0.65 of 480 is 312.
    float frameHeightShare;
    /// The buttons' menu stands this many button heights above the frame's bottom edge.
    float menuGap;
    // Compared by index with the labels found, so the order matters as much as the content.
    std::vector<LabelExpect> labels;
    std::vector<ButtonExpect> buttons;
};

// These constants must stay above the table, because objects in one source file are initialised in
// order of definition and the rows copy them.
const Vec2 kMiddle(0.5f, 0.5f);
const Vec2 kRightMiddle(1.0f, 0.5f);
const ButtonExpect kClosingButton{"hint_btn_close.png", {}, false};

// The two EarnCoin variants differ only in their button: with false it closes the popup and runs
// nothing, with true it runs the callback and leaves the popup open. The video offer mixes both,
// since yes keeps it open and no closes it, each after its own callback.
const PopupCase kPopupCases[] = {
    {"DailyRewardJapanese",
     Kind::DailyReward,
     LanguageType::Japanese,
     "logic_bonus.png",
     0.5f,
     1.0f,
     {{"5", 18, false, kMiddle, true, {0.49f, 0.36f}, {0, 0}},
      {"4", 18, false, kMiddle, false, {0.5f, 0.5f}, {0, 0}, 0.6f}},
     {kClosingButton}},
    {"DailyRewardEnglish",
     Kind::DailyReward,
     LanguageType::English,
     "logic_bonus_en.png",
     0.5f,
     1.0f,
     {{"5", 19, true, kMiddle, true, {0.52f, 0.36f}, {0, 1.5f}},
      {"4", 18, false, kMiddle, false, {0.5f, 0.5f}, {0, 0}, 0.6f}},
     {kClosingButton}},
    {"InformJapanese",
     Kind::Inform,
     LanguageType::Japanese,
     "popup_select_level.png",
     0.5f,
     1.0f,
     {{"3", 17, false, kMiddle, true, {0.7f, 0.695f}, {0, 0}}},
     {kClosingButton}},
    {"InformEnglish",
     Kind::Inform,
     LanguageType::English,
     "popup_select_level_en.png",
     0.5f,
     1.0f,
     {{"3", 17, false, kMiddle, true, {0.45f, 0.56f}, {0, -1}}},
     {kClosingButton}},
    {"WatchedVideoJapanese",
     Kind::WatchedVideo,
     LanguageType::Japanese,
     "popup_watch_video.png",
     0.5f,
     0.82f,
     {},
     {{"main_popup_btn_y.png", {"ok"}, true}, {"main_popup_btn_n.png", {"cancel"}, false}}},
    {"WatchedVideoEnglish",
     Kind::WatchedVideo,
     LanguageType::English,
     "popup_watch_video_en.png",
     0.5f,
     0.82f,
     {},
     {{"main_popup_btn_y.png", {"ok"}, true}, {"main_popup_btn_n.png", {"cancel"}, false}}},
    {"EarnCoinClosingJapanese",
     Kind::EarnCoinClosing,
     LanguageType::Japanese,
     "popup_coins_inform.png",
     0.65f,
     1.2f,
     {{"7", 17, false, kRightMiddle, true, {0.41f, 0.625f}, {0, 0}}},
     {kClosingButton}},
    {"EarnCoinClosingEnglish",
     Kind::EarnCoinClosing,
     LanguageType::English,
     "popup_coins_inform_en.png",
     0.65f,
     1.2f,
     {{"7", 17, false, kMiddle, true, {0.7f, 0.625f}, {0, 2}}},
     {kClosingButton}},
    {"EarnCoinRunningCallbackJapanese",
     Kind::EarnCoinRunningCallback,
     LanguageType::Japanese,
     "popup_coins_inform.png",
     0.65f,
     1.2f,
     {{"7", 17, false, kRightMiddle, true, {0.41f, 0.625f}, {0, 0}}},
     {{"hint_btn_close.png", {"callback"}, true}}},
    {"EarnCoinRunningCallbackEnglish",
     Kind::EarnCoinRunningCallback,
     LanguageType::English,
     "popup_coins_inform_en.png",
     0.65f,
     1.2f,
     {{"7", 17, false, kMiddle, true, {0.7f, 0.625f}, {0, 2}}},
     {{"hint_btn_close.png", {"callback"}, true}}},
};

/// A scene of the world that holds the popup under test, placed as the screens place it.
class PopupStage {
public:
    explicit PopupStage(ScreenWorld& world)
    {
        _scene = engine::Scene::create();
        world.harness.runScene(_scene);
    }

    engine::Scene* scene() const { return _scene; }

    // Centres the popup on the visible area and returns the same pointer, so that creation and
    // showing can be chained. The scale is applied about the popup's middle anchor.
    PopupCreator* show(PopupCreator* popup, float scale = 1)
    {
        const Size visible = engine::Director::getInstance()->getVisibleSize();
        popup->setScale(scale);
        popup->setPosition(visible.width / 2, visible.height / 2);
        _scene->addChild(popup, kPopupTag, kPopupTag);
        return popup;
    }

private:
    engine::Scene* _scene;
};

/// The popup's menus, in the order they were added.
std::vector<engine::Menu*> menusOf(const PopupCreator* popup)
{
    std::vector<engine::Menu*> menus;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
    }
    return menus;
}

/// The popup's buttons, menu by menu, left to right.
std::vector<engine::MenuItem*> buttonsOf(const PopupCreator* popup)
{
    std::vector<engine::MenuItem*> buttons;
    for (engine::Menu* menu : menusOf(popup)) {
        for (engine::Node* child : menu->getChildren()) buttons.push_back(dynamic_cast<engine::MenuItem*>(child));
    }
    return buttons;
}

class PopupKindTest : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupKindTest, LaysOutItsFrameNumbersAndButtonsAndEachButtonDoesItsPart)
{
    const PopupCase& c = GetParam();
    // The language is fixed when the world is built, before any popup picks its pictures and label
    // positions.
    ScreenWorld world(play::withLanguage(c.language));
    // Stored before the popup is made, as the coin popups print this total.
    world.manager()->setTotalHintCoins(7);
    PopupStage stage(world);
    // Capturing starts before the popup is built, so a request for an unused picture during
    // creation would show up in the log.
    engine::testing::LogCapture log;
    Journal journal;
    PopupCreator* popup = stage.show(makePopup(c.kind, journal));
    const Size visible = engine::Director::getInstance()->getVisibleSize();

    EXPECT_EQ(popup->getContentSize(), visible);
    EXPECT_EQ(popup->getAnchorPoint(), kMiddle);
    ASSERT_GE(popup->getChildrenCount(), 2u);
    // Child order is part of the contract here: the dimming layer comes first and the frame
    // second, and other tests index them the same way.
    auto* dim = dynamic_cast<engine::LayerColor*>(popup->getChildren().at(0));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(dim->getOpacity(), 160);
    // Three visible sizes, starting one size to the left and below, keep the layer centred on the
    // popup. For a width of 320 it runs from -320 to 640, so it still spans the visible area when
    // the popup shrinks to a third.
    EXPECT_EQ(dim->getContentSize(), Size(3 * visible.width, 3 * visible.height));
    EXPECT_EQ(dim->getPosition(), Vec2(-visible.width, -visible.height));

    engine::Node* frame = popup->getChildren().at(1);
    EXPECT_TRUE(ScreenWorld::shows(frame, c.framePicture));
    EXPECT_EQ(frame->getPosition(), Vec2(visible.width / 2, c.frameHeightShare * visible.height));
    const engine::Rect frameBox = frame->getBoundingBox();
    const Size frameSize = frame->getContentSize();
    // With an empty frame, every share of its size would be zero and the label positions below
    // would prove nothing.
    ASSERT_GT(frameSize.width, 0);

    std::vector<engine::Label*> labels = ScreenWorld::labelsBelow(popup);
    // Stops the test on a mismatch, since the loop indexes both lists together.
    ASSERT_EQ(labels.size(), c.labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelExpect& want = c.labels[i];
        engine::Label* label = labels[i];
        SCOPED_TRACE("label " + want.text);
        EXPECT_EQ(label->getString(), want.text);
        EXPECT_EQ(label->isSystemFont(), want.systemFont);
        if (want.systemFont) {
            EXPECT_EQ(label->getSystemFontSize(), want.fontSize);
        } else {
            EXPECT_EQ(label->getTTFConfig().fontFilePath, "logotypejp_mp_m_1.1.ttf");
            EXPECT_EQ(label->getTTFConfig().fontSize, want.fontSize);
        }
        EXPECT_EQ(label->getTextColor(), engine::Color4B(20, 120, 172, 255));
        EXPECT_EQ(label->getAnchorPoint(), want.anchor);
        EXPECT_EQ(label->getParent(), want.onFrame ? frame : static_cast<engine::Node*>(popup));
        // Shares refer to the label's own parent, so the base changes with it.
        const Size base = want.onFrame ? frameSize : visible;
        EXPECT_NEAR(label->getPositionX(),
                    want.share.x * base.width + want.offset.x + want.ownWidthShare * label->getContentSize().width,
                    1e-3);
        EXPECT_NEAR(label->getPositionY(), want.share.y * base.height + want.offset.y, 1e-3);
    }

    std::vector<engine::Menu*> menus = menusOf(popup);
    ASSERT_FALSE(menus.empty());
    std::vector<engine::MenuItem*> buttons = buttonsOf(popup);
    ASSERT_EQ(buttons.size(), c.buttons.size());
    const float buttonHeight = buttons[0]->getBoundingBox().size.height;
    EXPECT_NEAR(menus[0]->getPositionX(), frameBox.getMidX(), 1e-3);
    // With the frame's bottom at 100, buttons 40 high and a gap of 0.82, the menu is expected at
    // 132.8.
    EXPECT_NEAR(menus[0]->getPositionY(), frameBox.getMinY() + c.menuGap * buttonHeight, 1e-3);
    if (buttons.size() == 2) {
        // Yes and no in one row, 20 apart.
        EXPECT_NEAR(ScreenWorld::worldBox(buttons[1]).getMinX() - ScreenWorld::worldBox(buttons[0]).getMaxX(), 20,
                    1e-3);
    }
    // The frame argument names a picture that is never asked for.
    EXPECT_FALSE(log.contains("login_bonus_frame.png"));
    EXPECT_FALSE(log.contains("main_select_popup_1_frame.png"));

    // Each button on a popup of its own, alone on the scene.
    popup->closePopup();
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        const ButtonExpect& want = c.buttons[i];
        SCOPED_TRACE("button " + want.picture);
        journal.clear();
        PopupCreator* fresh = stage.show(makePopup(c.kind, journal));
        // Closing takes the popup off the scene, which could free it while the test still reads
        // its parent and button. The extra reference keeps it alive until the matching release.
        fresh->retain();
        engine::MenuItem* button = buttonsOf(fresh).at(i);
        EXPECT_TRUE(ScreenWorld::showsPicture(button, want.picture));
        // Empties the recorded sounds, so the comparison after the tap sees that tap's single
        // sound.
        world.takeSounds();
        world.tap(button);
        EXPECT_EQ(journal, want.ran);
        EXPECT_EQ(world.takeSounds(), Journal{play::kButtonSound});
        EXPECT_FALSE(button->isEnabled());
        // A popup without a parent has left the scene, which is how closing is recognised.
        EXPECT_EQ(fresh->getParent() != nullptr, want.staysOpen);
        // A second tap on the disabled button does nothing.
        world.tap(button);
        EXPECT_EQ(journal, want.ran);
        // Needed for popups that stay open, or they would still lie on the scene when the next
        // button is tried.
        fresh->removeFromParent();
        fresh->release();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopupKindTest, ::testing::ValuesIn(kPopupCases),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

class PopupCreatorTest : public ::testing::Test {
protected:
    ScreenWorld world;
};

TEST_F(PopupCreatorTest, TouchesOutsideItsButtonsReachNothingUnderThePopup)
{
    PopupStage stage(world);
    Journal below;
    const Size window = engine::Director::getInstance()->getWinSize();
    // An item as large as the window lies under the popup, so a touch let through at any of the
    // tested points would be journaled.
    stage.scene()->addChild(engine::Menu::create(engine::testing::RecordingMenuItem::create("below", window, below)));
    Journal journal;
    PopupCreator* popup = stage.show(makePopup(Kind::DailyReward, journal));
    const engine::Rect frame = ScreenWorld::worldBox(popup->getChildren().at(1));

    // Two opposite window corners, a point just inside the frame's top edge and one just left of
    // the frame: on the dimming and on the frame, but on no button.
    for (Vec2 point : {Vec2(2, 2), Vec2(window.width - 2, window.height - 2), Vec2(frame.getMidX(), frame.getMaxY() - 4),
                       Vec2(frame.getMinX() - 5, frame.getMidY())}) {
        world.harness.tap(point);
    }
    EXPECT_EQ(below, Journal{});
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(popup->getParent(), stage.scene());
}

TEST(PopupCreatorPixelTest, APopupScaledDownStillDimsTheCornersOfTheScreen)
{
    engine::testing::Harness::Options options;
    options.frameSize = Size(768, 1024);
    // Pixels are read back below, so this world has to draw.
    options.drawing = true;
    ScreenWorld tablet(options);
    PopupStage stage(tablet);
    const Size window = engine::Director::getInstance()->getWinSize();
    // A white backdrop gives the dimming a known result at every corner.
    stage.scene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height));
    const float k = tablet.manager()->getPortraitDeviceScale();
    // Makes sure this frame size really shrinks the popup. At 0.751 a layer of one visible size
    // would leave the edges bright, while the triple one still spans about 2.25 sizes.
    EXPECT_NEAR(k, 0.751f, 0.001f);
    Journal journal;
    stage.show(makePopup(Kind::DailyReward, journal), k);
    tablet.harness.step();

    // White under black at 160 of 255.
    const engine::Color4B dimmed(95, 95, 95, 255);
    // Half a point in from each edge lands inside the window. The expected grey is 255 * (255 -
    // 160) / 255 = 95.
    for (Vec2 corner : {Vec2(0.5f, 0.5f), Vec2(window.width - 0.5f, 0.5f), Vec2(0.5f, window.height - 0.5f),
                        Vec2(window.width - 0.5f, window.height - 0.5f)}) {
        EXPECT_TRUE(engine::testing::colorNear(tablet.harness.pixelAt(corner), dimmed))
            << corner.x << ", " << corner.y;
    }
}

TEST_F(PopupCreatorTest, WithABrokenLanguageFileEveryKindOpensEmptyFramedAndCloses)
{
    const std::string folder = world.harness.writablePath();
    // The object is cut off after its first key, so it can't be parsed as JSON.
    std::ofstream(folder + "language_code.json") << "{ \"logic_bonus\": ";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // Placed first, so the broken file is found ahead of the shipped one.
    paths.insert(paths.begin(), folder);
    files->setSearchPaths(paths);
    // Drops the instance that may already hold good data, so that the next use has to load the
    // language file again.
    LanguageManager::destroyInstance();
    PopupStage stage(world);

    struct Closing {
        Kind kind;
        std::size_t button;
    };
    // The video offer is closed by its second button, as its first leaves it open. The coin
    // variant that runs its callback is left out because its button doesn't close it.
    for (Closing closing : {Closing{Kind::DailyReward, 0}, Closing{Kind::Inform, 0}, Closing{Kind::WatchedVideo, 1},
                            Closing{Kind::EarnCoinClosing, 0}}) {
        Journal journal;
        PopupCreator* popup = makePopup(closing.kind, journal);
        ASSERT_NE(popup, nullptr);
        stage.show(popup);
        // No picture name can be read, so the frame is still there as the second child but has no
        // size.
        EXPECT_EQ(popup->getChildren().at(1)->getContentSize(), Size::ZERO);
        EXPECT_NE(dynamic_cast<engine::LayerColor*>(popup->getChildren().at(0)), nullptr);
        world.tap(buttonsOf(popup).at(closing.button));
        // The lookup by tag finds nothing only if this popup closed, which also leaves the scene
        // clear for the next kind.
        EXPECT_EQ(stage.scene()->getChildByTag(kPopupTag), nullptr);
    }
}

} // namespace
