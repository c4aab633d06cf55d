/*
 * Builds one of two forms on a modal layer, chosen in init: a menu of two buttons, or a loading
 * display whose start button stays hidden until prepareDone. Both factories end in the delegate
 * init, which lays down the dim and calls one builder; the callback init adds the function to run.
 * The forms keep no pointers to their children, so later methods find them by tag and must cope
 * with a missing one. Touches then leave through _delegate or _playCallback, either of which may
 * be empty.
 */
#include "Game/Layer/PauseLayer.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Scene/PauseDelegate.h"
#include "Scene/SelectStageScene.h"
#include "Utils/CommonFunction.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/MeterSprite.h"
#include "Utils/RandomHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/VisibleRect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const char* const kLoadingSheet = "loading/main_gameimage_loading.plist";

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagDim = 1;
constexpr int kTagPanel = 2;
constexpr int kTagPauseMenu = 7;
constexpr int kTagLoadingPicture = 9;
constexpr int kTagStartMenu = 10;
constexpr int kTagStartItem = 11;
constexpr int kTagSpinner = 12;
constexpr int kTagMeterCarrier = 14;
// The background of the loading form has no tag of its own; it shares the panel's z-order.
constexpr int kZBackground = 2;

// The loading wait and the spinner's turn are counted in steps of the loading animation's 0.1375 s.
constexpr float kLoadingStep = 0.1375f;
constexpr float kLoadingWait = kLoadingStep * 24;
// 24 steps come to 3.3 s and one turn takes about 1.13 s, so the spinner goes round nearly three
// times before the wait ends.
constexpr float kSpinnerTurn = kLoadingStep * 8.25f;

// Puts the current level into a frame name: at level 3, "loading_circle_%d.png" becomes
// "loading_circle_3.png". The pattern must hold one %d, and snprintf cuts a longer name to 63
// characters.
std::string levelFrame(const char* pattern)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, GameManager::getInstance()->getCurrentLevel());
    return name;
}

} // namespace

PauseLayer* PauseLayer::create(PauseDelegate* delegate, bool isLoading)
{
    PauseLayer* layer = new PauseLayer();
    // The layer joins the autorelease pool only once init has succeeded; after a failure nothing
    // else owns it, so it is deleted directly.
    if (layer->init(delegate, isLoading)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

PauseLayer* PauseLayer::create(const std::function<void()>& callback, bool isLoading)
{
    PauseLayer* layer = new PauseLayer();
    if (layer->init(callback, isLoading)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

PauseLayer::PauseLayer()
{
    // Loaded here because buildLoadingForm, run from init, looks its pictures up by frame name;
    // the destructor takes the same sheet out again.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLoadingSheet);
}

PauseLayer::~PauseLayer()
{
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLoadingSheet);
}

bool PauseLayer::init(PauseDelegate* delegate, bool isLoading)
{
    if (!ModalLayer::init()) return false;
    _delegate = delegate;

    addChild(LayerColor::create(Color4B(0, 0, 0, isLoading ? 208 : 128)), kTagDim, kTagDim);
    float scale = GameManager::getInstance()->getPortraitDeviceScale();
    if (isLoading) {
        buildLoadingForm(scale);
    } else {
        buildPauseForm(scale);
    }
    return true;
}

bool PauseLayer::init(const std::function<void()>& callback, bool isLoading)
{
    // The form is built before the callback is stored. That is early enough, because the start
    // button reads _playCallback through this only when it is touched.
    if (!init(static_cast<PauseDelegate*>(nullptr), isLoading)) return false;
    _playCallback = callback;
    return true;
}

void PauseLayer::buildPauseForm(float scale)
{
    Size win = Director::getInstance()->getWinSize();
    MenuItemSpriteFrame* select = MenuItemSpriteFrame::create(
        "main_btn_select.png", "main_btn_select.png", [this](Ref* sender) { titleTouched(sender); });
    MenuItemSpriteFrame* backToGame = MenuItemSpriteFrame::create(
        "main_btn_backgame.png", "main_btn_backgame.png", [this](Ref* sender) { restartTouched(sender); });
    select->setScale(scale);
    backToGame->setScale(scale);

    Menu* menu = Menu::create(select, backToGame);
    menu->alignItemsHorizontallyWithPadding(30);
    menu->setPosition(win.width / 2, win.height * 0.3f);
    addChild(menu, kTagPauseMenu, kTagPauseMenu);
}

void PauseLayer::buildLoadingForm(float scale)
{
    Size win = Director::getInstance()->getWinSize();
    Vec2 center = VisibleRect::center();

    float factor = Director::getInstance()->getContentScaleFactor();
    // Fully transparent: the panel serves as a box to place things by. Its 500 by 300 pixels are
    // turned into points, so a content scale of 2 gives 250 by 150.
    LayerColor* panel = LayerColor::create(Color4B(0, 0, 0, 0), 500 / factor, 300 / factor);
    const Size& panelSize = panel->getContentSize();
    panel->setPosition(center.x - panelSize.width / 2, win.height * 0.3f - panelSize.height / 2);
    addChild(panel, kTagPanel, kTagPanel);
    // Read after setPosition, because the box moves with the panel; its middle x is the line on
    // which the spinner, button and loading text stand.
    Rect panelRect = panel->getBoundingBox();

    if (Sprite* background = Sprite::createWithSpriteFrameName("main_back.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, kZBackground);
    }

    // Without its picture the spinner still marks where the start button and the loading text go.
    Rect spinnerRect(panelRect.getMidX(), GameViewHelper::getAdHeight(), 0, 0);
    if (Sprite* spinner = Sprite::createWithSpriteFrameName(levelFrame("loading_circle_%d.png"))) {
        spinner->setScale(scale);
        float height = spinner->getBoundingBox().size.height;
        spinner->setPosition(panelRect.getMidX(), GameViewHelper::getAdHeight() + 1.25f * height);
        addChild(spinner, kTagSpinner, kTagSpinner);
        // Taken before the rotation starts, as the bounding box of a turned sprite is larger.
        spinnerRect = spinner->getBoundingBox();
        spinner->runAction(RepeatForever::create(RotateBy::create(kSpinnerTurn, 360)));
    }

    std::string startName = levelFrame("loading_btn_start_%d.png");
    // Each state needs a sprite of its own, because a node can have only one parent.
    Sprite* normal = Sprite::createWithSpriteFrameName(startName);
    Sprite* selected = Sprite::createWithSpriteFrameName(startName);
    Sprite* disabled = Sprite::createWithSpriteFrameName(startName);
    if (normal && selected && disabled) {
        selected->setColor(Color3B::GRAY);
        disabled->setColor(Color3B::GRAY);
        MenuItemSprite* start =
            MenuItemSprite::create(normal, selected, disabled, [this](Ref* sender) { playTouched(sender); });
        start->setScale(scale);
        start->setVisible(false);
        // Hidden and disabled until prepareDone, which finds the item through the menu's tag and
        // then its own.
        start->setEnabled(false);
        start->setTag(kTagStartItem);
        Menu* menu = Menu::create(start);
        menu->setPosition(panelRect.getMidX(), spinnerRect.getMidY());
        addChild(menu, kTagStartMenu, kTagStartMenu);
    }

    if (Sprite* loading = Sprite::createWithSpriteFrameName("loading_loading.png")) {
        loading->setPosition(panelRect.getMidX(), spinnerRect.getMaxY() + 1.25f * loading->getContentSize().height);
        addChild(loading, kTagLoadingPicture, kTagLoadingPicture);
    }

    runAction(Sequence::create({DelayTime::create(kLoadingWait), CallFunc::create(this, &PauseLayer::prepareDone)}));
}

PauseDelegate* PauseLayer::getDelegate() const
{
    return _delegate;
}

Menu* PauseLayer::getMenu() const
{
    return dynamic_cast<Menu*>(getChildByTag(kTagPauseMenu));
}

void PauseLayer::restartTouched(Ref* sender)
{
    SoundManager::getInstance()->stopAllSound();
    if (_delegate) _delegate->restartTouched();
    menuCloseCallBack(sender);
}

void PauseLayer::titleTouched(Ref* sender)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    SoundManager::getInstance()->stopBackgroundMusic();
    // A second tap during the change would replace the scene twice.
    if (MenuItem* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    // The game is paused while this menu is up; without the resume the next scene would stand
    // still.
    Director::getInstance()->resume();
    GameManager::getInstance()->setShouldMoveToCurrentPage(true);
    Director::getInstance()->replaceScene(SelectStageScene::create());
}

void PauseLayer::playTouched(Ref*)
{
    if (_delegate) _delegate->playTouched();
    // An empty std::function throws when called, and a layer made with a delegate has no callback.
    if (_playCallback) _playCallback();
}

void PauseLayer::moreAppsTouched(Ref*)
{
    if (_delegate) _delegate->moreAppsTouched();
}

// Reached from the loading timer and from the end of startMeterAnim. Running it again changes
// nothing more, and on the pause form, which has none of these children, it does nothing.
void PauseLayer::prepareDone()
{
    if (Node* spinner = getChildByTag(kTagSpinner)) spinner->setVisible(false);
    if (Node* loading = getChildByTag(kTagLoadingPicture)) loading->setVisible(false);
    Node* menu = getChildByTag(kTagStartMenu);
    MenuItem* start = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(kTagStartItem)) : nullptr;
    if (!start) return;
    start->setEnabled(true);
    start->setVisible(true);
}

void PauseLayer::startMeterAnim()
{
    Layer* carrier = Layer::create();
    carrier->setPosition(0, 0);
    addChild(carrier, kTagMeterCarrier, kTagMeterCarrier);

    float total = RandomHelper::getRandInt(40, 50) * 0.1f;
    float a1 = RandomHelper::getRandInt(5, 20);
    float a2 = RandomHelper::getRandInt(20, 40);
    float a3 = RandomHelper::getRandInt(5, 20);
    float a4 = RandomHelper::getRandInt(5, 20);
    float a5 = RandomHelper::getRandInt(5, 20);
    float a6 = RandomHelper::getRandInt(20, 40);
    float p1 = RandomHelper::getRandInt(40, 60);
    float p2 = RandomHelper::getRandInt(40, 60);
    float p3 = RandomHelper::getRandInt(20, 30);
    // The six weights share out total, so the pauses and moves add up to it: with total 4.5 and
    // weights summing to 100, unit is 0.045 and a weight of 30 lasts 1.35 s.
    float unit = total / (a1 + a2 + a3 + a4 + a5 + a6);
    // The three parts are scaled to end at 100: 50, 50 and 25 sum to 125, so the carrier stops at
    // 40, then 80, then 100.
    float progress = p1 + p2 + p3;

    carrier->runAction(Sequence::create({
        DelayTime::create(a4 * unit),
        MoveTo::create(a1 * unit, Vec2(0, 100 * p1 / progress)),
        DelayTime::create(a5 * unit),
        MoveTo::create(a2 * unit, Vec2(0, 100 * (p1 + p2) / progress)),
        DelayTime::create(a6 * unit),
        MoveTo::create(a3 * unit, Vec2(0.7f, 100)),
        CallFunc::create(this, &PauseLayer::prepareDone),
    }));
}

void PauseLayer::meterUpdate(float)
{
    Node* carrier = getChildByTag(kTagMeterCarrier);
    MeterSprite* meter = dynamic_cast<MeterSprite*>(getChildByTag(kTagSpinner));
    if (!carrier || !meter) return;
    meter->setPercentage(carrier->getPositionY());
}
