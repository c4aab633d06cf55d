/*
 * Builds the portrait title screen and routes its buttons. Start, help and shop replace the scene,
 * while the daily gift, the house-ad popup and the shared screenshot are handled on the title
 * itself. `init` takes the measurements, then the layout adds the nodes, and `initGiftState`
 * decides whether `update` must count down to the next gift; `giftTouched` starts that countdown
 * again. Coin total, claim time and next reward are kept by `GameManager`, and the labels here
 * show them. Popup and permission answers arrive as events, whose listeners `onExit` removes.
 */
#include "Scene/TitleLayer.h"

#include "App/GameManager.h"
#include "App/PrivateUserDefault.h"
#include "App/SoundManager.h"
#include "Bridge/AnalyticsEvents.h"
#include "Bridge/AppCallOuts.h"
#include "Bridge/PlatformEvents.h"
#include "Bridge/SceneEnterCode.h"
#include "Game/Data/DataHelper.h"
#include "Scene/PopupCreator.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/Sharing.h"
#include "Scene/ShopScene.h"
#include "Scene/TutorialLayer.h"
#include "Utils/CommonFunction.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"
#include "Utils/TimerHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/Device.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace engine;

namespace {

const char* const kSheet = "title_gameimage.plist";
const char* const kSheetTexture = "title_gameimage.png";
const char* const kFont = "logotypejp_mp_m_1.1.ttf";
const char* const kCaptureFile = "result.png";
const char* const kHouseAdCountKey = "countHouseAd";

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 2;
constexpr int kTagPicture = 3;
constexpr int kTagLowerMenu = 7;
constexpr int kTagStartMenu = 8;
constexpr int kTagCoinGiftMenu = 9;
constexpr int kTagNewBadge = 20;
constexpr int kTagBestLabel = 22;
constexpr int kTagDailyReward = 24;
// The popup's tags double as its stacking: the blocker at 25 lies over the title's menus and the
// daily reward at 24, and under the popup's picture, install picture and close button.
constexpr int kTagHouseAdBlocker = 25;
constexpr int kTagHouseAdPicture = 26;
constexpr int kTagHouseAdInstall = 28;
constexpr int kTagHouseAdClose = 29;
// Items inside the house-ad menus.
constexpr int kTagHouseAdCloseItem = 30;
constexpr int kTagHouseAdPictureItem = 31;
// The menu item the new badge would mark; the screen has none.
constexpr int kTagBadgedItem = 16;
// Menus that the menu switch covers; only 7 and 8 exist.
constexpr int kSwitchedMenuTags[] = {7, 8, 10, 11, 12};

// One day in seconds, the wait from one claim to the next.
constexpr double kGiftInterval = 86400;
// The daily reward grows by one coin per claim up to this amount and then stays there.
constexpr int kLargestGift = 5;
// Ten days less one second.
constexpr int kBadgeInterval = 863999;
constexpr float kHouseAdRemoveDelay = 0.005f;

// Uses one picture for both the normal and the pressed state.
MenuItemSpriteFrame* button(const std::string& picture, const MenuCallback& callback)
{
    return MenuItemSpriteFrame::create(picture, picture, callback);
}

// Measures the bounding box, so the node's scale counts: a picture 100 high at scale 0.5 gives 50.
// Set the scale before measuring.
float heightOf(const Node* node)
{
    return node->getBoundingBox().size.height;
}

float widthOf(const Node* node)
{
    return node->getBoundingBox().size.width;
}

} // namespace

TitleLayer* TitleLayer::create()
{
    return createAutoreleased<TitleLayer>();
}

Scene* TitleLayer::scene()
{
    // The title is itself a `Scene`, so it needs no wrapper.
    return create();
}

TitleLayer::TitleLayer()
{
    // Loaded before `init` runs, so that the layout can find the sheet's pictures by name; the
    // destructor drops the frames and their texture again.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

TitleLayer::~TitleLayer()
{
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture);
}

bool TitleLayer::init()
{
    if (!Scene::init()) return false;
    // Size, centre and orientation are set before the layouts, which read them; the popup and the
    // badge use them later too.
    _winSize = Director::getInstance()->getWinSize();
    _centre = Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f);
    _isPortrait = GameViewHelper::isOrientationPortrait();
    if (_isPortrait) {
        initPortraitLayout();
    } else {
        initLandscapeLayout();
    }
    return true;
}

void TitleLayer::initLandscapeLayout() {}

void TitleLayer::initPortraitLayout()
{
    DataHelper* data = DataHelper::getInstance();
    // The lists are loaded only while they are empty, so coming back to the title does not read
    // the files again.
    if (data->getStages().empty()) data->getStageData();
    auto* houseAd = EventListenerCustom::create(PlatformEvents::HouseAd,
                                                [this](EventCustom* event) { addHouseAdLayout(event); });
    _eventDispatcher->addEventListenerWithSceneGraphPriority(houseAd, this);
    if (data->getTMMoves().empty()) data->getMovesFromFile("resolve_tilemap.plist", true);
    if (data->getMoves().empty()) data->getMovesFromFile("resolve_easy.plist", false);

    const float k = GameManager::getInstance()->getPortraitDeviceScale();
    const float w = _winSize.width;
    const float h = _winSize.height;

    Sprite* background = PictureHelper::pictureNamed("title_back_1.png");
    background->setPosition(w / 2, 0.5f * h);
    addChild(background, kTagBackground, kTagBackground);

    Sprite* backPicture = PictureHelper::pictureNamed("title_back_2.png");
    backPicture->setScale(k);
    backPicture->setPosition(w / 2, 0.56f * h);
    addChild(backPicture, kTagPicture, kTagPicture);

    Sprite* logo = PictureHelper::pictureNamed("title_title.png");
    logo->setScale(k);
    // The box is taken after the back picture has its scale and place, as both change it. With its
    // upper edge at 400 and a logo 20 high, the logo is centred at 450, which leaves two logo
    // heights between them.
    logo->setPosition(w / 2, backPicture->getBoundingBox().getMaxY() + 2.5f * heightOf(logo));
    addChild(logo, kTagPicture, kTagPicture);

    // The two states show a normal picture only: the toggle has no pressed look.
    auto* soundOn = MenuItemSpriteFrame::create("title_btn_sound_on.png", "", "");
    auto* soundOff = MenuItemSpriteFrame::create("title_btn_sound_off.png", "", "");
    auto* sound = MenuItemToggle::createWithCallback([this](Ref* sender) { soundTouched(sender); }, soundOn, soundOff);
    SoundManager* sounds = SoundManager::getInstance();
    // Index 0 is "on" and needs both effects and music enabled. If just one of them is, the button
    // shows "off", and the next tap turns both on.
    sound->setSelectedIndex(sounds->isSoundEnable() && sounds->isBackgroundMusicEnable() ? 0 : 1);
    sound->setScale(k);

    MenuItemSpriteFrame* share = button("title_btn_twitter.png", [this](Ref* sender) { twitterTouched(sender); });
    MenuItemSpriteFrame* help = button("title_btn_help.png", [this](Ref* sender) { helpTouched(sender); });
    MenuItemSpriteFrame* shop = button("title_btn_shop_2.png", [this](Ref* sender) { shopTouched(sender); });
    for (MenuItem* item : {static_cast<MenuItem*>(share), static_cast<MenuItem*>(help), static_cast<MenuItem*>(shop)}) {
        item->setScale(k);
    }
    Menu* lowerMenu = Menu::create(sound, share, help, shop);
    // The menus are stacked from the bottom up, each placed from the one below, so a change here
    // moves the start, coin and gift buttons as well. With an ad 50 high and a share button 40
    // high, the row is centred at 82 and its lower edge is 12 above the ad.
    lowerMenu->setPosition(w / 2, GameViewHelper::getAdHeight() + 0.8f * heightOf(share));
    lowerMenu->alignItemsHorizontallyWithPadding(2);
    addChild(lowerMenu, kTagLowerMenu, kTagLowerMenu);

    MenuItemSpriteFrame* start = button("title_btn_start.png", [this](Ref* sender) { startTouched(sender); });
    start->setScale(k);
    Menu* startMenu = Menu::create(start);
    startMenu->setPosition(w / 2, lowerMenu->getPositionY() + 1.25f * heightOf(start));
    addChild(startMenu, kTagStartMenu, kTagStartMenu);

    MenuItemSpriteFrame* coin = button("title_btn_shop.png", [this](Ref* sender) { hintTouched(sender); });
    coin->setScale(k);
    _hintCoinLabel = Label::createWithTTF(std::to_string(GameManager::getInstance()->getTotalHintCoins()), kFont, 12);
    // The label is a child of the button, so it is placed in the button's unscaled size and takes
    // on the button's scale.
    _hintCoinLabel->setPosition(coin->getContentSize().width / 2, 0.75f * heightOf(_hintCoinLabel));
    coin->addChild(_hintCoinLabel);

    const std::string gift = "login_bonus_btn.png";
    // The third picture is the disabled look. It equals the normal one, so a waiting gift is told
    // apart by its countdown.
    _giftButton = MenuItemSpriteFrame::create(gift, gift, gift, [this](Ref* sender) { giftTouched(sender); });
    _giftButton->setScale(k);

    Menu* coinGiftMenu = Menu::create(coin, _giftButton);
    // Makes the row as wide as the start button when coin and gift are equally wide: for a start
    // button of 200 and a coin of 50 the padding is 100, and 50 + 100 + 50 is 200 again.
    coinGiftMenu->alignItemsHorizontallyWithPadding(widthOf(start) - 2 * widthOf(coin));
    coinGiftMenu->setPosition(w / 2,
                              startMenu->getPositionY() + heightOf(start) / 2 + 0.75f * heightOf(coin));
    addChild(coinGiftMenu, kTagCoinGiftMenu, kTagCoinGiftMenu);

    // Placed by the height of a full countdown, then empty until the countdown runs.
    _giftTimerLabel = Label::createWithTTF("00:00:00", kFont, 12);
    _giftTimerLabel->setTextColor(Color4B(255, 255, 255, 255));
    _giftTimerLabel->setPosition(_giftButton->getContentSize().width / 2, 0.75f * heightOf(_giftTimerLabel));
    _giftTimerLabel->setString("");
    _giftButton->addChild(_giftTimerLabel);

    // Comes last because it needs the gift button, and the `update` it may schedule needs the
    // countdown label.
    initGiftState();
}

void TitleLayer::initGiftState()
{
    GameManager* manager = GameManager::getInstance();
    const double elapsed = manager->getCurrentDateTime() - manager->getDateTimeReward();
    // More than a day since the claim leaves the button enabled and no countdown running. A claim
    // 3600 seconds ago disables it with 82800 left; at exactly 86400 it is disabled too, and the
    // first `update` frees it.
    if (elapsed > kGiftInterval) return;
    _giftButton->setEnabled(false);
    scheduleUpdate();
}

void TitleLayer::onEnter()
{
    Scene::onEnter();
    onSceneEnter(SceneEnterCodeTitle);
    checkShowPopUp();
    SoundManager* sounds = SoundManager::getInstance();
    // Has to come before the check below: starting the track after the pause would make it heard
    // again.
    sounds->playBackgroundMusic("BGM_Title.mp3", true);
    // The app's Java side sets the flag when a session has just ended.
    if (PrivateUserDefault::getValue("isEnding", false)) {
        sounds->pauseBackgroundMusic();
        // Cleared as soon as it is used, so the next entry leaves the music playing.
        PrivateUserDefault::setValue("isEnding", false);
    }
    // A refusal is passed on as well, and `tweetWithPermission` then shares the text alone.
    Sharing::listenForStoragePermission(this, [this](bool granted) { tweetWithPermission(granted); });
}

void TitleLayer::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    setNewBadge();
}

void TitleLayer::onExit()
{
    // `onEnter` adds a permission listener each time, so without this a title entered again would
    // answer one permission event twice.
    _eventDispatcher->removeEventListenersForTarget(this);
    Scene::onExit();
}

void TitleLayer::update(float)
{
    GameManager* manager = GameManager::getInstance();
    // Worked out from the stored claim time on each call instead of adding up frame times, so time
    // spent away from this screen counts as well.
    const double remaining = kGiftInterval - (manager->getCurrentDateTime() - manager->getDateTimeReward());
    if (remaining <= 0) {
        _giftButton->setEnabled(true);
        _giftTimerLabel->setString("");
        // Stops the per-frame work once the gift is free; `giftTouched` schedules it again.
        unscheduleUpdate();
        return;
    }
    _giftTimerLabel->setString(TimerHelper::formatTimeToSecondAndMinuteAndHour(remaining));
}

void TitleLayer::startTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    reportFlurryWithEvent(AnalyticsEvents::TitleGameStart);
    gameStart(GameModeNormal);
}

void TitleLayer::helpTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    reportFlurryWithEvent(AnalyticsEvents::TitleHelp);
    // True leaves the tutorial's own setting alone, while `gameStart` passes false to switch off
    // the return to the title.
    openTutorial(true);
}

void TitleLayer::shopTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    openShop();
}

void TitleLayer::hintTouched(Ref* sender)
{
    shopTouched(sender);
}

void TitleLayer::soundTouched(Ref* sender)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    // The index is the state after the tap: 0 means the sound has just been switched on.
    const unsigned index = toggle->getSelectedIndex();
    log("%s toggle.selected:%d", "soundTouched", index);
    SoundManager* sounds = SoundManager::getInstance();
    if (index == 0) {
        sounds->setSoundEnable(true);
        sounds->setBackgroundMusicEnable(true);
        // Switching off stopped the track, so it has to be started again here; enabling it would
        // not do that.
        sounds->playBackgroundMusic("BGM_Title.mp3", true);
        reportFlurryWithEvent(AnalyticsEvents::TitleSoundOn);
    } else {
        sounds->setSoundEnable(false);
        sounds->setBackgroundMusicEnable(false);
        sounds->stopBackgroundMusic();
        reportFlurryWithEvent(AnalyticsEvents::TitleSoundOff);
    }
}

void TitleLayer::gameStart(GameMode)
{
    // The tutorial clears the flag itself once it has been seen.
    if (GameManager::getInstance()->shouldShowTutorial()) {
        openTutorial(false);
    } else {
        openLevelSelect();
    }
}

void TitleLayer::gameStart()
{
    gameStart(GameModeNormal);
}

void TitleLayer::openTutorial(bool backToTitle)
{
    TutorialLayer* tutorial = TutorialLayer::create();
    // Without a tutorial the title simply stays.
    if (!tutorial) return;
    if (!backToTitle) tutorial->setShouldBackToTitle(false);
    Director::getInstance()->replaceScene(tutorial);
}

void TitleLayer::openLevelSelect()
{
    Director::getInstance()->replaceScene(SelectLevelScene::create());
}

void TitleLayer::openShop()
{
    // The code makes the shop's back button build a new title. The value is 0 because the shop
    // hands it on to the result screen alone.
    Director::getInstance()->replaceScene(ShopScene::sceneWithScene(GameSceneCodeTitle, 0));
}

void TitleLayer::rankingTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    rankingShowLeaderBoard(1);
    reportFlurryWithEvent(AnalyticsEvents::TitleWorldRanking);
}

void TitleLayer::houseAdTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    launchWebView("appinfo");
    // `setNewBadge` measures from this date, so a visit makes the badge no longer due until a
    // newer entry appears or the interval has passed.
    PrivateUserDefault::setLastViewDateMoreApps(TimerHelper::getTimeInSecond());
    if (getChildByTag(kTagNewBadge)) removeChildByTag(kTagNewBadge);
    reportFlurryWithEvent(AnalyticsEvents::TitleHouseAdApps);
}

void TitleLayer::moreAppsTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    log("%s", __PRETTY_FUNCTION__);
    reportFlurryWithEvent(AnalyticsEvents::TitleRecommendButton);
}

void TitleLayer::setNewBadge()
{
    const int menuTag = _isPortrait ? kTagStartMenu : kTagLowerMenu;
    const int last = PrivateUserDefault::getLastViewDateMoreApps();
    // Either reason is enough: an entry released after the last visit, or a visit long enough ago.
    // The second test is strict, so 863999 seconds are not yet due and 864000 are.
    const bool due = last < CommonFunction::getEntryReleaseDate() ||
                     TimerHelper::getTimeInSecond() - last > kBadgeInterval;
    if (!due) return;
    Node* menu = getChildByTag(menuTag);
    Node* item = menu ? menu->getChildByTag(kTagBadgedItem) : nullptr;
    if (!item) return;
    Sprite* badge = PictureHelper::pictureNamed("title_new.png");
    const Rect box = item->getBoundingBox();
    badge->setPosition(menu->getPositionX() + box.getMaxX() - 0.25f * widthOf(badge),
                       menu->getPositionY() + box.getMaxY());
    addChild(badge, kTagNewBadge, kTagNewBadge);
}

Label* TitleLayer::getBestLabel() const
{
    // Null when no child has the tag, or when the one that has it is not a label.
    return dynamic_cast<Label*>(getChildByTag(kTagBestLabel));
}

void TitleLayer::setTitleMenusEnabled(bool enabled)
{
    for (int tag : kSwitchedMenuTags) {
        // A tag without a child gives null, which the cast passes through, so the loop skips it.
        if (auto* menu = dynamic_cast<Menu*>(getChildByTag(tag))) menu->setEnabled(enabled);
    }
}

void TitleLayer::giftTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    // The press animation's scale is not the one to keep: the claimed button stands at 1.0.
    _giftButton->stopAllActions();
    _giftButton->setScale(1.0f);
    _giftButton->setEnabled(false);
    // The first `update` comes after this handler has returned, when the new claim time is stored.
    // With the old time it would find the wait over and enable the button again.
    scheduleUpdate();

    GameManager* manager = GameManager::getInstance();
    const int reward = manager->getCoinsRewardDaily();
    // Today's reward is paid as stored and the next is one more, up to the cap: 3 pays 3 and
    // stores 4, while 5 pays 5 and stores 5.
    const int next = std::min(reward + 1, kLargestGift);
    // The claim time goes first: the coin setters after it flush the store, so a claim is never kept without it.
    manager->saveDateTimeGetReward(manager->getCurrentDateTime());
    manager->setTotalHintCoins(manager->getTotalHintCoins() + reward);
    manager->setCoinsRewardDaily(next);
    _hintCoinLabel->setString(std::to_string(manager->getTotalHintCoins()));

    PopupCreator* popup = PopupCreator::createPopupDailyReward([](Ref*) {}, "login_bonus_frame.png",
                                                               "hint_btn_close.png", reward, next);
    // The coins are already booked, so without the popup just the announcement is missing.
    if (!popup) return;
    const Size visible = Director::getInstance()->getVisibleSize();
    popup->setScale(manager->getPortraitDeviceScale());
    popup->setPosition(visible.width / 2, visible.height / 2);
    addChild(popup, kTagDailyReward, kTagDailyReward);
}

void TitleLayer::addHouseAdLayout(EventCustom*)
{
    // One popup at a time: its pieces are found by tag, so a second one would leave the close acting on the first.
    if (getChildByTag(kTagHouseAdPicture)) return;
    const float f = GameViewHelper::isAspectRatioWidePortrait() ? 0.9f : 1.0f;
    const float h = _winSize.height;

    // An item with an empty action that takes the taps beside the popup, which would otherwise
    // reach the title's menus.
    MenuItemSpriteFrame* blockerItem = button("title_back_1.png", [](Ref*) {});
    Menu* blocker = Menu::create(blockerItem);
    blocker->setPosition(_centre);
    // Lets the menu's opacity reach its item, so the blocker is invisible but still takes touches.
    blocker->setCascadeOpacityEnabled(true);
    blocker->setOpacity(0);
    addChild(blocker, kTagHouseAdBlocker, kTagHouseAdBlocker);

    std::string picture = "housead_background_en.png";
    std::string install = "ad_btn_install_en.png";
    std::string close = "ad_btn_close_en.png";
    if (Device::getCurrentLanguage() == LanguageType::Japanese) {
        UserDefault* store = UserDefault::getInstance();
        // The stored count goes up with each popup and picks the picture by its remainder: counts
        // 0, 1 and 2 show pictures 1, 2 and 3, and count 3 starts over with 1.
        const int count = store->getIntegerForKey(kHouseAdCountKey, 0);
        store->setIntegerForKey(kHouseAdCountKey, count + 1);
        switch (count % 3) {
        case 0: picture = "housead_background_1.png"; break;
        case 1: picture = "housead_background_2.png"; break;
        default: picture = "housead_background_3.png"; break;
        }
        install = "ad_btn_install.png";
        close = "ad_btn_close.png";
    }

    const Vec2 picturePlace(_centre.x, 0.55f * h);
    // Never added to the screen: it stands in for the picture item, whose own box is relative to
    // its menu, and yields the popup's box in the title's coordinates.
    Sprite* measure = PictureHelper::pictureNamed(picture);
    measure->setPosition(picturePlace);
    measure->setScale(f);
    const Rect box = measure->getBoundingBox();

    MenuItemSpriteFrame* pictureItem = button(picture, [this](Ref* sender) { houseAdPopupTouched(sender); });
    pictureItem->setTag(kTagHouseAdPictureItem);
    pictureItem->setScale(f);
    Menu* pictureMenu = Menu::create(pictureItem);
    pictureMenu->setPosition(picturePlace);
    addChild(pictureMenu, kTagHouseAdPicture, kTagHouseAdPicture);

    Sprite* installPicture = PictureHelper::pictureNamed(install);
    installPicture->setScale(f);
    // A plain picture without an action of its own, so a tap on it goes to the picture item below,
    // which opens the web view. Its centre is one own height above the popup's lower edge.
    installPicture->setPosition(_centre.x, box.getMinY() + heightOf(installPicture));
    addChild(installPicture, kTagHouseAdInstall, kTagHouseAdInstall);

    MenuItemSpriteFrame* closeItem = button(close, [this](Ref* sender) { houseAdCloseTouched(sender); });
    closeItem->setTag(kTagHouseAdCloseItem);
    closeItem->setSelectedColor(Color3B::GRAY);
    closeItem->setScale(f);
    Menu* closeMenu = Menu::create(closeItem);
    // Centred on the popup's upper edge, a quarter of its width in from the right, so it stands
    // out over the corner.
    closeMenu->setPosition(box.getMaxX() - 0.25f * widthOf(closeItem), box.getMaxY());
    addChild(closeMenu, kTagHouseAdClose, kTagHouseAdClose);
}

void TitleLayer::removeHouseAdLayout()
{
    for (int tag : {kTagHouseAdInstall, kTagHouseAdBlocker, kTagHouseAdPicture, kTagHouseAdClose}) {
        // Each piece is checked first, so a second call does no harm, as when the close button is
        // tapped while the delayed removal is pending.
        if (getChildByTag(tag)) removeChildByTag(tag);
    }
}

void TitleLayer::houseAdPopupTouched(Ref*)
{
    launchWebView("housead");
    // The removal is run as an action of the title, so the touched item is still in place when
    // this handler returns.
    runAction(Sequence::create({DelayTime::create(kHouseAdRemoveDelay), CallFunc::create([this] {
                                    removeHouseAdLayout();
                                })}));
}

void TitleLayer::houseAdCloseTouched(Ref*)
{
    // Reports the same code as `onEnter`, although the title was never left.
    onSceneEnter(SceneEnterCodeTitle);
    removeHouseAdLayout();
}

void TitleLayer::twitterTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    reportFlurryWithEvent(AnalyticsEvents::TitleTwitter);
    // Asks for the picture straight away, without waiting for a permission event.
    tweetWithPermission(true);
}

void TitleLayer::tweetWithPermission(bool withImage)
{
    // Without permission nothing is captured, so neither the flag nor the indicator is touched.
    if (!withImage) {
        tweet("");
        return;
    }
    // A capture is already under way and will share when it completes; a second tap or a
    // permission answer in the meantime is dropped.
    if (_isCapturing) return;
    _isCapturing = true;
    showIndicator();
    // The screen may be replaced before the capture completes: the completion keeps it until it has run.
    retain();
    // The deleter calls `release` instead of `delete`, which gives back the one reference retained
    // above. It runs when the last copy of the callback is gone, even if the callback was never
    // called.
    std::shared_ptr<TitleLayer> keep(this, [](TitleLayer* title) { title->release(); });
    Director::getInstance()->captureScreen(
        [keep](bool succeeded, const std::string& path) { keep->afterCaptured(succeeded, path); }, kCaptureFile);
}

void TitleLayer::afterCaptured(bool succeeded, const std::string& path)
{
    // Flag and indicator are reset on failure too; otherwise the share button would stay dead and
    // the indicator would stay up.
    _isCapturing = false;
    hideIndicator();
    // A failed capture passes an empty path, which shares the text alone.
    tweet(succeeded ? path : "");
}

void TitleLayer::tweet(const std::string& imagePath)
{
    Sharing::share(std::string("さくっと脳トレできる【Zupo】をやっています") + "\n#Zupo" + "\n", imagePath);
}
