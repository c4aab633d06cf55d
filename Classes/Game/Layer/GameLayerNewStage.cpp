/*
 * Plays a stage in which blocks slide along their own axis on a square grid until the player's
 * block gets low enough on the board. init builds the header, then the live blocks and their hint
 * twins, then the hidden hint overlay, and connects the touch input last. A touch picks a block
 * and fixes its free range, moves clamp the block to that range, and the release snaps it to a
 * cell and records the move for undo. The winning drag starts a timed clear that ends in the
 * scene's gameEnd. Hints are paid for with coins, and the purchase is stored per stage.
 */
#include "Game/Layer/GameLayerNewStage.h"

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "App/PrivateUserDefault.h"
#include "App/SoundManager.h"
#include "Game/Data/DataHelper.h"
#include "Game/Layer/InputLayer.h"
#include "Game/Sprite/BlockSprite.h"
#include "Game/Data/PuzzleRules.h"
#include "Scene/GameScene.h"
#include "Scene/ShopScene.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/VisibleRect.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagInputLayer = 1;
constexpr int kTagBackground = 2;
constexpr int kTagBoard = 3;
constexpr int kTagBoardFrame = 4;
constexpr int kTagTitle = 15;
constexpr int kTagStageLabel = 16;
// Both side menus carry this tag, so a lookup by tag cannot tell them apart; code that needs one
// of them uses _leftMenu or _rightMenu.
constexpr int kTagSideMenu = 17;
constexpr int kTagShopMenu = 18;
constexpr int kTagHintLayer = 200;
constexpr int kTagHintDim = 201;
constexpr int kTagHintBoard = 203;
constexpr int kTagHintPopup = 205;
constexpr int kTagHintStopper = 206;
constexpr int kTagShop = 208;
constexpr int kTagClearTimer = 999;
// There is no such child; the accessor answers null.
constexpr int kTagPauseMenu = 14;
// The live blocks have no tag; they lie above the board frame.
constexpr int kZBlock = 9;
// This z-order applies inside the hint board, whose children the hint blocks are; it does not
// compete with the tags of the hint layer.
constexpr int kZHintBlock = 204;

const char* const kFont = "logotypejp_mp_m_1.1.ttf";

// The clear: the car drives off in 0.65 s, and the game ends when the 1.0 s timer's elastic settles.
constexpr float kClearTime = 1.0f;
constexpr float kClearPeriod = 0.7f;
constexpr float kDriveOffTime = 0.65f;
constexpr float kClearTimerScale = 10;

void playSound(const char* file)
{
    SoundManager::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

// The pattern must take exactly one int. Text beyond 63 characters is cut off by snprintf rather
// than overrunning the buffer.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Uses one frame for both the normal and the selected state, so a button shows a press only where
// its caller also sets a selected colour.
MenuItemSpriteFrame* button(const char* frameName, const MenuCallback& callback)
{
    return MenuItemSpriteFrame::create(frameName, frameName, callback);
}

} // namespace

// Returns an autoreleased layer, or null when init fails, in which case the half-made object is
// deleted here.
GameLayerNewStage* GameLayerNewStage::create()
{
    GameLayerNewStage* layer = new GameLayerNewStage();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameLayerNewStage::init()
{
    if (!Node::init()) return false;
    // The window size must be known before the helpers below run, because they place their nodes
    // from _winSize.
    _winSize = Director::getInstance()->getWinSize();
    _isTouching = false;
    _isCleared = false;
    _isHintUsed = false;

    _board = Node::create();
    _board->setContentSize(_winSize);
    // With the anchor in the middle, the device scale set below shrinks or grows the board around
    // the window's centre instead of its corner.
    _board->setAnchorPoint(Vec2(0.5f, 0.5f));
    _board->setPosition(_winSize.width / 2, _winSize.height / 2);
    addChild(_board, kTagBoard, kTagBoard);
    _board->setScale(GameManager::getInstance()->getPortraitDeviceScale());
    setContentSize(_winSize);

    // The order matters: initHintBoard takes over the hint sprites and the first live block that
    // initBoard creates.
    initDisplay();
    initBoard();
    initHintBoard();

    // Input is attached last, so no touch can reach the layer before its blocks and menus exist.
    InputLayer* input = InputLayer::create();
    addChild(input, kTagInputLayer, kTagInputLayer);
    input->setTouchEnabled(true);
    input->setTouchDelegate(this);
    return true;
}

void GameLayerNewStage::initDisplay()
{
    const float width = _winSize.width;
    const float height = _winSize.height;
    const Size visible = Director::getInstance()->getVisibleSize();
    GameManager* manager = GameManager::getInstance();
    const int level = manager->getCurrentLevel();

    Sprite* frame = PictureHelper::pictureNamed("main_back_frame.png");
    frame->setPosition(width / 2, height / 2);
    _board->addChild(frame, kTagBoardFrame, kTagBoardFrame);

    Sprite* background = PictureHelper::pictureNamed("main_back.png");
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background, kTagBackground, kTagBackground);

    Sprite* title = PictureHelper::pictureNamed(format("main_title_%d.png", level));
    title->setPosition(visible.width / 2, visible.height - title->getContentSize().height / 2);
    addChild(title, kTagTitle, kTagTitle);
    // The stage label and both side menus are lined up on the middle of the title picture, so a
    // title of another height moves them all.
    const float titleMiddle = title->getPositionY();

    Label* stageLabel = Label::createWithTTF(format("STAGE %d", manager->getCurrentStage()), kFont, 17);
    stageLabel->setTextColor(manager->getColorByLevel(level));
    stageLabel->setPosition(visible.width / 2, titleMiddle - 0.85f * stageLabel->getContentSize().height);
    addChild(stageLabel, kTagStageLabel, kTagStageLabel);

    MenuItemSpriteFrame* retry = button("main_btn_retry.png", [this](Ref*) { btnRestartTouched(); });
    // Without a GameScene as parent the button does nothing.
    MenuItemSpriteFrame* pause = button("main_btn_pause.png", [this](Ref*) {
        if (GameScene* scene = getGameScene()) scene->pauseGame(false);
    });
    MenuItemSpriteFrame* undo = button("main_btn_back.png", [this](Ref* sender) { undoTouched(sender); });
    MenuItemSpriteFrame* hint = button("main_btn_help.png", [this](Ref*) { showDialogVideo(); });

    _coinLabel = Label::createWithTTF("", kFont, 14);
    // The label must be a child of the hint button before showCoinCount runs, since that reads the
    // parent's width.
    hint->addChild(_coinLabel);
    showCoinCount(manager->getTotalHintCoins());

    const float padding = 0.35f * retry->getContentSize().height;
    _leftMenu = Menu::create(retry, undo);
    _leftMenu->alignItemsVerticallyWithPadding(padding);
    _leftMenu->setPosition(0.125f * visible.width, titleMiddle);
    addChild(_leftMenu, kTagSideMenu, kTagSideMenu);

    _rightMenu = Menu::create(pause, hint);
    _rightMenu->alignItemsVerticallyWithPadding(padding);
    _rightMenu->setPosition(0.875f * visible.width, _leftMenu->getPositionY());
    addChild(_rightMenu, kTagSideMenu, kTagSideMenu);

    MenuItemSpriteFrame* shop = button("main_btn_shop_2.png", [this](Ref* sender) { shopTouched(sender); });
    _shopMenu = Menu::create(shop);
    // The shop button stands directly on top of the height kept for the ad: its centre is half its
    // own height above that edge.
    _shopMenu->setPosition(_rightMenu->getPositionX(),
                           GameViewHelper::getAdHeight() + 0.5f * shop->getContentSize().height);
    addChild(_shopMenu, kTagShopMenu, kTagShopMenu);
}

// Sets the count and fits it into the hint button. Called while the header is built, after a
// purchase, and from update when the total has changed.
void GameLayerNewStage::showCoinCount(int coins)
{
    _coinLabel->setString(format("%d", coins));
    // The count keeps the width of three digits however many coins there are.
    const float threeDigits = Label::createWithTTF("999", kFont, 14)->getContentSize().width;
    const float countWidth = _coinLabel->getContentSize().width;
    // Long counts shrink and short ones are never enlarged: if three digits are 24 wide, a count
    // 32 wide is scaled by 0.75 and one 16 wide stays at 1. An empty width skips the division.
    _coinLabel->setScale(countWidth > 0 ? std::min(1.0f, threeDigits / countWidth) : 1.0f);
    const Size countSize = _coinLabel->getBoundingBox().size;
    const float buttonWidth = _coinLabel->getParent()->getContentSize().width;
    // Adding half the scaled width keeps the left edge at 0.69 of the button's width, whatever the
    // number of digits.
    _coinLabel->setPosition(0.69f * buttonWidth + countSize.width / 2, 0.8f * countSize.height);
}

// Makes two sprites from each model: one goes on the board and is played, the other waits in
// _hintBlocks until initHintBoard places it.
void GameLayerNewStage::initBoard()
{
    const std::vector<BlockModel> models = DataHelper::getInstance()->getBlockModelOfCurrStage();
    for (std::size_t i = 0; i < models.size(); ++i) {
        BlockSprite* live = BlockSprite::createWithModel(models[i]);
        BlockSprite* hint = BlockSprite::createWithModel(models[i]);
        // Undo records and hint moves name blocks by their place in the stage, so the others keep theirs.
        if (!live || !hint) {
            log("GameLayerNewStage: block %zu of the stage has no picture and is left out", i);
            continue;
        }
        // The id is the index in the model list, not in _boardBlocks; the two differ after a block
        // has been left out, so look blocks up by id.
        live->setId(static_cast<int>(i));
        hint->setId(static_cast<int>(i));
        _board->addChild(live, kZBlock);
        _boardBlocks.pushBack(live);
        _hintBlocks.pushBack(hint);
    }
}

void GameLayerNewStage::gameStart()
{
    scheduleUpdate();
}

// Keeps the coin count current, for example after coins were added in the shop. While the shop
// overlay is open nothing is refreshed; the first frame after it closes catches up.
void GameLayerNewStage::update(float)
{
    if (getChildByTag(kTagShop)) return;
    const int coins = GameManager::getInstance()->getTotalHintCoins();
    // The text is compared first because showCoinCount builds a measuring label on each call,
    // which would be wasteful every frame.
    if (_coinLabel->getString() != format("%d", coins)) showCoinCount(coins);
}

// Runs as the last step of the clear timer's sequence. The frame update stops before the scene is
// told, so the count is no longer refreshed.
void GameLayerNewStage::gameEnd()
{
    unscheduleUpdate();
    if (GameScene* scene = getGameScene()) scene->gameEnd(false);
}

// Null when the layer has no parent or the parent is of another type; callers test for it.
GameScene* GameLayerNewStage::getGameScene() const
{
    return dynamic_cast<GameScene*>(getParent());
}

// Undoes the board's position and scale, so that touches can be compared with block positions.
// With a board scale of 0.8, a touch 80 to the right of the centre becomes 100 to the right on the
// board.
Vec2 GameLayerNewStage::toBoard(const Vec2& point) const
{
    return _board->getParentToNodeTransform().apply(point);
}

// Selects the first block, in stage order, whose bounding box holds the touch. A touch that hits
// none leaves the state as it is.
void GameLayerNewStage::touchBegan(Vec2 point)
{
    const Vec2 boardPoint = toBoard(point);
    auto touched = std::find_if(_boardBlocks.begin(), _boardBlocks.end(), [&](BlockSprite* block) {
        return block->getBoundingBox().containsPoint(boardPoint);
    });
    if (touched == _boardBlocks.end()) return;

    _isTouching = true;
    // Stays false until the range has been worked out, so a range left from the previous drag is
    // not used.
    _canMove = false;
    _selectedBlock = *touched;
    // The grey tint marks a block as held; fixed blocks are not tinted because they do not slide.
    if (_selectedBlock->getBlockType() != BlockTypeFixed) _selectedBlock->setColor(Color3B::GRAY);
    _touchPosition = boardPoint;
    findRangeMove();
    // A block past an edge can get a range the wrong way round; it does not move at all.
    _canMove = _rangeMin < _rangeMax;
}

// Finds the lowest and highest cell the selected block's first cell may take, scanning outward
// from both ends along its axis. For a block of length 2 at cell 1 with cell 4 taken, the left
// scan reaches the edge and gives 0, and the right scan stops at 4 and gives 4 - 2 = 2. A fixed
// block gets a vertical range too, but touchMoved ignores it.
void GameLayerNewStage::findRangeMove()
{
    _rangeMax = 0;
    _rangeMin = 0;
    const bool horizontal = _selectedBlock->getBlockType() == BlockTypeHorizontal;
    const int start = horizontal ? _selectedBlock->getCurrentX() : _selectedBlock->getCurrentY();
    // The cell coordinate across the axis, which stays the same during the whole scan.
    const int line = horizontal ? _selectedBlock->getCurrentY() : _selectedBlock->getCurrentX();
    const int length = _selectedBlock->getLength();
    auto blocked = [&](int k) { return horizontal ? checkBlockExistIn(k, line) : checkBlockExistIn(line, k); };

    // Both scans end at the board's edges whatever the start, so a block standing off the board cannot make
    // them run on.
    for (int k = start - 1;; --k) {
        if (k <= -1) {
            _rangeMin = 0;
            break;
        }
        if (blocked(k)) {
            _rangeMin = k + 1;
            break;
        }
    }
    // Starts just past the block's own last cell, as the left scan starts just before its first:
    // checkBlockExistIn also asks the selected block, which would otherwise block itself.
    for (int k = start + length;; ++k) {
        // The scan looks one cell beyond the board before it stops. A hit there changes nothing,
        // since BOARD_SIDE - length is the result either way.
        if (k >= PuzzleRules::BOARD_SIDE + 1) {
            _rangeMax = PuzzleRules::BOARD_SIDE - length;
            break;
        }
        if (blocked(k)) {
            _rangeMax = k - length;
            break;
        }
    }
}

// Asks every live block, the selected one included, and reads their cells rather than their sprite
// positions in mid-drag.
bool GameLayerNewStage::checkBlockExistIn(int x, int y) const
{
    return std::any_of(_boardBlocks.begin(), _boardBlocks.end(),
                       [&](BlockSprite* block) { return block->checkBlockIn(x, y); });
}

// Moves the held block by the distance since the last touch point, along its axis only, and then
// tests for the win.
void GameLayerNewStage::touchMoved(Vec2 point)
{
    // _canMove also guarantees _rangeMin < _rangeMax, which std::clamp below depends on: its lower
    // bound must not exceed its upper one.
    if (!_canMove || _isCleared) return;
    const Vec2 boardPoint = toBoard(point);
    const Vec2 delta = boardPoint - _touchPosition;
    _touchPosition = boardPoint;
    // _canMove keeps its value after a release, when _selectedBlock is already null, so this test
    // must come before the block is used.
    if (!_isTouching) return;

    BlockSprite* block = _selectedBlock;
    const BoardGeometry& geometry = block->getBoardGeometry();
    switch (block->getBlockType()) {
    case BlockTypeHorizontal:
        // The clamp runs between column boundaries, which lie `sizeX` left of the placed corners.
        block->setPositionX(std::clamp(block->getPositionX() + delta.x, geometry.columnBoundary(_rangeMin),
                                       geometry.columnBoundary(_rangeMax)));
        break;
    case BlockTypeVertical: {
        // And between the placed corners of the two end rows.
        const int column = block->getCurrentX();
        // Rows count downward while y grows upward, so the highest row gives the lower bound of
        // the clamp.
        block->setPositionY(std::clamp(block->getPositionY() + delta.y, geometry.cellCorner(column, _rangeMax).y,
                                       geometry.cellCorner(column, _rangeMin).y));
        break;
    }
    default:
        break;
    }
    // The win is tested on every move, so the clear can start while the finger is still down.
    if (checkGameWin()) animationPlayer();
}

// Once the clear has begun the release is ignored, so the winning car is not snapped back to a
// cell while it drives off, and the winning drag leaves no undo record.
void GameLayerNewStage::touchEnded(Vec2)
{
    if (!_isTouching || _isCleared) return;
    // The snap comes first, because the check and the undo record below use the state it leaves.
    _selectedBlock->setFixedPosition();
    _selectedBlock->setColor(Color3B::WHITE);
    if (_selectedBlock->checkBlockHasMove()) {
        setStepMove();
        playSound("SE_Move.mp3");
    }
    _selectedBlock = nullptr;
    _isTouching = false;
}

// Must run while _selectedBlock is still set. The record holds the block's id and the cell
// undoTouched will put it back to.
void GameLayerNewStage::setStepMove()
{
    _undoMoves.emplace_back(_selectedBlock->getId(), _selectedBlock->getLastX(), _selectedBlock->getLastY());
}

// Judged by the sprite's position on the board, not by its cell. With a window 960 high and a car
// 200 high, the car wins once its lower edge is below 480 - 250 = 230.
bool GameLayerNewStage::checkGameWin() const
{
    if (!_selectedBlock || _selectedBlock->getBlockKind() != BlockKindPlayer) return false;
    const Rect box = _selectedBlock->getBoundingBox();
    return box.getMinY() < _winSize.height / 2 - 1.25f * box.size.height;
}

// Starts the clear once: it locks the menus, starts the timer that ends the game, switches the
// sound and sends the player's block off downward.
void GameLayerNewStage::animationPlayer()
{
    if (_isCleared) return;
    _isCleared = true;
    setMenusEnabled(false);

    // This hidden sprite is never seen; it only carries the timed sequence, so the end of the game
    // does not depend on the car's own action.
    Sprite* timer = PictureHelper::pictureNamed("main_player.png");
    timer->setVisible(false);
    timer->setPosition(VisibleRect::center());
    timer->setScale(kClearTimerScale);
    addChild(timer, kTagClearTimer, kTagClearTimer);
    timer->runAction(Sequence::create({EaseElasticOut::create(ScaleTo::create(kClearTime, 1.0f), kClearPeriod),
                                       CallFunc::create(this, &GameLayerNewStage::gameEnd)}));

    SoundManager::getInstance()->stopBackgroundMusic();
    playSound("SE_Clear.mp3");

    auto car = std::find_if(_boardBlocks.begin(), _boardBlocks.end(),
                            [](BlockSprite* block) { return block->getBlockKind() == BlockKindPlayer; });
    // The timer is already running here, so the game would end even without a car to drive off.
    if (car == _boardBlocks.end()) return;
    _selectedBlock = *car;
    _selectedBlock->stopAllActions();
    const float visibleHeight = Director::getInstance()->getVisibleSize().height;
    // At 0.65 s the drive is over before the 1.0 s timer calls gameEnd.
    _selectedBlock->runAction(MoveBy::create(kDriveOffTime, Vec2(0, -visibleHeight)));
}

void GameLayerNewStage::setMenusEnabled(bool enabled)
{
    _leftMenu->setEnabled(enabled);
    _rightMenu->setEnabled(enabled);
    _shopMenu->setEnabled(enabled);
}

// Builds a whole new scene, so block positions and undo records are dropped. A bought hint
// survives, since initHintBoard reads it back from the stored settings.
void GameLayerNewStage::btnRestartTouched()
{
    playSound("SE_Button.mp3");
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

// Takes back the newest recorded move. Repeated presses walk back one move at a time until the
// list is empty.
void GameLayerNewStage::undoTouched(Ref*)
{
    playSound("SE_Button.mp3");
    // A block put back now could land inside the range the dragged block was given at its touch.
    if (_isTouching || _undoMoves.empty()) return;
    // A copy, not a reference, and the record is removed only after its block has been found and
    // put back.
    const MoveModel move = _undoMoves.back();
    auto block = std::find_if(_boardBlocks.begin(), _boardBlocks.end(),
                              [&](BlockSprite* candidate) { return candidate->getId() == move.getBlockId(); });
    if (block == _boardBlocks.end()) return;
    (*block)->setLastPosition();
    (*block)->setCurrentX(move.getX());
    (*block)->setCurrentY(move.getY());
    (*block)->setPositionByCell();
    _undoMoves.pop_back();
}

void GameLayerNewStage::shopTouched(Ref*)
{
    playSound("SE_Button.mp3");
    openShop();
}

// The overlay is attached to this layer under the tag that update looks for, which is how the coin
// refresh pauses while it is open.
void GameLayerNewStage::openShop()
{
    ShopScene::openOverlay(this, GameSceneCodeResult, kTagShop);
}

void GameLayerNewStage::pauseTouched(Ref*)
{
    // The other sounds are paused before the effect starts, so the effect itself is not paused
    // with them.
    SoundManager::getInstance()->pauseAllSound();
    playSound("SE_Enter.mp3");
}

InputLayer* GameLayerNewStage::getInputLayer() const
{
    return dynamic_cast<InputLayer*>(getChildByTag(kTagInputLayer));
}

Menu* GameLayerNewStage::getPauseMenu() const
{
    return dynamic_cast<Menu*>(getChildByTag(kTagPauseMenu));
}

// Tells whether an obstacle could be added to the live board: every cell it would cover must be
// free. It changes nothing, and blocks of any other kind are refused.
bool GameLayerNewStage::checkAddBlock(BlockModel model) const
{
    if (model.getBlockKind() != BlockKindObstacle) return false;
    const int x = model.getX();
    const int y = model.getY();
    const int length = model.getLength();
    switch (model.getBlockType()) {
    case BlockTypeHorizontal:
    case BlockTypeVertical: {
        if (length != 2 && length != 3) return false;
        const bool horizontal = model.getBlockType() == BlockTypeHorizontal;
        // Tests the last cell the block covers. A block of length 3 starting at BOARD_SIDE - 2
        // would end at BOARD_SIDE and is refused; starting at BOARD_SIDE - 3 it just fits.
        if ((horizontal ? x : y) + length - 1 >= PuzzleRules::BOARD_SIDE) return false;
        for (int i = 0; i < length; ++i) {
            if (horizontal ? checkBlockExistIn(x + i, y) : checkBlockExistIn(x, y + i)) return false;
        }
        return true;
    }
    case BlockTypeFixed:
        return !checkBlockExistIn(x, y);
    }
    // Reached only for a type that none of the cases above names.
    return false;
}

// --- Paid hint ---------------------------------------------------------------------------------------------------

int GameLayerNewStage::hintStageIndex() const
{
    // One number for level and stage together, raised by 1. The purchase is read and written under
    // it, so changing the formula would detach hints already bought.
    GameManager* manager = GameManager::getInstance();
    return static_cast<int>(PuzzleRules::stageIndex(manager->getCurrentLevel(), manager->getCurrentStage()) + 1);
}

// Builds the whole overlay once and leaves it hidden; showHint and closeTouched merely switch its
// visibility. Needs the sprites made by initBoard.
void GameLayerNewStage::initHintBoard()
{
    const float width = _winSize.width;
    const float height = _winSize.height;
    _isHintUsed = PrivateUserDefault::getIsUsedHintForStage(hintStageIndex());

    _hintLayer = Layer::create();
    _hintLayer->setPosition(0, 0);
    addChild(_hintLayer, kTagHintLayer, kTagHintLayer);
    _hintLayer->setScale(GameManager::getInstance()->getPortraitDeviceScale());

    _hintBoard = Layer::create();
    _hintBoard->setPosition(0, 0);
    _hintBoard->setAnchorPoint(Vec2::ZERO);
    _hintLayer->addChild(_hintBoard, kTagHintBoard, kTagHintBoard);

    Sprite* hintFrame =
        PictureHelper::pictureNamed(LanguageManager::getInstance()->getStringThenFormat("hint_frame"));
    hintFrame->setPosition(width / 2, height / 2);
    const Size frameSize = hintFrame->getContentSize();
    // A white sheet behind the frame art, so that transparent parts of the picture show white and
    // not the live board.
    hintFrame->addChild(LayerColor::create(Color4B(255, 255, 255, 255), frameSize.width, frameSize.height), -1);
    // The dimming is split at this height: one layer covers everything above it, another the strip
    // below.
    const float frameBottom = hintFrame->getBoundingBox().getMinY();

    // Three window widths starting at -width reach from one width left of the window to one width
    // right of it, so the sides stay dark when the hint layer is scaled down.
    LayerColor* upperDim = LayerColor::create(Color4B(0, 0, 0, 190), 3 * width, 3 * height);
    upperDim->setPosition(-width, frameBottom);
    _hintLayer->addChild(upperDim, kTagHintDim, kTagHintDim);
    _hintLayer->addChild(hintFrame, kTagHintDim, kTagHintDim);
    for (BlockSprite* block : _hintBlocks) _hintBoard->addChild(block, kZHintBlock);

    // Every block of a stage carries its stage's hint index, so the first one names the sequence.
    if (!_boardBlocks.empty()) {
        const BlockModel first = _boardBlocks.front()->getBlockMod();
        _hintMoves = DataHelper::getInstance()->getHintByDataTypeAndIndex(first.getIsTileMap(), first.getHintIndex());
    }
    BlockSprite::arrangeByMoves(_hintBlocks, _hintMoves);

    // A full-window item without action keeps the touches from the live board while the hint shows.
    LayerColor* stopperPicture = LayerColor::create(Color4B(0, 0, 0, 0), width, height);
    Menu* stopper = Menu::create(MenuItemSprite::create(stopperPicture, nullptr));
    stopper->setPosition(width / 2, height / 2);
    _hintLayer->addChild(stopper, kTagHintStopper, kTagHintStopper);

    MenuItemSpriteFrame* close = button("hint_btn_close.png", [this](Ref* sender) { closeTouched(sender); });
    close->setSelectedColor(Color3B::GRAY);
    close->setAnchorPoint(Vec2(0.5f, 1.0f));
    // The anchor is at the top, so the button hangs down from this point: for a height of 40 and a
    // frame bottom at 100 it covers 120 to 160.
    close->setPosition(width / 2, frameBottom + 1.5f * close->getContentSize().height);
    Menu* closeMenu = Menu::create(close);
    closeMenu->setPosition(0, 0);
    closeMenu->setAnchorPoint(Vec2::ZERO);
    // The close button sits inside the touch stopper's own picture, so it lies above the stopper
    // and can still be pressed.
    stopperPicture->addChild(closeMenu);

    Sprite* boardFrame = PictureHelper::pictureNamed("main_back_frame.png");
    boardFrame->setPosition(width / 2, height / 2);
    _hintLayer->addChild(boardFrame, kTagHintDim, kTagHintDim);

    LayerColor* lowerDim = LayerColor::create(Color4B(0, 0, 0, 190), 3 * width, height);
    // Its top edge meets the bottom of the upper dim exactly; an overlap would show as a darker
    // band.
    lowerDim->setPosition(-width, frameBottom - height);
    _hintLayer->addChild(lowerDim, kTagHintDim, kTagHintDim);

    _hintLayer->setVisible(false);
}

// Asks whether to spend coins on the hint. A hint already paid for opens at once, with no question
// and no second charge.
void GameLayerNewStage::showDialogVideo()
{
    playSound("SE_Button.mp3");
    if (_isHintUsed) {
        showHint();
        return;
    }

    const float width = _winSize.width;
    const float height = _winSize.height;
    GameManager* manager = GameManager::getInstance();
    const int price = manager->getHintCoinsNeedByCurrentStageAndLevel();

    // The popup's full-window item dims the screen and keeps the touches from the layer below.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 200), width, height);
    Menu* popup = Menu::create(MenuItemSprite::create(dim, nullptr));
    popup->setPosition(width / 2, height / 2);
    popup->setAnchorPoint(Vec2::ZERO);
    // Both answers find the popup again by this tag: noTouched removes it directly, yesTouched
    // through showHint.
    addChild(popup, kTagHintPopup, kTagHintPopup);

    Sprite* picture =
        PictureHelper::pictureNamed(LanguageManager::getInstance()->getStringThenFormat("popup_use_hint"));
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(width / 2, height / 2);
    dim->addChild(picture);
    const Size pictureSize = picture->getContentSize();

    // The art leaves room for the number before "個" in Japanese and for the number alone in English.
    const bool japanese = LanguageManager::getInstance()->getCurrentLanguage() == LanguageType::Japanese;
    Label* priceLabel = Label::createWithTTF(format(japanese ? "%d個" : "%d", price), kFont, 18);
    priceLabel->setTextColor(Color4B(20, 120, 172, 255));
    priceLabel->setPosition((japanese ? 0.59f : 0.69f) * pictureSize.width, 0.76f * pictureSize.height);
    picture->addChild(priceLabel);
    // Scaled last and as a whole: the price and the answer buttons are placed in the picture's
    // unscaled coordinates and shrink or grow with it.
    picture->setScale(manager->getPortraitDeviceScale());

    MenuItemSpriteFrame* yes = MenuItemSpriteFrame::create("main_popup_btn_y.png", "main_popup_btn_y.png",
                                                           "main_popup_btn_y.png",
                                                           [this](Ref* sender) { yesTouched(sender); });
    yes->setSelectedColor(Color3B::GRAY);
    MenuItemSpriteFrame* no = button("main_popup_btn_n.png", [this](Ref* sender) { noTouched(sender); });
    no->setSelectedColor(Color3B::GRAY);
    Menu* answers = Menu::create(yes, no);
    answers->alignItemsHorizontallyWithPadding(25);
    answers->setPosition(pictureSize.width / 2, 35);
    answers->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->addChild(answers);
    // Fewer coins than the price never buy: the balance cannot go below zero.
    if (manager->getTotalHintCoins() < price) yes->setEnabled(false);
}

void GameLayerNewStage::yesTouched(Ref*)
{
    playSound("SE_Button.mp3");
    afterWatchVideo();
}

void GameLayerNewStage::noTouched(Ref*)
{
    playSound("SE_Button.mp3");
    removeChildByTag(kTagHintPopup);
}

// Completes the purchase: marks the hint as used in memory and in the stored settings, shows it,
// then takes the price. The balance is not tested here, so the coins must already cover the price;
// the popup sees to that by disabling its yes button.
void GameLayerNewStage::afterWatchVideo()
{
    _isHintUsed = true;
    PrivateUserDefault::setIsUsedHintForStage(hintStageIndex(), true);
    showHint();
    GameManager* manager = GameManager::getInstance();
    // With 10 coins and a price of 3, 7 are stored and shown. The price is read again, so it must
    // still belong to the same stage as in the popup.
    const int balance = manager->getTotalHintCoins() - manager->getHintCoinsNeedByCurrentStageAndLevel();
    manager->setTotalHintCoins(balance);
    showCoinCount(balance);
}

// Also called with no popup open, when the hint was bought earlier, hence the test. The header
// menus are switched off so that they do not act while the overlay is up.
void GameLayerNewStage::showHint()
{
    if (getChildByTag(kTagHintPopup)) removeChildByTag(kTagHintPopup);
    _hintLayer->setVisible(true);
    setMenusEnabled(false);
}

void GameLayerNewStage::closeTouched(Ref*)
{
    playSound("SE_Button.mp3");
    _hintLayer->setVisible(false);
    // Once the clear has begun under the overlay its buttons stay off.
    if (!_isCleared) setMenusEnabled(true);
}
