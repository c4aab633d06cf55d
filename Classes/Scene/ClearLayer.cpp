/*
 * Builds the result screen shown after a stage, with its menus, logo, rewards, sharing and exits.
 * Creation runs in two phases: the constructor loads the sprite sheet, then the init step lays out
 * the children and decides on the spot whether a coin or a video offer is due. GameManager holds
 * the level, stage, coins and game-end count that the layout reads and the buttons change.
 * Listeners live between onEnter and onExit, apart from the video listener, which is added when
 * the offer is accepted. A reward runs from popup to video to completion event to coin popup.
 */
#include "Scene/ClearLayer.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Bridge/AnalyticsEvents.h"
#include "Bridge/AppCallOuts.h"
#include "Bridge/PlatformEvents.h"
#include "Game/Data/PuzzleRules.h"
#include "Scene/GameScene.h"
#include "Scene/PopupCreator.h"
#include "Scene/RewardedVideo.h"
#include "Scene/SelectStageScene.h"
#include "Scene/Sharing.h"
#include "Scene/ShopScene.h"
#include "Scene/TitleLayer.h"
#include "Utils/CommonFunction.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/VisibleRect.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 1;
constexpr int kTagScoreBlock = 5;
constexpr int kTagBestBlock = 8;
constexpr int kTagNewRecord = 12;
constexpr int kTagLogo = 13;
constexpr int kTagPlayer = 14;
constexpr int kTagNextStageMenu = 15;
constexpr int kTagRowMenu = 16;
constexpr int kTagShareItem = 17;
constexpr int kTagParticles = 19;
// The reward popups and the shop overlay.
constexpr int kTagPopup = 20;
// Equals the background's tag without a clash, since this one is looked up in the scene and that
// one in the layer.
constexpr int kTagInScene = 1;
// Inside the score and best-score blocks.
constexpr int kTagScoreTitle = 4;
constexpr int kTagScore = 6;
constexpr int kTagScoreUnit = 7;
constexpr int kTagBestTitle = 9;
constexpr int kTagBest = 10;
constexpr int kTagBestUnit = 11;

const char* const kSheet = "ending_gameimage.plist";
const char* const kSheetTexture = "ending_gameimage.png";
const char* const kScoreFont = "Basic.ttf";
const char* const kSharePicture = "tweet_img.png";
const char* const kScreenshot = "screenshot.png";

// Stages 20, 40 and so on qualify for the coin.
constexpr int kCoinStageStep = 20;
// The offer is due after this many game ends.
constexpr int kGameEndsBeforeOffer = 3;
constexpr float kOfferDelay = 0.5f;
constexpr float kReviewDelay = 0.1f;

// The same picture serves the normal and the pressed state, so a press changes nothing in the
// picture itself.
MenuItemSpriteFrame* button(const char* picture, ClearLayer* layer, void (ClearLayer::*handler)(Ref*))
{
    return MenuItemSpriteFrame::create(picture, picture, layer, handler);
}

// The anchor decides how a label sits on its position inside a block: with (0, 0.15) its left edge
// is on the point and 15% of its height hangs below it.
Label* blockLabel(const std::string& text, float size, const Vec2& anchor, TextHAlignment alignment)
{
    Label* label = Label::createWithTTF(text, kScoreFont, size, Size::ZERO, alignment, TextVAlignment::Bottom);
    label->setAnchorPoint(anchor);
    return label;
}

/// The block's height: the number with the title on top, or the unit when that is taller.
float blockHeight(const Label* number, const Label* title, const Label* unit)
{
    return std::max(number->getContentSize().height + title->getContentSize().height, unit->getContentSize().height);
}

/// Closes `popup` from inside one of its own callbacks: it stays alive until the frame ends, so that the popup's
/// button handler returns into a live object.
void closeFromItsCallback(PopupCreator* popup)
{
    // The extra reference must be taken before closePopup, which may drop the last other one;
    // autorelease hands it back later.
    popup->retain();
    popup->closePopup();
    popup->autorelease();
}

} // namespace

// A scene comes back even when the layer could not be made; it is then empty, so callers need not
// expect null on that account.
Scene* ClearLayer::sceneWithResult(GameMode mode, long long score)
{
    Scene* scene = Scene::create();
    if (ClearLayer* layer = createWithResult(mode, score)) scene->addChild(layer, kTagInScene, kTagInScene);
    return scene;
}

// The returned layer is autoreleased, so the caller must add it to a parent or retain it. When
// init fails, the delete runs the destructor, which also unloads the sheet that the constructor
// loaded.
ClearLayer* ClearLayer::createWithResult(GameMode mode, long long score)
{
    ClearLayer* layer = new ClearLayer();
    if (layer->initWithResult(mode, score)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Loading happens here and not in init because the layout looks up frames by name as it creates
// its sprites.
ClearLayer::ClearLayer()
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

ClearLayer::~ClearLayer()
{
    // A layer released after the director has ended finds the caches gone with it.
    if (!Director::hasInstance()) return;
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture);
}

bool ClearLayer::initWithResult(GameMode mode, long long score)
{
    if (!Node::init()) return false;
    _gameMode = mode;
    _scorePoint = score;
    // Kept for setBestScoreLabel and createResultImg; the layout itself measures in the visible
    // size.
    _winSize = Director::getInstance()->getWinSize();
    setContentSize(_winSize);
    initPortraitLayout();
    return true;
}

// Places the column from the bottom up: the row at half height, then the next-stage button, the
// logo and the player, each positioned from the box of the one before. Moving or resizing one
// therefore shifts what stands above it, and the order of the steps cannot be changed freely. The
// rewards come last because they disable or cover menus that must already exist.
void ClearLayer::initPortraitLayout()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    GameManager* manager = GameManager::getInstance();
    const float scale = manager->getPortraitDeviceScale();
    const int level = manager->getCurrentLevel();
    const int stage = manager->getCurrentStage();

    Sprite* background = PictureHelper::pictureNamed("main_back.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, kTagBackground, kTagBackground);

    MenuItemSpriteFrame* title = button("ending_btn_title.png", this, &ClearLayer::titleTouched);
    MenuItemSpriteFrame* select = button("ending_btn_stageselect.png", this, &ClearLayer::selectTouched);
    MenuItemSpriteFrame* share = button("ending_btn_twitter.png", this, &ClearLayer::twitterTouched);
    MenuItemSpriteFrame* shop = button("ending_btn_shop.png", this, &ClearLayer::shopTouched);
    // The scale has to be set before the row is aligned and before the bounding boxes are read,
    // since the spacing is worked out from scaled sizes.
    for (MenuItemSpriteFrame* item : {title, select, share, shop}) item->setScale(scale);
    Menu* row = Menu::create(title, select, share, shop);
    // Neighbours overlap by 10 scaled points.
    row->alignItemsHorizontallyWithPadding(-10 * scale);
    row->setPosition(visible.width / 2, visible.height * 0.5f);
    addChild(row, kTagRowMenu, kTagRowMenu);

    MenuItemSpriteFrame* next = button("ending_btn_nextstage.png", this, &ClearLayer::retryTouched);
    next->setScale(scale);
    Menu* nextMenu = Menu::create(next);
    // The scale counts twice here: the scaled height is scaled again.
    const float h = next->getBoundingBox().size.height / 2 * scale;
    // With scale 1 and a button 80 high, h is 40: the centre sits 60 above the row's top edge,
    // which leaves a gap of 20. With scale 2 the button is 160 high and h is 160, so the centre
    // sits 240 above and the gap grows to 160.
    nextMenu->setPosition(visible.width / 2,
                          row->getPositionY() + title->getBoundingBox().size.height / 2 + 1.5f * h);
    addChild(nextMenu, kTagNextStageMenu, kTagNextStageMenu);

    Sprite* logo = PictureHelper::pictureNamed("ending_logo_stageclear.png");
    logo->setScale(scale);
    logo->setPosition(visible.width / 2,
                      nextMenu->getPositionY() + 1.5f * h + logo->getBoundingBox().size.height / 2);
    addChild(logo, kTagLogo, kTagLogo);

    // After the last stage of the last level there is nothing to go on to. The menu is hidden and
    // not left out, because the logo is placed from it and the delayed offer below looks it up by
    // tag without a null check.
    if (level == PuzzleRules::LEVELS && stage == PuzzleRules::STAGES_PER_LEVEL) nextMenu->setVisible(false);

    int cleared = 0;
    for (int l = 1; l <= PuzzleRules::LEVELS; ++l) {
        for (int s = 1; s <= PuzzleRules::STAGES_PER_LEVEL; ++s) {
            // The stage comes first and the level second. Both are ints, so swapped arguments
            // would still compile.
            if (manager->isClearStage(s, l)) ++cleared;
        }
    }
    // With all stages of all levels cleared the logo changes its picture. This happens before the
    // player is placed, so the player stands on the box of the logo actually shown. If the frame
    // is not found, the stage-clear picture stays.
    if (cleared == PuzzleRules::LEVELS * PuzzleRules::STAGES_PER_LEVEL) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("ending_logo_gameclear.png")) {
            logo->setSpriteFrame(frame);
        }
    }

    Sprite* player = PictureHelper::pictureNamed("main_player.png");
    player->setScale(scale);
    player->setPosition(visible.width / 2,
                        logo->getBoundingBox().getMaxY() + player->getBoundingBox().size.height / 2 + h / 2);
    addChild(player, kTagPlayer, kTagPlayer);

    // The rewards: the first clear of every twentieth stage earns a coin, and the video offer follows every
    // fourth game end, after the coin popup when there is one.
    _giftFlag = manager->getGameEndTimes() > kGameEndsBeforeOffer;
    // Stage 40 on its first clear pays, since 40 % 20 is 0; stage 25 does not, nor does a repeat
    // of stage 40 without the first-time flag.
    if (stage % kCoinStageStep == 0 && manager->getIsClearStageFirstTime()) {
        // Clearing the flag at once keeps a later result screen from paying for the same clear
        // again.
        manager->setIsClearStageFirstTime(false);
        // The coin is booked before the popup appears; the popup only reports it, so closing it
        // changes no balance.
        manager->setTotalHintCoins(manager->getTotalHintCoins() + 1);
        // The callback may run when no offer is due: giftTouched checks _giftFlag itself and
        // returns.
        showEarnedCoin([this] { giftTouched(nullptr); });
    } else if (_giftFlag) {
        // The buttons rest while the offer is on its way.
        nextMenu->setEnabled(false);
        row->setEnabled(false);
        runAction(Sequence::create({DelayTime::create(kOfferDelay), CallFunc::create([this] {
                                        static_cast<Menu*>(getChildByTag(kTagNextStageMenu))->setEnabled(true);
                                        static_cast<Menu*>(getChildByTag(kTagRowMenu))->setEnabled(true);
                                        giftTouched(nullptr);
                                    })}));
    }
}

void ClearLayer::onEnter()
{
    Node::onEnter();
    if (Node* mark = getChildByTag(kTagNewRecord)) {
        // The comparison includes equality because the stored best may already be this very score:
        // 120 against a best of 120 counts as a record. The test for more than zero keeps a result
        // of 0 from matching a best of 0.
        mark->setVisible(_scorePoint > 0 && _scorePoint >= GameScene::getBestPoint(_gameMode, 1));
        // The review popup hangs on the mark, so a hidden or absent mark means no review request.
        if (mark->isVisible()) scheduleOnce(&ClearLayer::callReviewPopup, kReviewDelay);
    }
    // Registered on entry with this layer as target, which lets onExit drop it by target; the two
    // calls have to stay paired, or entering again would add a second listener.
    Sharing::listenForStoragePermission(this, [this](bool granted) { tweetWithPermission(granted); });
}

void ClearLayer::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    // Starts only when the scene transition is over, not in onEnter.
    SoundManager::getInstance()->playBackgroundMusic("BGM_Result.mp3", true);
}

void ClearLayer::onExit()
{
    _eventDispatcher->removeEventListenersForTarget(this);
    // That took the video listener too.
    _videoCompletedListener = nullptr;
    Node::onExit();
}

GameMode ClearLayer::getGameMode() const
{
    return _gameMode;
}

long long ClearLayer::getScorePoint() const
{
    return _scorePoint;
}

void ClearLayer::setScorePoint(long long score)
{
    _scorePoint = score;
}

const std::string& ClearLayer::getFilePath() const
{
    return _filePath;
}

void ClearLayer::setFilePath(std::string path)
{
    _filePath = std::move(path);
}

Label* ClearLayer::getScoreTitleLabel() const
{
    return _scoreTitleLabel;
}

Label* ClearLayer::getScoreLabel() const
{
    return _scoreLabel;
}

Label* ClearLayer::getScorePtLabel() const
{
    return _scorePtLabel;
}

Label* ClearLayer::getBestTitleLabel() const
{
    return _bestTitleLabel;
}

Label* ClearLayer::getBestLabel() const
{
    return _bestLabel;
}

Label* ClearLayer::getBestPtLabel() const
{
    return _bestPtLabel;
}

Node* ClearLayer::getNewRecord() const
{
    return _newRecord;
}

// --- Buttons -----------------------------------------------------------------------------------------------------

void ClearLayer::leaveWith(const char* event)
{
    // Shared by the three buttons that replace the scene. Shop and share do not come through here,
    // so the music keeps playing for them.
    SoundManager::getInstance()->stopBackgroundMusic();
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    reportFlurryWithEvent(event);
}

// Moves on to the next stage despite its name. The new stage is written to GameManager first,
// since the game scene is handed nothing but the mode. From the last stage of level 2 it goes to
// level 3, stage 1; on the last level the minimum keeps the level in range.
void ClearLayer::retryTouched(Ref*)
{
    GameManager* manager = GameManager::getInstance();
    const int stage = manager->getCurrentStage();
    if (stage + 1 <= PuzzleRules::STAGES_PER_LEVEL) {
        manager->setCurrentStage(stage + 1);
    } else {
        // The next level is not checked for its lock: the last stage of a level leads on.
        manager->setCurrentLevel(std::min(manager->getCurrentLevel() + 1, PuzzleRules::LEVELS));
        manager->setCurrentStage(1);
    }
    leaveWith(AnalyticsEvents::ResultRetryButton);
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

void ClearLayer::titleTouched(Ref* sender)
{
    // A disabled item takes no second tap while the scene is being replaced. The cast yields null
    // for a null sender or one that is no menu item, and the step is skipped.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    leaveWith(AnalyticsEvents::ResultTitleButton);
    Director::getInstance()->replaceScene(TitleLayer::scene());
}

void ClearLayer::selectTouched(Ref*)
{
    // Set before the selection scene is created, so the request is in place when that scene is
    // built.
    GameManager::getInstance()->setShouldMoveToCurrentPage(true);
    leaveWith(AnalyticsEvents::ResultOtherButton);
    Director::getInstance()->replaceScene(SelectStageScene::create());
}

void ClearLayer::shopTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
    // The music plays on under the shop.
    ShopScene::openOverlay(this, GameSceneCodeResult, kTagPopup);
}

void ClearLayer::twitterTouched(Ref*)
{
    CommonFunction::myEffectPlayWithFile("SE_Enter.mp3");
    reportFlurryWithEvent(AnalyticsEvents::ResultTwitter);
    // The button shares without the picture; the path in _filePath goes along only when the
    // permission listener reports a grant.
    tweetWithPermission(false);
}

// --- Sharing -----------------------------------------------------------------------------------------------------

void ClearLayer::tweetWithPermission(bool granted)
{
    tweet(granted ? _filePath : std::string());
}

void ClearLayer::tweet(const std::string& imagePath)
{
    GameManager* manager = GameManager::getInstance();
    // The fixed text takes about 90 bytes in UTF-8, at three bytes for a Japanese character, so
    // 512 leaves ample room for the two numbers. snprintf would cut a longer text and still
    // terminate it.
    char text[512];
    std::snprintf(text, sizeof text, "Level%d-%dをクリア！%s%s%s", manager->getCurrentLevel(),
                  manager->getCurrentStage(), "\nさくっと脳トレできる【Zupo】をやっています", "\n#Zupo", "\n");
    Sharing::share(text, imagePath);
}

// --- Score blocks, share picture, particles, review --------------------------------------------------------------

void ClearLayer::setScoreLabel(float y)
{
    // The number stands at the block's origin, the unit at its right end and the title centred
    // over both. With a number of 60 x 36, a unit of 20 x 30 and a title 22 high, the width is 80,
    // the title goes to (40, 36) and the block is max(36 + 22, 30) = 58 high.
    _scoreLabel = blockLabel(std::to_string(_scorePoint), 32, Vec2(0, 0.15f), TextHAlignment::Right);
    _scoreLabel->setPosition(0, 0);
    const Size score = _scoreLabel->getContentSize();
    _scorePtLabel = blockLabel("m", 28, Vec2(0, 0.7f), TextHAlignment::Left);
    _scorePtLabel->setPosition(score.width, score.height / 2);
    const float width = score.width + _scorePtLabel->getContentSize().width;
    _scoreTitleLabel = blockLabel("今回の結果", 18, Vec2(0.5f, 0.6f), TextHAlignment::Center);
    _scoreTitleLabel->setPosition(width / 2, score.height);

    // Alpha 0 makes the layer invisible: it serves as a sized container that moves its three
    // labels together.
    LayerColor* block = LayerColor::create(Color4B(0, 0, 0, 0), width,
                                           blockHeight(_scoreLabel, _scoreTitleLabel, _scorePtLabel));
    block->addChild(_scoreTitleLabel, kTagScoreTitle, kTagScoreTitle);
    block->addChild(_scoreLabel, kTagScore, kTagScore);
    block->addChild(_scorePtLabel, kTagScoreUnit, kTagScoreUnit);
    // Half the width is taken off to centre the block: around a centre of 160, a block 80 wide
    // starts at 120.
    block->setPosition(VisibleRect::center().x - width / 2, y);
    addChild(block, kTagScoreBlock, kTagScoreBlock);
}

void ClearLayer::setBestScoreLabel(float y)
{
    _bestLabel = blockLabel(std::to_string(GameScene::getBestPoint(_gameMode, 1)), 18, Vec2(0, 0.15f),
                            TextHAlignment::Right);
    _bestLabel->setPosition(0, 0);
    const Size best = _bestLabel->getContentSize();
    _bestPtLabel = blockLabel("m", 14, Vec2(0, 0.72f), TextHAlignment::Left);
    _bestPtLabel->setPosition(best.width, best.height / 2);
    const float numberWidth = best.width + _bestPtLabel->getContentSize().width;
    _bestTitleLabel = blockLabel("BEST", 14, Vec2(0.5f, 0.6f), TextHAlignment::Center);
    _bestTitleLabel->setPosition(numberWidth / 2, best.height);
    // The title can be wider than a short number: number and unit of 22 under a title of 34 give a
    // block of 34.
    const float width = std::max(numberWidth, _bestTitleLabel->getContentSize().width);

    LayerColor* block = LayerColor::create(Color4B(0, 0, 0, 0), width,
                                           blockHeight(_bestLabel, _bestTitleLabel, _bestPtLabel));
    block->addChild(_bestTitleLabel, kTagBestTitle, kTagBestTitle);
    block->addChild(_bestLabel, kTagBest, kTagBest);
    block->addChild(_bestPtLabel, kTagBestUnit, kTagBestUnit);
    // Aligned to the right with a margin of 10: in a window 320 wide, a block of 34 starts at 276.
    block->setPosition(_winSize.width - width - 10, y);
    addChild(block, kTagBestBlock, kTagBestBlock);
}

// Renders the share picture into the writable directory and returns its full path, or an empty
// string when the canvas cannot be made or the file cannot be saved. It leaves _filePath alone.
std::string ClearLayer::createResultImg()
{
    FileUtils* files = FileUtils::getInstance();
    TextureCache* textures = Director::getInstance()->getTextureCache();
    const std::string path = files->getWritablePath() + kSharePicture;
    // The file name is the same each time, so a texture cached under it would go on showing the
    // previous picture after the file is rewritten.
    textures->removeTextureForKey(path);

    const int width = static_cast<int>(_winSize.width);
    // Twice as wide as high, in whole pixels: a width of 375 gives a height of 187.
    RenderTexture* picture = RenderTexture::create(width, width / 2);
    if (!picture) return "";
    // The white ground is all that the picture shows when there is no screenshot to draw.
    picture->beginWithClear(1, 1, 1, 1);
    // The capture may have been written again since it was last loaded.
    const std::string screenshot = files->getWritablePath() + kScreenshot;
    textures->removeTextureForKey(screenshot);
    if (files->isFileExist(screenshot)) {
        if (Sprite* shot = Sprite::create(screenshot)) {
            // Centred and drawn unscaled, so whatever reaches beyond the half-height canvas is cut
            // off.
            shot->setPosition(picture->getSize().width / 2, picture->getSize().height / 2);
            picture->visit(shot);
        }
    }
    // Drawing must be ended before the canvas is saved.
    picture->end();
    return picture->saveToFile(kSharePicture) ? path : "";
}

// Puts the picture named by _filePath on the share item inside the next-stage menu, frames it and
// lets it grow into view. The path must therefore be set beforehand. Without that item, or when
// its images are not sprites, it returns and changes nothing.
void ClearLayer::createShareButton()
{
    auto* menu = dynamic_cast<Menu*>(getChildByTag(kTagNextStageMenu));
    auto* item = menu ? dynamic_cast<MenuItemSprite*>(menu->getChildByTag(kTagShareItem)) : nullptr;
    if (!item) return;
    auto* normal = dynamic_cast<Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<Sprite*>(item->getSelectedImage());
    if (!normal || !selected) return;

    normal->setTexture(_filePath);
    // Starts almost invisible and grows to 0.15 through the action below. The selected image is
    // not animated, so it gets the final scale right away.
    normal->setScale(0.01f);
    selected->setTexture(_filePath);
    selected->setScale(0.15f);

    const Rect edges = normal->getTextureRect();
    const Vec2 bottomLeft(edges.getMinX(), edges.getMinY());
    const Vec2 topLeft(edges.getMinX(), edges.getMaxY());
    const Vec2 bottomRight(edges.getMaxX(), edges.getMinY());
    const Vec2 topRight(edges.getMaxX(), edges.getMaxY());
    const std::pair<Vec2, Vec2> segments[] = {
        {bottomLeft, topLeft}, {bottomLeft, bottomRight}, {topLeft, topRight}, {bottomRight, topRight}};
    for (const auto& [picture, colour] : {std::pair<Sprite*, Color4F>{normal, Color4F(Color3B::WHITE, 1)},
                                          std::pair<Sprite*, Color4F>{selected, Color4F(Color3B::GRAY, 1)}}) {
        for (const auto& [from, to] : segments) {
            DrawNode* edge = DrawNode::create();
            // The edges are drawn in the picture's own coordinates and shrink with it: a value of
            // 10 shows as 1.5 at scale 0.15.
            edge->drawSegment(from, to, 10, colour);
            picture->addChild(edge);
        }
    }

    Sprite* mark = PictureHelper::pictureNamed("ending_btn_twitter.png");
    mark->setScale(0.4f);
    mark->setVisible(false);
    // The corner comes from the selected image because the normal one is still at scale 0.01 here;
    // its box would put the mark near the middle.
    const Rect selectedBox = selected->getBoundingBox();
    mark->setPosition(selectedBox.getMaxX(), selectedBox.getMaxY());
    item->addChild(mark);

    // The mark appears once the growth is over, 0.1 + 0.5 = 0.6 s after the start.
    normal->runAction(Sequence::create({DelayTime::create(0.1f), EaseBackOut::create(ScaleTo::create(0.5f, 0.15f)),
                                        CallFunc::create([mark] { mark->setVisible(true); })}));
}

void ClearLayer::particleEnding()
{
    ParticleSystem* particles = ParticleSystem::create("ending_particle.plist");
    if (!particles) return;
    // Emits from 150 above the top edge of the visible area, so the source itself is out of sight.
    particles->setPosition(VisibleRect::top() + Vec2(0, 150));
    addChild(particles, kTagParticles, kTagParticles);
}

void ClearLayer::callReviewPopup(float)
{
    showReviewPopup();
}

// --- Rewards -----------------------------------------------------------------------------------------------------

void ClearLayer::showPopup(PopupCreator* popup, float x, float y)
{
    if (!popup) return;
    popup->setScale(GameManager::getInstance()->getPortraitDeviceScale());
    popup->setPosition(x, y);
    addChild(popup, kTagPopup, kTagPopup);
}

// Each popup's callbacks close that popup, never "the first child tagged 20": the shop overlay has that tag as
// well, and closing it instead would leave the popup on the screen with its button spent, taking every touch.
void ClearLayer::showEarnedCoin(std::function<void()> afterClose)
{
    // The callback is written before the popup exists, so it captures a shared slot that the
    // assignment fills afterwards. A plain pointer captured by value would still be null when the
    // button is pressed.
    auto popup = std::make_shared<PopupCreator*>(nullptr);
    *popup = PopupCreator::createPopupInformEarnHintCoin(
        [popup, afterClose](Ref*) {
            // Runs before this popup closes, so a following offer is already on the layer when the
            // coin popup goes away.
            if (afterClose) afterClose();
            closeFromItsCallback(*popup);
        },
        1, true);
    const Size visible = Director::getInstance()->getVisibleSize();
    showPopup(*popup, visible.width / 2, visible.height / 2);
}

void ClearLayer::giftTouched(Ref*)
{
    // The flag was fixed at layout time, so resetting the counter below does not withdraw this
    // offer. A count of 4 passes the test of more than 3; a count of 3 does not.
    if (!_giftFlag) return;
    // Reset whether the player then accepts, declines or fails: the offer comes back after four more game ends.
    GameManager::getInstance()->setGameEndTimes(0);
    auto offer = std::make_shared<PopupCreator*>(nullptr);
    *offer = PopupCreator::createPopupWatchedVideo(
        [this, offer](Ref*) {
            // The listener is in place before the video is started, so a completion event that
            // comes at once is not missed. If the start fails, it is taken down again.
            _videoCompletedListener = EventListenerCustom::create(
                PlatformEvents::VideoCompleted, [this](EventCustom* event) { adBonusCallBack(event); });
            // Tied to this layer, so leaving the scene removes it together with the permission
            // listener.
            _eventDispatcher->addEventListenerWithSceneGraphPriority(_videoCompletedListener, this);
            closeFromItsCallback(*offer);
            if (showVideoAd()) {
                // Reached only when the video really started; after a failure the ads are left as
                // they are.
                hideAllAds();
                return;
            }
            stopVideoCompletedListener();
            RewardedVideo::showFailureMessage();
        },
        nullptr);
    const Size visible = Director::getInstance()->getVisibleSize();
    showPopup(*offer, visible.width * 0.5f, visible.height * 0.52f);
}

bool ClearLayer::showVideoAd()
{
    return RewardedVideo::start();
}

void ClearLayer::stopVideoCompletedListener()
{
    // Makes a call without an active listener harmless, for example after onExit has already
    // cleared the field.
    if (!_videoCompletedListener) return;
    // The dispatcher frees the listener; the field must not keep it.
    _eventDispatcher->removeEventListener(_videoCompletedListener);
    _videoCompletedListener = nullptr;
}

void ClearLayer::adBonusCallBack(EventCustom* event)
{
    // Removed first, so one accepted offer answers one completion event and cannot pay twice.
    stopVideoCompletedListener();
    // The music comes back whether or not the video was watched to its end, hence before the
    // check.
    SoundManager::getInstance()->resumeBackgroundMusic();
    const Value* watched = event->getValue();
    // An event without a value counts like a false one: no coin and no popup.
    if (!watched || !watched->asBool()) return;
    GameManager* manager = GameManager::getInstance();
    manager->setTotalHintCoins(manager->getTotalHintCoins() + 1);
    // No follow-up is passed, so closing this popup does not lead to another offer.
    showEarnedCoin(nullptr);
}
