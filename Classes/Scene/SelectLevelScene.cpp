/*
 * Builds the level list once in `init` and from then on only reacts to touches. Each level button
 * carries its level number as its tag; a tap reads the number back, asks GameManager's clear
 * records whether the level is open, and either stores it as the current level and moves to stage
 * select or puts up the locked notice. The lock marks come from the same unlock check, so marks
 * and taps follow one rule.
 */
#include "Scene/SelectLevelScene.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Scene/PopupCreator.h"
#include "Scene/SelectStageScene.h"
#include "Scene/ShopScene.h"
#include "Scene/TitleLayer.h"
#include "Utils/CommonFunction.h"
#include "Utils/GameViewHelper.h"
#include "Utils/PictureHelper.h"
#include "Utils/MenuItemSpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 0;
constexpr int kTagLevelList = 1;
constexpr int kTagTitle = 2;
constexpr int kTagBackMenu = 3;
constexpr int kTagShopMenu = 4;
constexpr int kTagLockedNotice = 5;

// Each level needs its own picture, main_select_lv_1.png up to main_select_lv_10.png, so a larger
// count needs more pictures as well.
constexpr int kLevelCount = 10;
// The unlock count looks further than the 60 stages a level has; the stages beyond never count.
constexpr int kCountedStages = 100;
constexpr int kStagesToUnlock = 15;

} // namespace

SelectLevelScene* SelectLevelScene::create()
{
    return createAutoreleased<SelectLevelScene>();
}

void SelectLevelScene::onEnter()
{
    Scene::onEnter();
    SoundManager* sound = SoundManager::getInstance();
    // Music that is already playing is left alone, so coming here from a screen with music does
    // not start it over.
    if (!sound->isBackgroundMusicPlaying()) sound->playBackgroundMusic("BGM_Title.mp3", true);
}

void SelectLevelScene::onExit()
{
    Scene::onExit();
}

bool SelectLevelScene::init()
{
    if (!Scene::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float k = GameManager::getInstance()->getPortraitDeviceScale();
    const float adHeight = GameViewHelper::getAdHeight();

    Sprite* background = PictureHelper::pictureNamed("main_back.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, kTagBackground, kTagBackground);

    Sprite* title = PictureHelper::pictureNamed("main_select_lv_title.png");
    title->setPosition(visible.width / 2, visible.height - title->getContentSize().height / 2);
    addChild(title, kTagTitle, kTagTitle);
    const Rect titleBox = title->getBoundingBox();

    MenuItemSpriteFrame* back = MenuItemSpriteFrame::create("main_select_btn_back.png", "main_select_btn_back.png",
                                                            this, &SelectLevelScene::homeTouched);
    Menu* backMenu = Menu::create(back);
    // The centre lies 0.7 button widths from the left edge, which leaves a margin of 0.2 widths
    // beside the button; the shop button mirrors this on the right.
    backMenu->setPosition(0.7f * back->getContentSize().width, titleBox.getMidY());
    addChild(backMenu, kTagBackMenu, kTagBackMenu);

    MenuItemSpriteFrame* shop = MenuItemSpriteFrame::create("main_select_btn_shop.png", "main_select_btn_shop.png",
                                                            this, &SelectLevelScene::shopTouched);
    Menu* shopMenu = Menu::create(shop);
    shopMenu->setPosition(visible.width - 0.7f * shop->getContentSize().width, backMenu->getPositionY());
    addChild(shopMenu, kTagShopMenu, kTagShopMenu);

    // This sprite only measures the picture and is not added to the scene. The rows are spaced by
    // the first level's picture, so the other nine need the same size.
    const Size cellPicture = PictureHelper::pictureNamed("main_select_lv_1.png")->getContentSize();
    const Size cell(cellPicture.width * k, cellPicture.height * k);
    const float gap = 9 * k;
    const float listHeight = titleBox.getMinY() - adHeight - 0.5f * cell.height;

    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(visible.width, listHeight));
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(visible.width / 2, adHeight + listHeight / 2);
    list->setInnerContainerSize(Size(visible.width / 2, kLevelCount * (cell.height + gap)));
    const float containerHeight = list->getInnerContainerSize().height;

    for (int level = 1; level <= kLevelCount; ++level) {
        const bool open = checkIsUnlockLevel(level);
        const std::string picture = CommonFunction::formatWithInt("main_select_lv_%d.png", level);
        Button* button = Button::create(picture, picture, picture);
        button->setScale(k);
        // Rows count down from the container's top, using the height read back from the list.
        // Level 1 is centred half a cell below the top and level 10 nine steps lower: with cells
        // of 100 and a gap of 9 in a container of 1090, that is 1040 and 59, which leaves 9 free
        // below the last button.
        button->setPosition(Vec2(list->getContentSize().width / 2,
                                 containerHeight - cell.height / 2 - (level - 1) * (cell.height + gap)));
        button->setTag(level);
        button->addTouchEventListener(
            [this](Ref* sender, Widget::TouchEventType type) { buttonTouched(sender, type); });
        // A locked button stays enabled, since the tap on it is what brings up the notice. The
        // lock is its child, placed in the picture's unscaled size, and takes on the button's
        // scale.
        if (!open) {
            Sprite* lock = PictureHelper::pictureNamed("main_select_lv_lock.png");
            const Size size = button->getContentSize();
            lock->setPosition(size.width / 2, size.height / 2);
            button->addChild(lock);
        }
        list->addChild(button);
    }
    addChild(list, kTagLevelList, kTagLevelList);
    return true;
}

void SelectLevelScene::homeTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    Director::getInstance()->replaceScene(TitleLayer::scene());
}

void SelectLevelScene::shopTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    Director::getInstance()->replaceScene(ShopScene::sceneWithScene(GameSceneCodeLevelSelect, 0));
}

void SelectLevelScene::buttonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = static_cast<Button*>(sender);
    switch (type) {
    case Widget::TouchEventType::Began:
        button->setColor(Color3B::GRAY);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Cancelled:
        button->setColor(Color3B::WHITE);
        break;
    case Widget::TouchEventType::Ended: {
        CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
        button->setColor(Color3B::WHITE);
        const int level = button->getTag();
        // Asked again at the tap; the lock mark is only a picture and holds no state.
        if (checkIsUnlockLevel(level)) {
            // A second tap must not start a second scene change.
            button->setEnabled(false);
            // SelectStageScene reads the current level while it is being built, so this has to
            // come before its `create`.
            GameManager::getInstance()->setCurrentLevel(level);
            Director::getInstance()->replaceScene(SelectStageScene::create());
        } else {
            showLockedNotice(level);
        }
        break;
    }
    }
}

void SelectLevelScene::showLockedNotice(int level)
{
    // The notice names the level whose clears are missing, hence `level - 1`: a tap on locked
    // level 4 passes 3. The empty callback only fills the parameter.
    PopupCreator* notice = PopupCreator::createPopupInform([](Ref*) {}, "main_select_popup_1_frame.png",
                                                           "hint_btn_close.png", level - 1,
                                                           getRequiredStageUnlock(level));
    if (!notice) return;
    const Size visible = Director::getInstance()->getVisibleSize();
    notice->setScale(GameManager::getInstance()->getPortraitDeviceScale());
    notice->setPosition(visible.width / 2, visible.height / 2);
    addChild(notice, kTagLockedNotice, kTagLockedNotice);
}

// Only the level directly before counts: level 4 opens at 15 cleared stages of level 3 and stays
// shut at 14, whatever was cleared in levels 1 and 2. The early return keeps level 1 from asking
// about a level 0.
bool SelectLevelScene::checkIsUnlockLevel(int level)
{
    if (level <= 1) return true;
    return getTotalClearStageByLevel(level - 1) >= getRequiredStageUnlock(level);
}

int SelectLevelScene::getRequiredStageUnlock(int level)
{
    return level == 1 ? 0 : kStagesToUnlock;
}

int SelectLevelScene::getTotalClearStageByLevel(int level)
{
    GameManager* manager = GameManager::getInstance();
    int cleared = 0;
    for (int stage = 1; stage <= kCountedStages; ++stage) {
        if (manager->isClearStage(stage, level)) ++cleared;
    }
    return cleared;
}
