/*
 * Lays out the stage pages for GameManager's current level once in `init`, then keeps the dots and
 * arrows in step with the page view. Page turns arrive as events and lead to `checkEnableButtons`,
 * which also moves the highlighted dot. A stage button carries its stage number as its tag; a tap
 * stores that number in GameManager and adds the loading overlay, whose callback opens the play
 * scene. The pointers in the fields are to nodes that `init` creates, so the methods using them
 * rely on `init` having run.
 */
#include "Scene/SelectStageScene.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Game/Layer/PauseLayer.h"
#include "Scene/GameScene.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/ShopScene.h"
#include "Utils/CommonFunction.h"
#include "Utils/GameViewHelper.h"
#include "Utils/PictureHelper.h"
#include "Utils/MenuItemSpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 0;
constexpr int kTagTitle = 1;
constexpr int kTagPageView = 2;
constexpr int kTagPageDot = 3;
constexpr int kTagPageOnDot = 4;
constexpr int kTagArrowMenu = 5;
constexpr int kTagBackMenu = 6;
constexpr int kTagShopMenu = 7;
constexpr int kTagOverlay = 8;
// On a stage button.
constexpr int kTagClearMark = 9;

constexpr int kStageCount = 60;
constexpr int kStagesPerPage = 25;
// `init` starts a row two columns left of the middle, which centres five; another count needs
// another starting point there.
constexpr int kColumns = 5;
// Stages 20, 40 and 60 give a hint coin on their first clear.
constexpr int kCoinStageStep = 20;

const char* const kFont = "logotypejp_mp_m_1.1.ttf";

} // namespace

SelectStageScene* SelectStageScene::create()
{
    return createAutoreleased<SelectStageScene>();
}

void SelectStageScene::onEnter()
{
    Scene::onEnter();
    SoundManager* sound = SoundManager::getInstance();
    if (!sound->isBackgroundMusicPlaying()) sound->playBackgroundMusic("BGM_Title.mp3", true);
}

void SelectStageScene::onExit()
{
    Scene::onExit();
}

bool SelectStageScene::init()
{
    if (!Scene::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    GameManager* manager = GameManager::getInstance();
    const float k = manager->getPortraitDeviceScale();
    const int level = manager->getCurrentLevel();

    Sprite* background = PictureHelper::pictureNamed("main_back.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, kTagBackground, kTagBackground);

    Sprite* title = PictureHelper::pictureNamed(
        CommonFunction::formatWithInt("main_select_stage_title_%d.png", level));
    title->setPosition(visible.width / 2, visible.height - title->getContentSize().height / 2);
    addChild(title, kTagTitle, kTagTitle);
    const Rect titleBox = title->getBoundingBox();

    MenuItemSpriteFrame* back = MenuItemSpriteFrame::create("main_select_btn_back.png", "main_select_btn_back.png",
                                                            this, &SelectStageScene::backTouched);
    Menu* backMenu = Menu::create(back);
    backMenu->setPosition(0.7f * back->getContentSize().width,
                          title->getPositionY() + 0.6f * back->getContentSize().height);
    addChild(backMenu, kTagBackMenu, kTagBackMenu);

    MenuItemSpriteFrame* shop = MenuItemSpriteFrame::create("main_select_btn_shop.png", "main_select_btn_shop.png",
                                                            this, &SelectStageScene::shopTouched);
    Menu* shopMenu = Menu::create(shop);
    shopMenu->setPosition(visible.width - 0.7f * shop->getContentSize().width, backMenu->getPositionY());
    addChild(shopMenu, kTagShopMenu, kTagShopMenu);

    pageView = PageView::create();
    pageView->setClippingEnabled(false);
    pageView->setContentSize(visible);
    pageView->setAnchorPoint(Vec2(0.5f, 0.5f));
    pageView->setPosition(visible.width / 2, visible.height / 2);
    // Arrow presses and swipes both end in a page turn, so the dots and arrows are updated from
    // this one place.
    pageView->addEventListener([this](Ref*, PageView::EventType type) {
        if (type == PageView::EventType::Turning) checkEnableButtons();
    });
    // The page view fills the whole visible area, so the dots, arrows and the two corner menus
    // need the higher z-orders of their tags to lie over it.
    addChild(pageView, kTagPageView, kTagPageView);

    const Size cellPicture = PictureHelper::pictureNamed(
                                 CommonFunction::formatWithInt("main_select_stage_%d.png", level))
                                 ->getContentSize();
    const float w = cellPicture.width * k;
    const float h = cellPicture.height * k;
    const float columnGap = 10 * k;
    const float rowGap = 22 * k;
    const float adHeight = GameViewHelper::getAdHeight();

    // Rounds up: (60 + 24) / 25 gives 3 pages, the last one holding the remaining 10 stages.
    pageCount = (kStageCount + kStagesPerPage - 1) / kStagesPerPage;
    int stage = 1;
    for (int p = 0; p < pageCount; ++p) {
        Layout* page = Layout::create();
        page->setContentSize(visible);
        // Centre of the first column; the third column then falls on the middle of the page. Slots
        // fill row by row: stage 33 is slot 7 of the second page, so it goes to column 7 % 5 = 2,
        // the middle, and row 7 / 5 = 1, one step below the top row.
        const float left = page->getContentSize().width / 2 - 2 * (w + columnGap);
        const float top = titleBox.getMinY() - h;
        for (int slot = 0; slot < kStagesPerPage && stage <= kStageCount; ++slot, ++stage) {
            addStageButton(page, stage,
                           Vec2(left + (slot % kColumns) * (w + columnGap), top - (slot / kColumns) * (h + rowGap)));
        }
        pageView->addPage(page);

        Sprite* dot = PictureHelper::pictureNamed("main_select_page_off.png");
        dot->setScale(k);
        addChild(dot, kTagPageDot, kTagPageDot);
        // The divisor 4 (not 2) leaves the row of three dots a quarter step right of the middle, as designed.
        const float d = dot->getBoundingBox().size.width;
        dot->setPosition(visible.width / 2 - (d + 20) * pageCount / 4 + (d + 20) * p, adHeight + 0.6f * h);
        // The dots share one tag, so this list is how a page finds its dot: index p belongs to
        // page p. The dots are children of the scene, and the list only points to them.
        pageDots.push_back(dot);
    }

    pageOnDot = PictureHelper::pictureNamed("main_select_page_on.png");
    pageOnDot->setScale(k);
    pageOnDot->setPosition(pageDots.front()->getPosition());
    addChild(pageOnDot, kTagPageOnDot, kTagPageOnDot);

    // The picture names are the other way round: the arrow on the left shows "right".
    previousButton = MenuItemSpriteFrame::create("main_select_btn_right.png", "main_select_btn_right.png",
                                                 "main_select_btn_right.png", this,
                                                 &SelectStageScene::previousPageTouched);
    nextButton = MenuItemSpriteFrame::create("main_select_btn_left.png", "main_select_btn_left.png",
                                             "main_select_btn_left.png", this, &SelectStageScene::nextPageTouched);
    previousButton->setScale(k);
    nextButton->setScale(k);
    Menu* arrows = Menu::create(previousButton, nextButton);
    arrows->setPosition(visible.width / 2, pageOnDot->getPositionY());
    // The padding grows with the number of pages so that the arrows stand outside the row of dots:
    // a highlighted dot 20 wide gives (20 + 60) * 3 = 240 between them.
    arrows->alignItemsHorizontallyWithPadding((pageOnDot->getBoundingBox().size.width + 60) * pageCount);
    addChild(arrows, kTagArrowMenu, kTagArrowMenu);
    previousButton->setVisible(false);

    // The page is moved only after the dots and arrows exist, because a page turn runs
    // `checkEnableButtons`, which uses them all.
    pageView->scrollToPage(0);
    // The request holds for one visit: it is cleared as soon as it is read. Stages count from 1
    // and pages from 0, so stage 25 gives 24 / 25 = page 0 and stage 26 gives 25 / 25 = page 1.
    if (manager->getShouldMoveToCurrentPage()) {
        manager->setShouldMoveToCurrentPage(false);
        pageView->scrollToPage((manager->getCurrentStage() - 1) / kStagesPerPage);
    }
    return true;
}

// Places one button in one of three states. A cleared stage gets the clear mark and is never
// locked, whatever the unlock count says. An uncleared one may get the coin, and is then locked or
// open, so a locked stage 40 still shows its coin. The children are placed in the picture's
// unscaled size, since the button's scale applies to them too.
void SelectStageScene::addStageButton(Node* page, int stage, const Vec2& position)
{
    GameManager* manager = GameManager::getInstance();
    const float k = manager->getPortraitDeviceScale();
    const int level = manager->getCurrentLevel();

    const std::string picture = CommonFunction::formatWithInt("main_select_stage_%d.png", level);
    Button* button = Button::create(picture, picture, "main_select_stage_lock.png");
    button->setScale(k);
    button->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { buttonTouched(sender, type); });
    const Size size = button->getContentSize();

    Label* number = Label::createWithTTF(CommonFunction::formatWithInt("%d", stage), kFont, 19, Size::ZERO,
                                         TextHAlignment::Left, TextVAlignment::Top);
    number->setPosition(size.width / 2, size.height - 0.75f * number->getContentSize().height);
    button->addChild(number);

    if (manager->isClearStage(stage, level)) {
        Sprite* clear = PictureHelper::pictureNamed(
            CommonFunction::formatWithInt("main_select_stage_clear_%d.png", level));
        clear->setPosition(size.width / 2, size.height / 2);
        button->addChild(clear, kTagClearMark, kTagClearMark);
    } else {
        if (stage % kCoinStageStep == 0) {
            Sprite* coin = PictureHelper::pictureNamed("main_select_stage_coin.png");
            coin->setPosition(0.9f * size.width, 0.9f * size.height);
            button->addChild(coin);
        }
        // The unlock count is the highest open stage: at 18, stage 18 can be pressed and stage 19
        // is locked. A locked button takes no touches and shows the third picture given to
        // `create`, with its number hidden.
        if (manager->getUnlockedStageByLevel(level) < stage) {
            button->setEnabled(false);
            button->setBright(false);
            number->setVisible(false);
        }
    }
    button->setPosition(position);
    button->setTag(stage);
    page->addChild(button);
}

void SelectStageScene::backTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    Director::getInstance()->replaceScene(SelectLevelScene::create());
}

void SelectStageScene::shopTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    // The shop opens over this scene instead of replacing it, so the page shown and the buttons
    // stay as they are beneath it.
    ShopScene::openOverlay(this, GameSceneCodeStageSelect, kTagOverlay);
}

void SelectStageScene::buttonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = static_cast<Button*>(sender);
    Node* mark = button->getChildByTag(kTagClearMark);
    // The clear mark lies over the button picture, so it has to be tinted along with it; on an
    // uncleared stage there is no mark and `mark` is null.
    auto tint = [&](const Color3B& color) {
        if (Sprite* pressed = button->getPressedPicture()) pressed->setColor(color);
        if (mark) mark->setColor(color);
    };
    switch (type) {
    case Widget::TouchEventType::Began:
        tint(Color3B::GRAY);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Cancelled:
        tint(Color3B::WHITE);
        break;
    case Widget::TouchEventType::Ended:
        tint(Color3B::WHITE);
        CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
        // `playTouched` hands the play scene only a game mode, so the chosen stage is left in
        // GameManager, before the overlay that leads there is made.
        GameManager::getInstance()->setCurrentStage(button->getTag());
        checkThenAddLoadingLayer();
        break;
    }
}

void SelectStageScene::checkThenAddLoadingLayer()
{
    // The callback holds a bare pointer to this scene; adding the overlay as the scene's child
    // keeps the two together. When no overlay could be made, the screen stays as it was.
    PauseLayer* loading = PauseLayer::create([this] { playTouched(nullptr); }, true);
    if (loading) addChild(loading, kTagOverlay, kTagOverlay);
}

void SelectStageScene::playTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

void SelectStageScene::previousPageTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    // The lower bound is kept by `checkEnableButtons`, which hides this arrow on page 0; the next
    // arrow is likewise hidden on the last page.
    pageView->scrollToPage(pageView->getCurrentPageIndex() - 1);
}

void SelectStageScene::nextPageTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    pageView->scrollToPage(pageView->getCurrentPageIndex() + 1);
}

void SelectStageScene::updateDot()
{
    const auto index = static_cast<std::size_t>(pageView->getCurrentPageIndex());
    // A negative index turns into a huge unsigned one and fails this test as well, so the
    // highlighted dot then stays where it is.
    if (index < pageDots.size()) pageOnDot->setPosition(pageDots[index]->getPosition());
}

void SelectStageScene::checkEnableButtons()
{
    const long index = pageView->getCurrentPageIndex();
    updateDot();
    // With 3 pages, page 0 shows only the next arrow, page 1 both, and page 2 only the previous
    // one.
    previousButton->setVisible(index != 0);
    nextButton->setVisible(index != pageCount - 1);
}
