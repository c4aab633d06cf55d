/*
 * Builds four modal popups: daily reward, level notice, video offer and earned hint coins. Each
 * create function goes through build, which runs the matching init step and returns an
 * autoreleased popup or null. Each init step first calls baseInit and lays down the dim layer,
 * then adds a frame picture chosen by language and places buttons and numbers relative to that
 * frame. Button presses end in okTouched, which leaves the popup open, or in cancelTouched, which
 * closes it.
 */
#include "Scene/PopupCreator.h"

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "Utils/CommonFunction.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/ModalLayer.h"
#include "Utils/PictureHelper.h"

#include "engine/base/Rect.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"

#include <string>

using namespace engine;

namespace {

const char* const kFont = "logotypejp_mp_m_1.1.ttf";
const Color4B kNumberColor(20, 120, 172, 255);
// 160 of 255 is about 63 percent black, so the screen behind stays faintly visible.
constexpr std::uint8_t kDimOpacity = 160;

MenuItemSpriteFrame* button(const std::string& picture, const MenuCallback& callback)
{
    return MenuItemSpriteFrame::create(picture, picture, callback);
}

} // namespace

// Shared by all the create functions. The step runs before this returns, which is why their
// lambdas may capture parameters by reference. A popup whose step fails was never autoreleased, so
// it is deleted directly and the caller gets null.
template <class Init>
PopupCreator* PopupCreator::build(Init step)
{
    auto* popup = new PopupCreator();
    if (!step(popup)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

PopupCreator* PopupCreator::createPopupDailyReward(const MenuCallback& callback, std::string frame,
                                                   std::string closeButton, int today, int next)
{
    return build([&](PopupCreator* popup) {
        return popup->initPopupDailyReward(callback, frame, closeButton, today, next);
    });
}

PopupCreator* PopupCreator::createPopupInform(const MenuCallback& callback, std::string frame,
                                              std::string closeButton, int level, int required)
{
    return build([&](PopupCreator* popup) {
        return popup->initPopupInform(callback, frame, closeButton, level, required);
    });
}

PopupCreator* PopupCreator::createPopupWatchedVideo(const MenuCallback& ok, const MenuCallback& cancel)
{
    return build([&](PopupCreator* popup) { return popup->initPopupWatchedVideo(ok, cancel); });
}

PopupCreator* PopupCreator::createPopupInformEarnHintCoin(const MenuCallback& callback, int amount,
                                                          bool closeRunsCallback)
{
    return build([&](PopupCreator* popup) {
        return popup->initPopupInformEarnHintCoin(callback, amount, closeRunsCallback);
    });
}

// Has to run before an init step stores its callbacks, since it clears both. The centre anchor
// makes a popup that is scaled by its owner shrink or grow around its middle.
void PopupCreator::baseInit()
{
    _visibleSize = Director::getInstance()->getVisibleSize();
    setContentSize(_visibleSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The popup's own menus are its children, so they are asked before this listener; it takes all the rest.
    ModalLayer::takeEveryTouch(this);
    _okCallback = nullptr;
    _cancelCallback = nullptr;
}

bool PopupCreator::initPopupDailyReward(const MenuCallback&, std::string, std::string closeButton, int today,
                                        int next)
{
    if (!Node::init()) return false;
    baseInit();
    addDimLayer();

    Sprite* frame = addFrame("logic_bonus", 0.5f);
    // The frame is a direct child of the popup, so its box is in the popup's coordinates, the same
    // ones the close menu is placed in. It must be read after the frame has its position.
    const Rect box = frame->getBoundingBox();
    addCloseMenu(closeButton, [this](Ref* sender) { cancelTouched(sender); }, box.getMidX(), box.getMinY(), 1.0f);

    Sprite* coin = PictureHelper::pictureNamed("login_bonus_coin.png");
    // Coin and number sit on either side of the middle. On a 320 wide screen a coin 40 wide is
    // centred at 140 and ends at 160; a number 30 wide is centred at 178 and starts at 163.
    coin->setPosition(_visibleSize.width / 2 - coin->getContentSize().width / 2, _visibleSize.height / 2);
    addChild(coin);

    Label* todayLabel = numberLabel(today, 18);
    todayLabel->setPosition(_visibleSize.width / 2 + 0.6f * todayLabel->getContentSize().width, coin->getPositionY());
    addChild(todayLabel);

    const Size frameSize = frame->getContentSize();
    Label* nextLabel = numberLabel(next, 18);
    // The number is a child of the frame, so it is placed in shares of the frame's size and moves
    // with it. In a frame of 300 by 200 it stands at 147, 72, or at 156, 73.5 when the language is
    // not Japanese.
    nextLabel->setPosition(0.49f * frameSize.width, 0.36f * frameSize.height);
    frame->addChild(nextLabel);
    if (!isJapanese()) {
        nextLabel->setSystemFontSize(19);
        nextLabel->setPosition(0.52f * frameSize.width, nextLabel->getPositionY() + 1.5f);
    }
    return true;
}

bool PopupCreator::initPopupInform(const MenuCallback&, std::string, std::string closeButton, int level, int)
{
    if (!Node::init()) return false;
    baseInit();
    addDimLayer();

    Sprite* frame = addFrame("popup_select_level", 0.5f);
    const Rect box = frame->getBoundingBox();
    addCloseMenu(closeButton, [this](Ref* sender) { cancelTouched(sender); }, box.getMidX(), box.getMinY(), 1.0f);

    const Size frameSize = frame->getContentSize();
    Label* levelLabel = numberLabel(level, 17);
    levelLabel->setPosition(0.7f * frameSize.width, 0.695f * frameSize.height);
    frame->addChild(levelLabel);
    // Replaces the position set above for the other languages: in a frame of 300 by 200 the number
    // goes from 210, 139 to 135, 111.
    if (!isJapanese()) levelLabel->setPosition(0.45f * frameSize.width, 0.56f * frameSize.height - 1);
    return true;
}

bool PopupCreator::initPopupWatchedVideo(const MenuCallback& ok, const MenuCallback& cancel)
{
    if (!Node::init()) return false;
    baseInit();
    addDimLayer();
    // Stored only after baseInit, which would otherwise wipe them. Accepting runs ok and leaves
    // the popup up, so that callback has to close it if it should go; declining runs cancel and
    // closes it here.
    _okCallback = ok;
    _cancelCallback = cancel;

    Sprite* frame = addFrame("popup_watch_video", 0.5f);
    const Rect box = frame->getBoundingBox();
    MenuItemSpriteFrame* yes = button("main_popup_btn_y.png", [this](Ref* sender) { okTouched(sender); });
    MenuItemSpriteFrame* no = button("main_popup_btn_n.png", [this](Ref* sender) { cancelTouched(sender); });
    Menu* answers = Menu::create(yes, no);
    answers->alignItemsHorizontallyWithPadding(20);
    // The answers overlap the lower part of the frame: with buttons 50 high, the row is centred 41
    // above the frame's bottom edge.
    answers->setPosition(box.getMidX(), box.getMinY() + 0.82f * yes->getBoundingBox().size.height);
    addChild(answers);
    return true;
}

bool PopupCreator::initPopupInformEarnHintCoin(const MenuCallback& callback, int, bool closeRunsCallback)
{
    if (!Node::init()) return false;
    baseInit();
    addDimLayer();

    Sprite* frame = addFrame("popup_coins_inform", 0.65f);
    const Rect box = frame->getBoundingBox();
    MenuCallback close;
    // With the flag set, the close button only runs the callback, and removing the popup is then
    // up to that callback. Without it the callback is not kept and the button simply closes the
    // popup.
    if (closeRunsCallback) {
        _okCallback = callback;
        close = [this](Ref* sender) { okTouched(sender); };
    } else {
        close = [this](Ref* sender) { cancelTouched(sender); };
    }
    addCloseMenu("hint_btn_close.png", close, box.getMidX(), box.getMinY(), 1.2f);

    const Size frameSize = frame->getContentSize();
    // Shows the total held, read once while the popup is built, so a coin has to be credited
    // before this call to be part of the number.
    Label* totalLabel = numberLabel(GameManager::getInstance()->getTotalHintCoins(), 17);
    // Anchored at its right edge, the number grows to the left as it gains digits and ends at 41
    // percent of the frame's width. The other languages centre it at 70 percent instead.
    totalLabel->setAnchorPoint(Vec2(1.0f, 0.5f));
    totalLabel->setPosition(0.41f * frameSize.width, 0.625f * frameSize.height);
    frame->addChild(totalLabel);
    if (!isJapanese()) {
        totalLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        totalLabel->setPosition(0.7f * frameSize.width, totalLabel->getPositionY() + 2);
    }
    return true;
}

void PopupCreator::okTouched(Ref* sender)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    // Disabling the button keeps a second tap from running the callback again. A sender that is
    // null or no menu item is passed over.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    // The callback gets null, not the button, so it must not rely on its argument.
    if (_okCallback) _okCallback(nullptr);
}

void PopupCreator::cancelTouched(Ref* sender)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    // Runs while the popup is still on screen; the removal follows, so the callback need not close
    // it. Nothing may touch the popup after closePopup, since the parent may have held its last
    // reference.
    if (_cancelCallback) _cancelCallback(nullptr);
    closePopup();
}

void PopupCreator::closePopup()
{
    removeFromParentAndCleanup(true);
}

void PopupCreator::addDimLayer()
{
    // Three visible sizes wide and high from one visible size out: a popup scaled down still covers the screen.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, kDimOpacity), 3 * _visibleSize.width,
                                         3 * _visibleSize.height);
    // For a screen 320 wide the layer runs from -320 to 640, centred on the popup's middle. At
    // half scale it is still 480 wide, and it just fits the screen at one third.
    dim->setPosition(-_visibleSize.width, -_visibleSize.height);
    addChild(dim);
}

// The key is looked up in the language manager, which yields the picture's name, so each language
// can have its own frame. The height share sets the frame's centre: 0.5 is the middle of the
// screen, 0.65 is higher up.
Sprite* PopupCreator::addFrame(const std::string& key, float heightShare)
{
    Sprite* frame = PictureHelper::pictureNamed(LanguageManager::getInstance()->getStringThenFormat(key));
    frame->setPosition(_visibleSize.width / 2, heightShare * _visibleSize.height);
    addChild(frame);
    return frame;
}

void PopupCreator::addCloseMenu(const std::string& picture, const MenuCallback& callback, float menuX,
                                float frameBottom, float bottomGap)
{
    MenuItemSpriteFrame* close = button(picture, callback);
    Menu* menu = Menu::create(close);
    // The gap is counted in button heights up from the frame's bottom edge: with the edge at 100
    // and a button 40 high, 1.0 gives 140 and 1.2 gives 148.
    menu->setPosition(menuX, frameBottom + bottomGap * close->getBoundingBox().size.height);
    addChild(menu);
}

Label* PopupCreator::numberLabel(int number, float fontSize)
{
    Label* label = Label::createWithTTF(std::to_string(number), kFont, fontSize);
    label->setTextColor(kNumberColor);
    return label;
}

bool PopupCreator::isJapanese()
{
    return LanguageManager::getInstance()->getCurrentLanguage() == LanguageType::Japanese;
}
