/*
 * Builds the hint-coin shop and handles its two outcomes, a coin for a watched video and the way
 * back. `sceneWithScene` and `openOverlay` both build through `createWithScene` and
 * `initWithScene`; the flag that `openOverlay` sets afterwards decides which way `homeTouched`
 * leaves. A tap on the list item runs through `buttonTouched` and `acceptedWatchVideo` to
 * `showVideoAd`, which starts the video and pays nothing. The coin comes later, when the platform
 * event reaches `adBonusCallBack`; `GameManager` holds the total, and the label is redrawn from
 * it.
 */
#include "Scene/ShopScene.h"

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "App/SoundManager.h"
#include "Bridge/PlatformEvents.h"
#include "Scene/ClearLayer.h"
#include "Scene/RewardedVideo.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TitleLayer.h"
#include "Utils/CommonFunction.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/ModalLayer.h"
#include "Utils/PictureHelper.h"

#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

#include <string>

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 0;
constexpr int kTagTitle = 2;
// Shared by the coin picture and the total beside it, so a lookup by this tag cannot tell them
// apart; the label is reached through `_hintCoinLabel`.
constexpr int kTagCoin = 4;
constexpr int kTagItemList = 5;
constexpr int kTagBackMenu = 6;
// Inside the item list.
constexpr int kTagWatchVideo = 2;
// Tag of the shop itself within the scene that `sceneWithScene` makes.
constexpr int kTagInScene = 1;

const char* const kFont = "logotypejp_mp_m_1.1.ttf";
const Color4B kCoinTextColor(20, 120, 172, 255);
constexpr int kListRows = 7;
// Rows count from 1 at the top, so row 2 leaves one row's height free above the item.
constexpr int kWatchVideoRow = 2;

/// The picture of item `number`: the language table's name for "btn_items" up to its last ".", then "_N.png".
/// The name is only ever joined, never used as a format, whatever the table holds.
std::string itemPicture(int number)
{
    // A table name "shop_item.png" with number 2 gives "shop_item_2.png"; a name without a dot is
    // kept whole before the suffix.
    std::string stem = LanguageManager::getInstance()->getStringThenFormat("btn_items");
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.erase(dot);
    return stem + "_" + std::to_string(number) + ".png";
}

} // namespace

// The scene is returned even when the shop could not be built, and then has no shop in it.
// `_shouldRemoveNode` stays false here, so the back button goes by `code`.
Scene* ShopScene::sceneWithScene(GameSceneCode code, long long value)
{
    Scene* scene = Scene::create();
    ShopScene* shop = createWithScene(code, value);
    if (shop) {
        const Size visible = Director::getInstance()->getVisibleSize();
        shop->setPosition(visible.width / 2, visible.height / 2);
        scene->addChild(shop, kTagInScene, kTagInScene);
    }
    return scene;
}

ShopScene* ShopScene::openOverlay(Node* parent, GameSceneCode code, int tag)
{
    ShopScene* shop = createWithScene(code, 0);
    if (!shop) return nullptr;
    // Has to follow `createWithScene`, because `initWithScene` resets the flag to false.
    shop->setShouldRemoveNode(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    shop->setPosition(visible.width / 2, visible.height / 2);
    parent->addChild(shop, tag, tag);
    return shop;
}

ShopScene* ShopScene::createWithScene(GameSceneCode code, long long value)
{
    // The new object is owned here until `autorelease`; after that a caller must add it to a
    // parent or retain it to keep it. A failed init deletes it directly, as nothing else holds it
    // yet.
    ShopScene* shop = new ShopScene();
    if (shop->initWithScene(code, value)) {
        shop->autorelease();
        return shop;
    }
    delete shop;
    return nullptr;
}

bool ShopScene::initWithScene(GameSceneCode code, long long value)
{
    if (!Node::init()) return false;
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Size win = director->getWinSize();
    const float scale = GameManager::getInstance()->getPortraitDeviceScale();
    const float adHeight = GameViewHelper::getAdHeight();

    setContentSize(visible);
    // Anchored at its middle, which is why both openers place it at half the visible size.
    setAnchorPoint(Vec2(0.5f, 0.5f));

    // Nothing beneath the shop gets a touch while it stands, not even beside its pictures.
    ModalLayer::takeEveryTouch(this);

    _shouldRemoveNode = false;
    _sceneCode = code;
    _carriedValue = value;

    auto* videoCompleted = EventListenerCustom::create(PlatformEvents::VideoCompleted,
                                                       [this](EventCustom* event) { adBonusCallBack(event); });
    _eventDispatcher->addEventListenerWithSceneGraphPriority(videoCompleted, this);

    Sprite* background = PictureHelper::pictureNamed("main_back.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, kTagBackground, kTagBackground);

    Sprite* title = PictureHelper::pictureNamed("shop_title.png");
    // Puts the title's upper edge on the window's: with a height of 480 and a title 60 high, the
    // centre is at 450.
    title->setPosition(win.width / 2, win.height - 0.5f * title->getBoundingBox().size.height);
    addChild(title, kTagTitle, kTagTitle);
    const Rect titleBox = title->getBoundingBox();

    auto* back = MenuItemSpriteFrame::create("main_select_btn_back.png", "main_select_btn_back.png", this,
                                             &ShopScene::homeTouched);
    Menu* backMenu = Menu::create(back);
    const Size backSize = back->getBoundingBox().size;
    backMenu->setPosition(0.75f * backSize.width, titleBox.getMidY() + 0.6f * backSize.height);
    addChild(backMenu, kTagBackMenu, kTagBackMenu);

    Sprite* coin = PictureHelper::pictureNamed("main_select_stage_coin.png");
    const Size coinSize = coin->getBoundingBox().size;
    // Leaves 0.15 of the coin's width between its right edge and the middle of the window; the
    // total starts on the other side.
    coin->setPosition(win.width / 2 - 0.65f * coinSize.width, titleBox.getMidY() - 0.75f * coinSize.height);
    addChild(coin, kTagCoin, kTagCoin);

    _hintCoinLabel = Label::createWithTTF(std::to_string(GameManager::getInstance()->getTotalHintCoins()), kFont, 17,
                                          Size::ZERO, TextHAlignment::Center);
    _hintCoinLabel->setTextColor(kCoinTextColor);
    _hintCoinLabel->setPositionY(coin->getPositionY());
    placeHintCoinLabel();
    addChild(_hintCoinLabel, kTagCoin, kTagCoin);

    const float itemHeight = PictureHelper::pictureNamed(itemPicture(1))->getContentSize().height * scale;
    const float gap = 15 * scale;
    auto* list = ScrollView::create();
    list->setDirection(ScrollView::Direction::Vertical);
    // Keeps 15 units free above the ad and below the title. With the title's lower edge at 420 and
    // an ad 50 high, the list is 340 high, centred at 235, and spans 65 to 405.
    list->setContentSize(Size(visible.width, titleBox.getMinY() - adHeight - 30));
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(Vec2(win.width / 2, list->getContentSize().height / 2 + adHeight + 15));
    list->setInnerContainerSize(Size(visible.width / 2, kListRows * (itemHeight + gap)));
    const float innerHeight = list->getInnerContainerSize().height;

    const std::string videoPicture = itemPicture(2);
    auto* watchVideo = Button::create(videoPicture, videoPicture, videoPicture);
    watchVideo->setScale(scale);
    // y counts from the bottom of the inner container, so rows are placed downwards from its
    // height. With items 60 high, a gap of 15 and an inner height of 525, row 1 would be centred
    // at 495 and row 2 is at 420.
    watchVideo->setPosition(Vec2(list->getContentSize().width / 2,
                                 innerHeight - itemHeight / 2 - (kWatchVideoRow - 1) * (itemHeight + gap)));
    watchVideo->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { buttonTouched(sender, type); });
    list->addChild(watchVideo, kTagWatchVideo, kTagWatchVideo);
    addChild(list, kTagItemList, kTagItemList);
    return true;
}

// Call it again after each change of the text, since x depends on the label's width. In a window
// 320 wide, a label of 20 is centred at 172 and one of 30 at 178, so the left edge hardly moves,
// from 162 to 163.
void ShopScene::placeHintCoinLabel()
{
    const float winWidth = Director::getInstance()->getWinSize().width;
    _hintCoinLabel->setPositionX(winWidth / 2 + 0.6f * _hintCoinLabel->getBoundingBox().size.width);
}

bool ShopScene::getShouldRemoveNode() const
{
    return _shouldRemoveNode;
}

void ShopScene::setShouldRemoveNode(bool remove)
{
    _shouldRemoveNode = remove;
}

void ShopScene::buttonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (!button) return;
    // All states of the button use the same picture, so this tint is its pressed look. Both ways a
    // touch can finish must restore white, or the button would stay grey.
    switch (type) {
    case Widget::TouchEventType::Began:
        button->setColor(Color3B::GRAY);
        break;
    case Widget::TouchEventType::Cancelled:
        button->setColor(Color3B::WHITE);
        break;
    case Widget::TouchEventType::Ended:
        CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
        button->setColor(Color3B::WHITE);
        if (button->getTag() == kTagWatchVideo) acceptedWatchVideo();
        break;
    case Widget::TouchEventType::Moved:
        break;
    }
}

void ShopScene::acceptedWatchVideo()
{
    // Only a video that fails to start is reported here; one that starts is answered by the
    // completion event.
    if (!showVideoAd()) RewardedVideo::showFailureMessage();
}

bool ShopScene::showVideoAd()
{
    return RewardedVideo::start();
}

void ShopScene::adBonusCallBack(EventCustom* event)
{
    // Comes before the payload is looked at, so the music returns even when the video was not
    // watched to the point of a reward.
    SoundManager::getInstance()->resumeBackgroundMusic();
    const Value* watched = event->getValue();
    // A missing payload counts as not watched and pays nothing.
    if (watched && watched->asBool()) rewardAfterWatchedVideo();
}

void ShopScene::rewardAfterWatchedVideo()
{
    GameManager* manager = GameManager::getInstance();
    manager->setTotalHintCoins(manager->getTotalHintCoins() + 1);
    // Read back from `GameManager`, so the label shows the total as stored.
    _hintCoinLabel->setString(std::to_string(manager->getTotalHintCoins()));
    _hintCoinLabel->setAlignment(TextHAlignment::Center);
    placeHintCoinLabel();
}

void ShopScene::homeTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    if (_shouldRemoveNode) {
        // The screen beneath carries on as it was.
        removeFromParentAndCleanup(true);
        // The parent may have held the last reference, so no member may be used after the removal.
        return;
    }
    Director* director = Director::getInstance();
    // Popping relies on the shop's scene having been pushed; the other cases build a new screen.
    // `_carriedValue` matters for the result screen alone, and a code not listed leaves the shop
    // standing.
    switch (_sceneCode) {
    case GameSceneCodePop:
        director->popScene();
        break;
    case GameSceneCodeTitle:
        director->replaceScene(TitleLayer::scene());
        break;
    case GameSceneCodeResult:
        director->replaceScene(ClearLayer::sceneWithResult(GameModeNormal, _carriedValue));
        break;
    case GameSceneCodeLevelSelect:
        director->replaceScene(SelectLevelScene::create());
        break;
    case GameSceneCodeStageSelect:
        director->replaceScene(SelectStageScene::create());
        break;
    default:
        break;
    }
}
