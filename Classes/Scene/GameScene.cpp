/*
 * Runs one stage from its first frame to the hand-over to the result screen. The init adds the
 * board and queues the start as an action; gameEnd records the clear at once, and 0.7 s later
 * gameClear reports and stores the score and replaces the scene. Two flags, _isGameStart and
 * _isGameOver, gate these steps. Undo, reset and hint go out as custom events instead of calls on
 * the board. A pause holds the whole director, so going back to play or leaving for the title has
 * to resume it.
 */
#include "Scene/GameScene.h"

#include "App/GameManager.h"
#include "App/PrivateUserDefault.h"
#include "App/SoundManager.h"
#include "Bridge/AppCallOuts.h"
#include "Game/Layer/GameLayer.h"
#include "Game/Layer/GameLayerNewStage.h"
#include "Game/Layer/InputLayer.h"
#include "Game/Layer/PauseLayer.h"
#include "Game/Data/PuzzleRules.h"
#include "Scene/ClearLayer.h"
#include "Scene/TitleLayer.h"
#include "Utils/CommonFunction.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

// Children by tag; each is added with its tag as its z-order.
constexpr int kTagGameLayer = 2;
// Used as z-order too, 303 draws the overlay above the board at 2.
constexpr int kTagPauseLayer = 303;
// The tile-map play layer keeps its input layer under this tag; the board layer does not.
constexpr int kTagTileMapInputLayer = 8;
// Neither is ever added; the accessors answer null.
constexpr int kTagScoreLabel = 11;
constexpr int kTagPauseMenu = 12;

constexpr float kFrameInterval = 1.0f / 60;
// The clear shows on the board for this long before the result screen takes over.
constexpr float kHandOverDelay = 0.7f;
constexpr int kLeaderboard = 1;
constexpr int kBestRanks = 3;

void playButtonSound()
{
    CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
}

} // namespace

GameScene* GameScene::sceneWithGameMode(GameMode mode)
{
    return createWithGameMode(mode);
}

GameScene* GameScene::createWithGameMode(GameMode mode)
{
    // The new scene starts with one reference, which autorelease gives to the pool, so a caller
    // must retain it or pass it to the director to keep it. A scene that failed its init never
    // reached the pool and is deleted directly.
    GameScene* scene = new GameScene();
    if (scene->initWithGameMode(mode)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool GameScene::initWithGameMode(GameMode mode)
{
    if (!Scene::init()) return false;
    _gameMode = mode;
    _score = 0;
    _isGameStart = false;
    _isGameOver = false;

    GameLayerNewStage* layer = GameLayerNewStage::create();
    if (layer) addChild(layer, kTagGameLayer, kTagGameLayer);
    // An action runs from the first frame the scene is on stage, so the game starts only once it shows.
    runAction(Sequence::create({CallFunc::create(this, &GameScene::gameTapStart)}));
    return true;
}

GameMode GameScene::getGameMode() const
{
    return _gameMode;
}

long long GameScene::getScore() const
{
    return _score;
}

void GameScene::setScore(long long score)
{
    _score = score;
}

bool GameScene::getIsGameStart() const
{
    return _isGameStart;
}

void GameScene::setIsGameStart(bool started)
{
    _isGameStart = started;
}

bool GameScene::getIsGameOver() const
{
    return _isGameOver;
}

void GameScene::setIsGameOver(bool over)
{
    _isGameOver = over;
}

void GameScene::onEnter()
{
    Scene::onEnter();
    SoundManager::getInstance()->playBackgroundMusic("BGM_InGame.mp3", true);
}

void GameScene::onExit()
{
    Scene::onExit();
    GameManager* manager = GameManager::getInstance();
    // The count goes up on leaving, so during the first visit it does not yet include that visit.
    manager->setGameEnterTimes(manager->getGameEnterTimes() + 1);
}

void GameScene::update(float dt)
{
    // Before the start and after the clear the base update is skipped, even if a scheduled tick
    // still arrives.
    if (_isGameOver || !_isGameStart) return;
    Scene::update(dt);
}

void GameScene::clockUpdate(float) {}

void GameScene::gameTapStart()
{
    gameStart();
}

void GameScene::gameStart()
{
    scheduleUpdate();
    schedule(&GameScene::clockUpdate, kFrameInterval);
    // The play layer at tag 2 is the board layer or the tile-map layer; either starts here.
    Node* layer = getChildByTag(kTagGameLayer);
    if (auto* boardLayer = dynamic_cast<GameLayerNewStage*>(layer)) boardLayer->gameStart();
    else if (auto* tileMapLayer = dynamic_cast<GameLayer*>(layer)) tileMapLayer->gameStart();
    _isGameStart = true;
    // gameEnd only ever sets this flag to true, so it has to be cleared here; otherwise a first
    // clear from an earlier game would still count for this one.
    GameManager::getInstance()->setIsClearStageFirstTime(false);
}

void GameScene::gameEnd(bool)
{
    GameManager* manager = GameManager::getInstance();
    int level = manager->getCurrentLevel();
    int stage = manager->getCurrentStage();
    // Must be asked before setClearStage below, which would make every clear look like a repeat.
    if (!manager->isClearStage(stage, level)) manager->setIsClearStageFirstTime(true);
    manager->setGameEndTimes(manager->getGameEndTimes() + 1);
    // Clearing stage 5 opens the stages up to 8, or up to the level's last stage if that comes
    // sooner. The max below keeps progress from shrinking: with 12 already open, replaying stage 5
    // leaves 12.
    int newOpen = std::min(stage + 3, PuzzleRules::STAGES_PER_LEVEL);
    int open = manager->getUnlockedStageByLevel(level);
    manager->setUnlockedStageByLevel(level, std::max(open, newOpen));
    manager->setClearStage(stage, level, true);
    // The one trace of a clear outside the store, for whoever watches a run of the program.
    log("GameScene: level %d, stage %d cleared", level, stage);

    // The hand-over is scheduled once; a further report, or one after titleTouched, stops here and
    // cannot open a second result screen.
    if (_isGameOver) return;
    _isGameOver = true;
    SoundManager::getInstance()->stopBackgroundMusic();
    runAction(Sequence::create({DelayTime::create(kHandOverDelay), CallFunc::create(this, &GameScene::gameClear)}));
}

// Reached through the delayed action from gameEnd. The score is reported whether or not it takes a
// place among the best three, and the scene is replaced last because this one is on its way out
// afterwards.
void GameScene::gameClear()
{
    SoundManager::getInstance()->stopAllSound();
    unschedule(&GameScene::clockUpdate);
    unscheduleUpdate();
    _isGameOver = true;
    rankingReportScore(_score, kLeaderboard);
    storeBestPoints();
    openResultScreen();
}

// Walks down from rank 1 to the first place the score beats, then moves the lower places down from
// the bottom up, so no value is overwritten before it is copied. With 90, 50, 20 stored, a score
// of 60 stops at rank 2: 50 moves to rank 3, 20 drops out, and 90, 60, 50 remain.
void GameScene::storeBestPoints()
{
    for (int rank = 1; rank <= kBestRanks; ++rank) {
        // A tie does not beat the stored value: 50 against 90, 50, 20 lands on rank 3. A score of
        // 0 never displaces a stored 0.
        if (getBestPoint(_gameMode, rank) >= _score) continue;
        for (int lower = kBestRanks; lower > rank; --lower) {
            setBestPoint(_gameMode, lower, getBestPoint(_gameMode, lower - 1));
        }
        setBestPoint(_gameMode, rank, _score);
        UserDefault::getInstance()->flush();
        return;
    }
}

void GameScene::openResultScreen()
{
    Director::getInstance()->replaceScene(ClearLayer::sceneWithResult(_gameMode, _score));
}

void GameScene::pauseGame(bool isLoading)
{
    playButtonSound();
    if (!getChildByTag(kTagPauseLayer)) {
        PauseLayer* overlay = PauseLayer::create(static_cast<PauseDelegate*>(this), isLoading);
        if (overlay) addChild(overlay, kTagPauseLayer, kTagPauseLayer);
    }
    // This also holds a pending hand-over: if the clear was already reported, the rest of the 0.7
    // s runs after the resume.
    Director::getInstance()->pause();
    SoundManager::getInstance()->pauseBackgroundMusic();
}

void GameScene::restartTouched()
{
    playButtonSound();
    Director::getInstance()->resume();
    SoundManager::getInstance()->resumeBackgroundMusic();
}

void GameScene::titleTouched()
{
    SoundManager::getInstance()->stopBackgroundMusic();
    playButtonSound();
    // Cancels a hand-over still waiting in its delay, which could otherwise put the result screen
    // in place of the title.
    stopAllActions();
    unscheduleUpdate();
    _isGameOver = true;
    // The pause belongs to the director, not to this scene, so without the resume the title screen
    // would come up frozen.
    Director::getInstance()->resume();
    openTitleScreen();
}

void GameScene::openTitleScreen()
{
    Director::getInstance()->replaceScene(TitleLayer::scene());
}

void GameScene::moreAppsTouched()
{
    playButtonSound();
    launchWebView("appinfo");
    reportFlurryWithEvent("P_HOUSEAD_APPS");
}

GameLayerNewStage* GameScene::getGameLayer() const
{
    return dynamic_cast<GameLayerNewStage*>(getChildByTag(kTagGameLayer));
}

long long GameScene::getBestPoint(GameMode mode, int rank)
{
    switch (mode) {
    case GameModeNormal:
        return PrivateUserDefault::getNormalBestScore(rank);
    case GameModePremium:
        return PrivateUserDefault::getPremiumBestScore(rank);
    }
    return 0;
}

void GameScene::setBestPoint(GameMode mode, int rank, long long value)
{
    switch (mode) {
    case GameModeNormal:
        PrivateUserDefault::setNormalBestScore(rank, value);
        break;
    case GameModePremium:
        PrivateUserDefault::setPremiumBestScore(rank, value);
        break;
    }
}

void GameScene::pauseTouched(Ref*)
{
    pauseGame(false);
}

// Like reset and hint, this only sends an event by name; sender and listener must use the same
// string, and with no listener the press just plays its sound.
void GameScene::undoTouched(Ref*)
{
    playButtonSound();
    _eventDispatcher->dispatchCustomEvent("event_undo_game");
}

void GameScene::resetTouched(Ref*)
{
    playButtonSound();
    _eventDispatcher->dispatchCustomEvent("event_restart_game");
}

void GameScene::hintTouched(Ref*)
{
    playButtonSound();
    _eventDispatcher->dispatchCustomEvent("event_hint_game");
}

void GameScene::addScore(long long delta)
{
    // Points that come before the start are dropped. Those that come during the 0.7 s after the
    // clear still count, as the start flag stays set.
    if (!_isGameStart) return;
    _score += delta;
    showScore();
}

void GameScene::updateScore(long long value)
{
    if (value <= _score) return;
    _score = value;
    showScore();
}

void GameScene::showScore()
{
    Label* label = getScoreLabel();
    if (!label) return;
    // The longest long long takes 20 characters with its sign, so with the "m" and the terminator
    // 22 of the 32 bytes are used. A score of 1250 shows as "1250m".
    char text[32];
    std::snprintf(text, sizeof text, "%lld%s", _score, "m");
    label->setString(text);
}

Label* GameScene::getScoreLabel() const
{
    return dynamic_cast<Label*>(getChildByTag(kTagScoreLabel));
}

Menu* GameScene::getPauseMenu() const
{
    return dynamic_cast<Menu*>(getChildByTag(kTagPauseMenu));
}

InputLayer* GameScene::getInputLayer() const
{
    Node* layer = getChildByTag(kTagGameLayer);
    return layer ? dynamic_cast<InputLayer*>(layer->getChildByTag(kTagTileMapInputLayer)) : nullptr;
}

void GameScene::nodeRemoveFromParent(Node* node)
{
    if (node) node->removeFromParentAndCleanup(true);
}

void GameScene::takeScreenCapture()
{
    Size size = Director::getInstance()->getWinSize();
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    Scene* running = Director::getInstance()->getRunningScene();
    if (!texture || !running) return;
    // What is drawn between begin and end goes into the texture instead of onto the screen, so the
    // visit has to stay between them and the save after them.
    texture->beginWithClear(0, 0, 0, 0);
    texture->visit(running);
    texture->end();
    texture->saveToFile("screenshot.png");
}
