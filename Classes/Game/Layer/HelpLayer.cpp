/*
 * Builds a modal overlay from a tappable backdrop and a row of page pictures, and changes page by
 * sliding the whole row sideways. The layer's setup fills the page list first and builds arrows
 * and dots from it only when there are at least two pages. Arrow and dot taps all end in one
 * method that checks the target index, moves the pages and keeps the highlighted dot in step.
 * Closing runs on a delayed action of the layer itself, so the fades play out before the callback
 * and the removal.
 */
#include "Game/Layer/HelpLayer.h"

#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/VisibleRect.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <algorithm>

using namespace engine;

namespace {

// The length of this list sets the page count, and with it whether navigation is built; the pages
// appear from left to right in this order.
const char* const kHelpPages[] = {"help_help.png"};

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackdrop = 1;
constexpr int kTagPage = 2; // the pages, and with several pages their arrows and dots

constexpr float kFadeDuration = 0.2f;
// Longer than the fade, so that the backdrop and page have vanished before the overlay is removed.
constexpr float kCloseDelay = 0.3f;

} // namespace

// The layer joins the autorelease pool only after a successful setup, so a failed one is deleted
// directly here.
HelpLayer* HelpLayer::create(const std::function<void()>& onClose)
{
    auto* layer = new HelpLayer();
    if (layer->init(onClose)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

HelpLayer::~HelpLayer() = default;

void HelpLayer::onEnter()
{
    ModalLayer::onEnter();
}

void HelpLayer::onExit()
{
    ModalLayer::onExit();
}

// The callback is stored only once the base setup has succeeded. It may be empty, which closing
// checks before calling it.
bool HelpLayer::init(const std::function<void()>& onClose)
{
    if (!init()) return false;
    _closeCallback = onClose;
    return true;
}

bool HelpLayer::init()
{
    if (!ModalLayer::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    const Vec2 centre = VisibleRect::center();
    const float width = Director::getInstance()->getVisibleSize().width;
    const Vec2 scale = GameViewHelper::getBGScaleRate();

    // The backdrop is a menu item rather than a plain sprite, so that a tap on it can close the
    // overlay.
    MenuItemSpriteFrame* backdrop = MenuItemSpriteFrame::create("help_back.png", "help_back.png",
                                                                [this](Ref* sender) { closeHelp(sender); });
    // The two axes are scaled separately, so the backdrop may be stretched out of proportion,
    // unlike the pages below.
    backdrop->setScaleX(scale.x);
    backdrop->setScaleY(scale.y);
    Menu* backdropMenu = Menu::create(backdrop);
    backdropMenu->setPosition(centre);
    addChild(backdropMenu, kTagBackdrop, kTagBackdrop);

    _helpPageIndex = 0;
    _pageMoveDuration = 0.5f;
    _showsArrows = true;
    _showsDots = true;
    _helpPageCount = static_cast<int>(std::size(kHelpPages));

    for (int i = 0; i < _helpPageCount; ++i) {
        Sprite* page = PictureHelper::pictureNamed(kHelpPages[i]);
        // Page i sits i visible widths right of the centre: with a width of 640, page 0 is centred
        // and page 1 waits 640 to the right, outside the view.
        page->setPosition(centre.x + i * width, centre.y);
        // The smaller factor is used on both axes, which keeps the picture's proportions.
        page->setScale(std::min(scale.x, scale.y));
        addChild(page, kTagPage, kTagPage);
        _helpPages.pushBack(page);
    }
    // Must follow the loop, because the navigation is laid out around the first page's bounding
    // box.
    if (_helpPageCount >= 2) buildNavigation();
    return true;
}

void HelpLayer::buildNavigation()
{
    const Vec2 centre = VisibleRect::center();
    const Rect firstPage = _helpPages.at(0)->getBoundingBox();
    if (_showsArrows) {
        MenuItemSpriteFrame* left = MenuItemSpriteFrame::create("help_btn_left.png", "help_btn_left.png",
                                                                [this](Ref* sender) { moveLeft(sender); });
        MenuItemSpriteFrame* right = MenuItemSpriteFrame::create("help_btn_right.png", "help_btn_right.png",
                                                                 [this](Ref* sender) { moveRight(sender); });
        left->setSelectedColor(Color3B::GRAY);
        right->setSelectedColor(Color3B::GRAY);
        Menu* arrows = Menu::create(left, right);
        // With a page 600 wide and arrows 80 wide, the padding is 520, so the arrow centres end up
        // 600 apart, one on each edge of the page.
        arrows->setPosition(centre);
        // The gap puts the arrows at the page's left and right edges.
        arrows->alignItemsHorizontallyWithPadding(firstPage.size.width - left->getContentSize().width);
        addChild(arrows, kTagPage, kTagPage);
    }
    if (_showsDots) {
        Vector<MenuItem*> dots;
        for (int i = 0; i < _helpPageCount; ++i) {
            MenuItemSpriteFrame* dot = MenuItemSpriteFrame::create("help_point.png", "help_point.png",
                                                                   [this](Ref* sender) { moveByNavigation(sender); });
            dot->setColor(Color3B::GRAY);
            dot->setSelectedColor(Color3B::GRAY);
            // The tag carries the page index that a tap on this dot hands to the page move.
            dot->setTag(i);
            dots.pushBack(dot);
        }
        _dotMenu = Menu::createWithArray(dots);
        _dotMenu->alignItemsHorizontallyWithPadding(0);
        // Half a dot's height below the page's bottom edge, so that the row's top touches the
        // page.
        _dotMenu->setPosition(firstPage.getMidX(), firstPage.getMinY() - dots.at(0)->getContentSize().height / 2);
        addChild(_dotMenu, kTagPage, kTagPage);
        _dotHighlight = PictureHelper::pictureNamed("help_point.png");
        // A dot's position is relative to its menu, while the highlight is a child of the layer,
        // so the menu's position is added. The dots must already be aligned and the menu placed.
        _dotHighlight->setPosition(_dotMenu->getPosition() + dots.at(0)->getPosition());
        addChild(_dotHighlight, kTagPage, kTagPage);
    }
}

void HelpLayer::moveLeft(Ref*)
{
    moveHelpTo(_helpPageIndex - 1);
}

void HelpLayer::moveRight(Ref*)
{
    moveHelpTo(_helpPageIndex + 1);
}

void HelpLayer::moveByNavigation(Ref* sender)
{
    if (auto* dot = dynamic_cast<Node*>(sender)) moveHelpTo(dot->getTag());
}

void HelpLayer::moveHelpTo(int index)
{
    if (index == _helpPageIndex || index < 0 || index >= _helpPageCount) return;
    const float width = Director::getInstance()->getVisibleSize().width;
    for (Sprite* page : _helpPages) {
        // Every page gets the same shift, which keeps their spacing. Going from page 0 to page 2
        // at a width of 640 gives (0 - 2) * 640 = -1280, a slide to the left. The index is updated
        // after the loop because the shift needs the old one.
        page->runAction(MoveBy::create(_pageMoveDuration, Vec2((_helpPageIndex - index) * width, 0)));
    }
    _helpPageIndex = index;
    if (_showsDots && _dotMenu && _dotHighlight) {
        // The dots were added in page order, so a dot's place among the children is its page
        // index.
        Node* dot = _dotMenu->getChildren().at(static_cast<std::size_t>(index));
        // Ends a slide still under way, so that two moves do not pull the highlight towards
        // different dots.
        _dotHighlight->stopAllActions();
        _dotHighlight->runAction(MoveTo::create(_pageMoveDuration, _dotMenu->getPosition() + dot->getPosition()));
    }
}

void HelpLayer::closeHelp(Ref* sender)
{
    // The removal comes last in the callback because it may destroy the layer, after which its
    // members must not be touched.
    runAction(Sequence::create({DelayTime::create(kCloseDelay), CallFunc::create([this] {
                                    if (_closeCallback) _closeCallback();
                                    removeFromParentAndCleanup(true);
                                })}));
    if (auto* button = dynamic_cast<MenuItem*>(sender)) {
        // Disabled, so that a second tap during the fade does not close twice.
        button->setEnabled(false);
        button->runAction(FadeOut::create(kFadeDuration));
    }
    if (Node* page = getChildByTag(kTagPage)) page->runAction(FadeOut::create(kFadeDuration));
}
