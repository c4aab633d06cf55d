/*
 * Runs the title screen in a test harness and checks what frames, taps and events do to it:
 * layout, list loading, music, the daily gift and the house-ad popup. A test first sets up the
 * frame size, language and stored values, then builds the title, then steps, taps or dispatches.
 * Results are read from child nodes found by tag, from the recorded sounds and from the stored
 * values. The stores and managers are singletons, so what is written there before the title is
 * built decides the state it starts in.
 */
#include "Scene/TitleLayer.h"

#include "Scene/PopupCreator.h"
#include "Scene/tests/TitleWorld.h"

#include "App/PrivateUserDefault.h"
#include "Utils/MenuItemSpriteFrame.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace screens;
using engine::LanguageType;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using Calls = std::vector<std::string>;

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

bool overlap(const Rect& a, const Rect& b)
{
    // Neighbours that only touch do not overlap.
    constexpr float kTolerance = 0.01f;
    return a.getMinX() < b.getMaxX() - kTolerance && b.getMinX() < a.getMaxX() - kTolerance &&
           a.getMinY() < b.getMaxY() - kTolerance && b.getMinY() < a.getMaxY() - kTolerance;
}

class TitleLayoutTest : public ::testing::TestWithParam<Size> {};

TEST_P(TitleLayoutTest, PiecesChainUpFromTheBannerInsideTheScreenWithoutOverlapping)
{
    engine::testing::Harness::Options options;
    options.frameSize = GetParam();
    TitleWorld world(options);
    TitleLayer* title = world.open();
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    const float k = world.manager()->getPortraitDeviceScale();

    // Both pictures carry tag 3, so they can be told apart only by their order. The size check
    // must come before the indexing below.
    std::vector<engine::Node*> pictures = ScreenWorld::childrenTagged(title, 3);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(ScreenWorld::shows(pictures[0], "title_back_2.png"));
    EXPECT_TRUE(ScreenWorld::shows(pictures[1], "title_title.png"));
    engine::Node* background = title->getChildByTag(2);
    EXPECT_TRUE(ScreenWorld::shows(background, "title_back_1.png"));
    // The background keeps its own size on every frame, while the menu items below are scaled by
    // k.
    EXPECT_EQ(background->getScale(), 1.0f);

    std::vector<engine::Node*> pieces = pictures;
    for (int tag : {7, 8, 9}) {
        ASSERT_NE(world.menu(tag), nullptr) << tag;
        for (engine::Node* item : world.menu(tag)->getChildren()) {
            EXPECT_FLOAT_EQ(item->getScale(), k);
            pieces.push_back(item);
        }
    }
    // Two pictures plus the seven menu items: four in menu 7, one in menu 8 and two in menu 9. A
    // new item on the title changes this count.
    ASSERT_EQ(pieces.size(), 9u);
    const Rect screen(Vec2::ZERO, visible);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Rect box = ScreenWorld::worldBox(pieces[i]);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= screen.getMaxX() && box.getMinY() >= 0 &&
                    box.getMaxY() <= screen.getMaxY())
            << "piece " << i;
        // Starting at i + 1 compares each pair once and never a piece with itself; nine pieces
        // give 36 pairs.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(overlap(box, ScreenWorld::worldBox(pieces[j]))) << "pieces " << i << " and " << j;
        }
    }
    for (engine::Node* item : world.menu(7)->getChildren()) {
        // Stricter than the on-screen check above: the items of menu 7 must also leave the lowest
        // 50 units free.
        EXPECT_GE(ScreenWorld::worldBox(item).getMinY(), 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, TitleLayoutTest,
                         ::testing::Values(Size(640, 1136), Size(1080, 1920), Size(768, 1024)),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Test names may not contain a dot, so the float sizes are cut to
                             // integers first: 640.0 and 1136.0 give "640x1136".
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// Google Test builds a new fixture for each test, so each one starts with its own world. That
// world takes the default options; a test that needs another frame or language builds its own.
class TitleLayerTest : public ::testing::Test {
protected:
    TitleWorld world;
};

// The title is created but never run, so the test sees the result of building alone. Not even a
// listener may be registered, which is why the count is taken just before create().
TEST(TitleLandscapeTest, ATitleBuiltInLandscapeIsEmpty)
{
    engine::testing::Harness::Options options;
    options.frameSize = Size(1136, 640);
    TitleWorld world(options);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const std::size_t listeners = dispatcher->getListenerCount();
    TitleLayer* title = TitleLayer::create();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners);
}

TEST_F(TitleLayerTest, TheFirstTitleLoadsTheListsAndASecondOneReadsNoFile)
{
    // TitleWorld has already loaded the shipped lists. They are emptied here so that the first
    // title has something to load.
    DataHelper* data = DataHelper::getInstance();
    data->setStages({});
    data->setMoves({});
    data->setTMMoves({});
    {
        // This capture lives in its own block, so it has ended before the second title is opened
        // and the two logs do not mix.
        engine::testing::LogCapture log;
        world.open();
        EXPECT_TRUE(log.contains("tracking stage"));
    }
    // Kept to compare with the state after the second title. A load that appended to the lists
    // would show up as 1200 stages instead of 600.
    const std::size_t stages = data->getStages().size();
    const std::size_t moves = data->getMoves().size();
    const std::size_t tileMapMoves = data->getTMMoves().size();
    EXPECT_EQ(stages, 600u);
    EXPECT_EQ(moves, 420u);
    EXPECT_EQ(tileMapMoves, 180u);

    // The data files can no longer be found.
    engine::FileUtils::getInstance()->setSearchPaths({"particle", "images", "fonts", "sounds"});
    // The loading message is the sign that the files are read. Its absence, together with
    // unchanged counts, shows that filled lists are left as they are.
    engine::testing::LogCapture log;
    world.open();
    EXPECT_FALSE(log.contains("tracking stage"));
    EXPECT_EQ(data->getStages().size(), stages);
    EXPECT_EQ(data->getMoves().size(), moves);
    EXPECT_EQ(data->getTMMoves().size(), tileMapMoves);
}

TEST_F(TitleLayerTest, TheSheetLivesAsLongAsATitle)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Removed first, so that a frame found after open() must have been loaded by this title and
    // not left over from earlier.
    frames->removeSpriteFramesFromFile("title_gameimage.plist");
    world.open();
    EXPECT_NE(frames->getSpriteFrameByName("title_back_1.png"), nullptr);
    // Replacing the running scene ends the title. The texture is checked as well as the frames,
    // since removing frames alone would still leave the image in memory.
    world.harness.runScene(engine::Scene::create());
    world.harness.step();
    EXPECT_EQ(frames->getSpriteFrameByName("title_back_1.png"), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getTextureCache()->getTextureForKey("title_gameimage.png"), nullptr);
}

TEST_F(TitleLayerTest, AStoredEndingPausesTheMusicAtOnceAndIsClearedForTheNextTitle)
{
    PrivateUserDefault::setValue("isEnding", true);
    const std::size_t flushes = store()->getFlushCount();
    // Reading the sounds also empties the record, so the next call returns just what the title has
    // played since.
    world.takeSounds();
    world.open();
    EXPECT_EQ(world.takeSounds(), (Calls{kTitleMusic, "pauseBackgroundMusic"}));
    // The default passed here is true, so a missing key would fail the check; the title has to
    // store false explicitly. The higher flush count below shows that the change was also written
    // out.
    EXPECT_FALSE(PrivateUserDefault::getValue("isEnding", true));
    EXPECT_GT(store()->getFlushCount(), flushes);

    // The flag is now false, so the second title starts the music and does not pause it.
    world.open();
    EXPECT_EQ(world.takeSounds(), Calls{kTitleMusic});
}

TEST_F(TitleLayerTest, TheOperationsNothingReachesFindNothingToDo)
{
    TitleLayer* title = world.open();
    // A fresh store makes the badge due, but no menu item carries the badge's tag.
    EXPECT_EQ(PrivateUserDefault::getLastViewDateMoreApps(), 0);
    EXPECT_EQ(title->getChildByTag(20), nullptr);
    EXPECT_EQ(title->getBestLabel(), nullptr);

    // The switch covers menus 7 and 8 alone. Menu 9, which holds the coin and gift buttons, keeps
    // its state.
    title->setTitleMenusEnabled(false);
    EXPECT_FALSE(world.menu(7)->isEnabled());
    EXPECT_FALSE(world.menu(8)->isEnabled());
    EXPECT_TRUE(world.menu(9)->isEnabled());
    title->setTitleMenusEnabled(true);
    EXPECT_TRUE(world.menu(7)->isEnabled());
    EXPECT_TRUE(world.menu(8)->isEnabled());
}

// The daily gift. Times are relative to the test clock; "claimed" is the stored claim time.
struct GiftCase {
    const char* name;
    // Offset in seconds added to kNow. A negative value is a claim in the past, a positive one a
    // claim later than the present clock, and an empty one stores no claim.
    std::optional<int> claimedFromNow;
    // Zero means that no amount is stored before the title is built.
    int storedAmount;
    // State right after create(), before a frame has run. It can differ from the state after the
    // first frame, as in the case of a claim made exactly a day ago.
    bool enabledAtLayout;
    std::string labelAfterOneFrame;
    bool enabledAfterOneFrame;
    // What a claim then gives: today's coins and the next amount (unused when the gift is not available).
    int today;
    int next;
};

// The countdown is 86400 minus the seconds since the claim. A claim 84600 s ago leaves 1800 s,
// "00:30:00"; one 21600 s ahead of the clock leaves 108000 s, "30:00:00", so hours do not wrap at
// 24. At exactly a day nothing is left: the button is still disabled at layout and the first frame
// enables it. The amount grows by one with each claim and stays at 5.
const GiftCase kGiftCases[] = {
    {"NothingStored", std::nullopt, 0, true, "", true, 1, 2},
    {"FourthClaim", -2 * kDay, 4, true, "", true, 4, 5},
    {"FifthClaimAndAfter", -2 * kDay, 5, true, "", true, 5, 5},
    {"ClaimedJustNow", 0, 2, false, "24:00:00", false, 0, 0},
    {"ClaimedTwentyThreeAndAHalfHoursAgo", -84600, 2, false, "00:30:00", false, 0, 0},
    {"ClaimedExactlyADayAgo", -kDay, 2, false, "", true, 2, 3},
    {"ClockSetBackSixHoursAfterAClaim", 6 * 3600, 2, false, "30:00:00", false, 0, 0},
};

class DailyGiftTest : public ::testing::TestWithParam<GiftCase> {
protected:
    TitleWorld world;
};

TEST_P(DailyGiftTest, StateCountdownAndClaim)
{
    const GiftCase& c = GetParam();
    GameManager* manager = world.manager();
    // The claim time and amount must be stored before create(), because the button's state is
    // already decided during layout.
    if (c.claimedFromNow) manager->saveDateTimeGetReward(kNow + *c.claimedFromNow);
    if (c.storedAmount) manager->setCoinsRewardDaily(c.storedAmount);
    manager->setTotalHintCoins(10);
    // open() would also run the scene, and the layout state could no longer be seen. world.title
    // is set by hand because giftButton() and the other accessors look up their nodes through it.
    TitleLayer* title = world.title = TitleLayer::create();
    EXPECT_EQ(world.giftButton()->isEnabled(), c.enabledAtLayout);
    EXPECT_EQ(world.giftLabel()->getString(), "");

    // Running the scene brings the first frame, in which the countdown text and the button state
    // are brought up to date.
    world.harness.runScene(title);
    EXPECT_EQ(world.giftLabel()->getString(), c.labelAfterOneFrame);
    EXPECT_EQ(world.giftButton()->isEnabled(), c.enabledAfterOneFrame);
    EXPECT_EQ(world.coinLabel()->getString(), "10");
    // An unavailable gift cannot be claimed, so these cases end here and their zeros for today and
    // next are never compared.
    if (!c.enabledAfterOneFrame) return;

    world.takeSounds();
    world.tap(world.giftButton());
    EXPECT_EQ(world.takeSounds(), Calls{play::kButtonSound});
    // In the fourth claim the total goes from 10 to 14 and the next amount becomes 5. In the fifth
    // it goes to 15 and the next amount remains 5.
    EXPECT_EQ(manager->getTotalHintCoins(), 10 + c.today);
    EXPECT_EQ(manager->getCoinsRewardDaily(), c.next);
    EXPECT_EQ(manager->getDateTimeReward(), kNow);
    EXPECT_EQ(world.coinLabel()->getString(), std::to_string(10 + c.today));
    EXPECT_FALSE(world.giftButton()->isEnabled());
    EXPECT_EQ(world.giftButton()->getScale(), 1.0f);

    auto* popup = dynamic_cast<PopupCreator*>(title->getChildByTag(24));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 24);
    EXPECT_FLOAT_EQ(popup->getScale(), manager->getPortraitDeviceScale());
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(popup->getPosition(), Vec2(visible.width / 2, visible.height / 2));
    std::vector<engine::Label*> numbers = ScreenWorld::labelsBelow(popup);
    // The labels are told apart by order: the next amount comes first, then today's. The fourth
    // claim shows "5" and "4".
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->getString(), std::to_string(c.next));
    EXPECT_EQ(numbers[1]->getString(), std::to_string(c.today));

    // The claim itself does not write the countdown; the frame update does, so one step is needed
    // before the label is read.
    world.harness.step();
    EXPECT_EQ(world.giftLabel()->getString(), "24:00:00");
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyGiftTest, ::testing::ValuesIn(kGiftCases),
                         [](const ::testing::TestParamInfo<GiftCase>& info) { return info.param.name; });

TEST_F(TitleLayerTest, TheCountdownFollowsTheClockEveryFrameAndEndsInTheAvailableState)
{
    world.manager()->saveDateTimeGetReward(kNow);
    world.open();
    EXPECT_EQ(world.giftLabel()->getString(), "24:00:00");
    TimerHelper::setTestTime(kNow + 1);
    world.harness.step();
    EXPECT_EQ(world.giftLabel()->getString(), "23:59:59");
    // A full day after the claim nothing is left, so this frame enables the button and clears the
    // text.
    TimerHelper::setTestTime(kNow + kDay);
    world.harness.step();
    EXPECT_TRUE(world.giftButton()->isEnabled());
    EXPECT_EQ(world.giftLabel()->getString(), "");
    // The update has stopped: a clock set back no longer shows.
    TimerHelper::setTestTime(kNow);
    // With the clock back at the claim time, an update that still ran would show "24:00:00" and
    // disable the button.
    world.harness.step();
    EXPECT_EQ(world.giftLabel()->getString(), "");
    EXPECT_TRUE(world.giftButton()->isEnabled());
}

TEST(DailyGiftScaleTest, AClaimedGiftButtonStandsAtScaleOneWhateverTheDeviceScale)
{
    engine::testing::Harness::Options options;
    // This frame gives a device scale other than 1, so the change from about 0.751 to 1.0 at the
    // claim can be seen. The ten steps show that the button stays there.
    options.frameSize = Size(768, 1024);
    TitleWorld world(options);
    world.open();
    EXPECT_NEAR(world.giftButton()->getScale(), 0.751f, 0.001f);
    world.tap(world.giftButton());
    world.harness.step(10);
    EXPECT_EQ(world.giftButton()->getScale(), 1.0f);
}

TEST_F(TitleLayerTest, AClaimIsKeptWithItsTimeWhenTheAppIsKilledRightAfter)
{
    world.open();
    world.tap(world.giftButton());
    // Closed without a flush, as when the process is killed, then opened again from its file.
    engine::UserDefault::destroyInstance();
    // The manager is dropped too, so the values below cannot come from its memory. They are those
    // of a first claim: one coin, a next amount of 2 and the claim time.
    GameManager::destroyInstance();
    EXPECT_EQ(world.manager()->getTotalHintCoins(), 1);
    EXPECT_EQ(world.manager()->getCoinsRewardDaily(), 2);
    EXPECT_EQ(world.manager()->getDateTimeReward(), kNow);
}

// The house-ad popup, built by the "housead" event.
struct HouseAdCase {
    const char* name;
    LanguageType language;
    // Empty leaves the key unwritten, which differs from a stored zero.
    std::optional<int> storedCount;
    Size frame;
    std::string picture;
    std::string install;
    std::string close;
    // Empty means that the key must still be missing after the event.
    std::optional<int> countAfter;
    float scale;
};

const Size kPhone(640, 1136);
const Size kTablet(768, 1024);

// In Japanese the picture number is the stored count modulo 3, plus 1, and the count then goes up
// by one: a stored 3 gives picture 1 and leaves 4. In English there is one picture, and the count
// is neither used nor changed.
const HouseAdCase kHouseAdCases[] = {
    {"JapaneseFirst", LanguageType::Japanese, std::nullopt, kPhone, "housead_background_1.png", "ad_btn_install.png",
     "ad_btn_close.png", 1, 1.0f},
    {"JapaneseSecond", LanguageType::Japanese, 1, kPhone, "housead_background_2.png", "ad_btn_install.png",
     "ad_btn_close.png", 2, 1.0f},
    {"JapaneseThird", LanguageType::Japanese, 2, kPhone, "housead_background_3.png", "ad_btn_install.png",
     "ad_btn_close.png", 3, 1.0f},
    {"JapaneseFourthStartsAgain", LanguageType::Japanese, 3, kPhone, "housead_background_1.png",
     "ad_btn_install.png", "ad_btn_close.png", 4, 1.0f},
    {"EnglishLeavesTheCount", LanguageType::English, 5, kPhone, "housead_background_en.png",
     "ad_btn_install_en.png", "ad_btn_close_en.png", 5, 1.0f},
    {"EnglishNeverStoresACount", LanguageType::English, std::nullopt, kPhone, "housead_background_en.png",
     "ad_btn_install_en.png", "ad_btn_close_en.png", std::nullopt, 1.0f},
    {"WidePortraitScalesDown", LanguageType::Japanese, std::nullopt, kTablet, "housead_background_1.png",
     "ad_btn_install.png", "ad_btn_close.png", 1, 0.9f},
};

class HouseAdTest : public ::testing::TestWithParam<HouseAdCase> {};

TEST_P(HouseAdTest, PicturesCountAndPlaces)
{
    const HouseAdCase& c = GetParam();
    engine::testing::Harness::Options options;
    options.frameSize = c.frame;
    options.language = c.language;
    TitleWorld world(options);
    if (c.storedCount) store()->setIntegerForKey("countHouseAd", *c.storedCount);
    TitleLayer* title = world.open();
    // Taken after open(), since building the title may flush by itself. The event alone must not
    // flush, even when it changes the count.
    const std::size_t flushes = store()->getFlushCount();
    TitleWorld::dispatch("housead");

    const Size win = engine::Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    auto* blocker = dynamic_cast<engine::Menu*>(title->getChildByTag(25));
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->getPosition(), centre);
    // The blocker is a menu that cannot be seen but still takes touches. Cascading is needed to
    // pass its zero opacity on to the picture item inside it.
    EXPECT_EQ(blocker->getOpacity(), 0);
    EXPECT_TRUE(blocker->isCascadeOpacityEnabled());
    EXPECT_TRUE(ScreenWorld::showsPicture(blocker->getChildren().at(0), "title_back_1.png"));
    EXPECT_EQ(blocker->getChildren().at(0)->getScale(), 1.0f);

    auto* pictureMenu = dynamic_cast<engine::Menu*>(title->getChildByTag(26));
    ASSERT_NE(pictureMenu, nullptr);
    EXPECT_EQ(pictureMenu->getPosition(), Vec2(centre.x, 0.55f * win.height));
    engine::Node* picture = pictureMenu->getChildByTag(31);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ScreenWorld::showsPicture(picture, c.picture));
    EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
    const Rect box = ScreenWorld::worldBox(picture);

    engine::Node* install = title->getChildByTag(28);
    ASSERT_NE(install, nullptr);
    EXPECT_TRUE(ScreenWorld::shows(install, c.install));
    EXPECT_FLOAT_EQ(install->getScale(), c.scale);
    EXPECT_NEAR(install->getPositionX(), centre.x, 1e-3);
    // The install picture is placed one of its own scaled heights above the lower edge of the ad
    // picture: with that edge at 200 and a height of 80 it stands at 280.
    EXPECT_NEAR(install->getPositionY(), box.getMinY() + install->getBoundingBox().size.height, 1e-3);

    auto* closeMenu = dynamic_cast<engine::Menu*>(title->getChildByTag(29));
    ASSERT_NE(closeMenu, nullptr);
    auto* close = dynamic_cast<MenuItemSpriteFrame*>(closeMenu->getChildByTag(30));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(ScreenWorld::showsPicture(close, c.close));
    EXPECT_FLOAT_EQ(close->getScale(), c.scale);
    EXPECT_EQ(close->getSelectedColor(), engine::Color3B::GRAY);
    // The close button sits on the upper right corner, moved in by a quarter of its scaled width:
    // a right edge at 600 and a width of 60 give x = 585.
    EXPECT_NEAR(closeMenu->getPositionX(), box.getMaxX() - 0.25f * close->getBoundingBox().size.width, 1e-3);
    EXPECT_NEAR(closeMenu->getPositionY(), box.getMaxY(), 1e-3);

    // The default of -1 can be no real count, so it marks a key that was never written.
    EXPECT_EQ(store()->getIntegerForKey("countHouseAd", -1), c.countAfter.value_or(-1));
    EXPECT_EQ(store()->getFlushCount(), flushes);
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseAdTest, ::testing::ValuesIn(kHouseAdCases),
                         [](const ::testing::TestParamInfo<HouseAdCase>& info) { return info.param.name; });

// True as soon as one of the four nodes is left, so a false result proves that all are gone. Tags
// 30 and 31 are not searched, as they sit inside 29 and 26.
bool houseAdShown(const TitleLayer* title)
{
    for (int tag : {25, 26, 28, 29}) {
        if (title->getChildByTag(tag)) return true;
    }
    return false;
}

TEST_F(TitleLayerTest, WhileTheHouseAdIsShownTapsOutsideItsPictureDoNothing)
{
    TitleLayer* title = world.open();
    TitleWorld::dispatch("housead");
    world.takeSounds();
    // A point just inside the share button, which would react here if the blocker let the tap
    // through.
    const Vec2 share = ScreenWorld::worldBox(world.shareButton()).origin + Vec2(4, 4);
    for (Vec2 point : {Vec2(3, 3), share}) world.harness.tap(point);
    // The install picture removes the ad one frame after its tap, so a late removal must get time
    // to show before the check.
    world.harness.step(2);
    EXPECT_EQ(world.takeSounds(), Calls{});
    EXPECT_NE(title->getChildByTag(26), nullptr);
}

TEST_F(TitleLayerTest, ATapOnTheInstallPictureOpensThePageAndTheHouseAdGoesOneFrameLater)
{
    TitleLayer* title = world.open();
    TitleWorld::dispatch("housead");
    world.tap(title->getChildByTag(28));
    // The ad must still be there directly after the tap; its removal waits for the next frame.
    EXPECT_TRUE(houseAdShown(title));
    world.harness.step();
    EXPECT_FALSE(houseAdShown(title));
}

TEST_F(TitleLayerTest, TheCloseButtonRemovesTheHouseAdAtOnce)
{
    TitleLayer* title = world.open();
    TitleWorld::dispatch("housead");
    world.takeSounds();
    world.tap(title->getChildByTag(29)->getChildByTag(30));
    // No frame is stepped between the tap and this check, unlike after a tap on the install
    // picture.
    EXPECT_FALSE(houseAdShown(title));
    EXPECT_EQ(world.takeSounds(), Calls{});
}

TEST(HouseAdRepeatTest, OneHouseAdAtATimeAndEveryCloseRemovesTheOneShown)
{
    // Japanese is chosen because the count moves only there, so a second ad built by mistake would
    // show as a count of 2.
    TitleWorld world(play::withLanguage(LanguageType::Japanese));
    TitleLayer* title = world.open();
    TitleWorld::dispatch("housead");
    TitleWorld::dispatch("housead");
    for (int tag : {25, 26, 28, 29}) EXPECT_EQ(ScreenWorld::childrenTagged(title, tag).size(), 1u) << tag;
    EXPECT_EQ(store()->getIntegerForKey("countHouseAd", 0), 1);

    world.tap(title->getChildByTag(29)->getChildByTag(30));
    EXPECT_FALSE(houseAdShown(title));
    TitleWorld::dispatch("housead");
    // The first ad left the count at 1, so this one takes picture 1 % 3 + 1 = 2.
    EXPECT_TRUE(ScreenWorld::showsPicture(title->getChildByTag(26)->getChildByTag(31), "housead_background_2.png"));
    for (int tag : {25, 26, 28, 29}) EXPECT_EQ(ScreenWorld::childrenTagged(title, tag).size(), 1u) << tag;
    world.tap(title->getChildByTag(29)->getChildByTag(30));
    EXPECT_FALSE(houseAdShown(title));
}

TEST_F(TitleLayerTest, AfterTheTitleIsReplacedItsEventsDoNothing)
{
    TitleLayer* title = world.open();
    // The extra reference keeps the title alive after its scene is replaced. The events below
    // therefore test that a living but replaced title no longer reacts; without the reference, the
    // pointer could not be used for the check.
    title->retain();
    world.harness.runScene(engine::Scene::create());
    TitleWorld::dispatch("housead");
    const engine::Value granted(false);
    TitleWorld::dispatch("PermissionsResultExternalStorage", &granted);
    EXPECT_FALSE(houseAdShown(title));
    title->release();
    // With the title gone, the events find no listener of it.
    TitleWorld::dispatch("housead");
    TitleWorld::dispatch("PermissionsResultExternalStorage", &granted);
}

} // namespace
