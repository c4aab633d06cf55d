/*
 * Serves the player's progress, hint coins and gift timing from one object for the whole process.
 * Some values are read from the key-value store once, on first use, and then answered from memory;
 * stage clears, unlock marks, bought hints and daily-reward values go to the store at each call.
 * Setters differ in reach: some change memory alone, some also write the store, and some flush it
 * too. The gift countdown belongs to the first kind until saveLocalData() writes it. The level and
 * stage held here also decide the hint price and the overall stage number.
 */
#include "App/GameManager.h"

#include "Game/Data/PuzzleRules.h"
#include "Utils/TimerHelper.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

GameManager* s_instance = nullptr;

// In seconds. It is both the fallback when the store has no gift time and the value
// resetTimeRemain() returns to.
constexpr float kDefaultTimeRemainShowReward = 300.0f;
// The frame that screens were laid out on: 640 x 1136 pixels.
constexpr float kDesignAspect = 1136.0f / 640.0f;

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

// The format must hold two %d, the stage first and the level second: stage 4 of level 2 gives
// "stage_4_level_2_clear". Changing a format cuts players off from what was saved under the old
// key.
std::string stageLevelKey(const char* format, int stage, int level)
{
    char key[64];
    std::snprintf(key, sizeof key, format, stage, level);
    return key;
}

std::string unlockedStageKey(int level)
{
    char key[64];
    std::snprintf(key, sizeof key, "stage_unlocked_level_%d", level);
    return key;
}

} // namespace

GameManager* GameManager::getInstance()
{
    if (!s_instance) {
        s_instance = new GameManager();
        // The constructor leaves the fields at their defaults, so the stored values have to be
        // loaded before the pointer is handed out.
        s_instance->initInstance();
    }
    return s_instance;
}

// Pointers taken earlier are invalid after this. Values held in memory alone, such as a gift time
// not yet passed through saveLocalData(), are lost. A second call does nothing, because deleting
// null has no effect.
void GameManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// The current stage and the first-clear flag are not loaded: they stay at 0 and false until a
// caller sets them.
void GameManager::initInstance()
{
    _currentLevel = store()->getIntegerForKey("key_current_level", 1);
    _totalHintCoins = store()->getIntegerForKey("key_total_hint_coins", 0);
    _timeRemainShowReward = store()->getFloatForKey("time_show_gift", kDefaultTimeRemainShowReward);
    _gameEndTimes = store()->getIntegerForKey("game_end_times", 0);
    // No key holds this count, so it starts again from 0 in a new process.
    _gameEnterTimes = 0;
    _shouldMoveToCurrentPage = false;
}

int GameManager::getCurrentLevel()
{
    return _currentLevel;
}

int GameManager::getCurrentStage()
{
    return _currentStage;
}

void GameManager::setCurrentStage(int stage)
{
    _currentStage = stage;
}

bool GameManager::getIsClearStageFirstTime()
{
    return _isClearStageFirstTime;
}

void GameManager::setIsClearStageFirstTime(bool first)
{
    _isClearStageFirstTime = first;
}

int GameManager::getTotalHintCoins()
{
    return _totalHintCoins;
}

int GameManager::getGameEndTimes()
{
    return _gameEndTimes;
}

int GameManager::getGameEnterTimes()
{
    return _gameEnterTimes;
}

void GameManager::setGameEnterTimes(int times)
{
    _gameEnterTimes = times;
}

bool GameManager::getShouldMoveToCurrentPage()
{
    return _shouldMoveToCurrentPage;
}

void GameManager::setShouldMoveToCurrentPage(bool move)
{
    _shouldMoveToCurrentPage = move;
}

float GameManager::getTimeRemainShowReward()
{
    return _timeRemainShowReward;
}

void GameManager::setTimeRemainShowReward(float seconds)
{
    _timeRemainShowReward = seconds;
}

void GameManager::setCurrentLevel(int level)
{
    _currentLevel = level;
    store()->setIntegerForKey("key_current_level", level);
}

void GameManager::setTotalHintCoins(int coins)
{
    _totalHintCoins = coins;
    store()->setIntegerForKey("key_total_hint_coins", coins);
    store()->flush();
}

void GameManager::setGameEndTimes(int times)
{
    _gameEndTimes = times;
    store()->setIntegerForKey("game_end_times", times);
    store()->flush();
}

bool GameManager::isClearStage(int stage, int level)
{
    return store()->getBoolForKey(stageLevelKey("stage_%d_level_%d_clear", stage, level), false);
}

void GameManager::setClearStage(int stage, int level, bool clear)
{
    store()->setBoolForKey(stageLevelKey("stage_%d_level_%d_clear", stage, level), clear);
    store()->flush();
}

// A level with no stored mark reads as 3, so its first three stages are open from the start.
int GameManager::getUnlockedStageByLevel(int level)
{
    return store()->getIntegerForKey(unlockedStageKey(level), 3);
}

// A caller that must not lock stages again has to compare with getUnlockedStageByLevel() first.
void GameManager::setUnlockedStageByLevel(int level, int stage)
{
    store()->setIntegerForKey(unlockedStageKey(level), stage);
    store()->flush();
}

double GameManager::getDateTimeReward()
{
    std::string text = store()->getStringForKey("date_reward", "");
    if (text.empty()) return 0.0;
    // Only the leading number counts; a text that does not start with one reads as 0.
    return std::strtod(text.c_str(), nullptr);
}

void GameManager::saveDateTimeGetReward(double seconds)
{
    char text[64];
    // "%.0f" rounds to a whole number and uses no exponent, so 1700000000.6 is stored as
    // "1700000001", which strtod() reads back in getDateTimeReward().
    std::snprintf(text, sizeof text, "%.0f", seconds);
    store()->setStringForKey("date_reward", text);
}

int GameManager::getCoinsRewardDaily()
{
    return store()->getIntegerForKey("coin_reward", 1);
}

void GameManager::setCoinsRewardDaily(int coins)
{
    store()->setIntegerForKey("coin_reward", coins);
    store()->flush();
}

bool GameManager::shouldShowTutorial()
{
    return store()->getBoolForKey("should_show_tutorial", true);
}

void GameManager::setShouldShowTutorial(bool show)
{
    store()->setBoolForKey("should_show_tutorial", show);
    store()->flush();
}

bool GameManager::isBuyHintForStage(int stage, int level)
{
    return store()->getBoolForKey(stageLevelKey("is_buy_hint_stage_%d_level_%d", stage, level), false);
}

void GameManager::setIsBuyHintForStage(int stage, int level, bool bought)
{
    store()->setBoolForKey(stageLevelKey("is_buy_hint_stage_%d_level_%d", stage, level), bought);
    store()->flush();
}

void GameManager::saveCurrentDateTime(double seconds)
{
    store()->setDoubleForKey("key_saved_time", seconds);
    store()->flush();
}

void GameManager::saveLocalData()
{
    store()->setFloatForKey("time_show_gift", _timeRemainShowReward);
    store()->flush();
}

void GameManager::resetTimeRemain()
{
    _timeRemainShowReward = kDefaultTimeRemainShowReward;
}

double GameManager::getCurrentDateTime()
{
    return TimerHelper::getTimeInSecond();
}

// Levels are priced in pairs: 1 and 2 cost 1 coin, 3 and 4 cost 2, 7 and 8 cost 4.
int GameManager::getHintCoinsNeedByCurrentStageAndLevel()
{
    switch (_currentLevel) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7:
    case 8: return 4;
    // Takes level 9 and above, and also a level below 1.
    default: return 5;
    }
}

// Level 1 takes entry 0 and level 10 the last one; level 0 or 11 gives opaque black. The upper
// limit is computed from the table, so a new row extends the range by itself.
engine::Color4B GameManager::getColorByLevel(int level)
{
    static const engine::Color4B kLevelColors[] = {
        {20, 120, 172, 255}, {88, 197, 199, 255}, {38, 175, 84, 255},  {136, 194, 50, 255}, {230, 183, 32, 255},
        {230, 134, 32, 255}, {158, 92, 22, 255},  {219, 69, 18, 255},  {219, 103, 159, 255}, {121, 68, 156, 255},
    };
    constexpr int kLevels = sizeof kLevelColors / sizeof kLevelColors[0];
    if (level < 1 || level > kLevels) return engine::Color4B(0, 0, 0, 255);
    return kLevelColors[level - 1];
}

// Divides the real height by the height that the design aspect gives for the same width: 1080 x
// 2160 gives 2160 / 1917, about 1.13, and 768 x 1024 gives about 0.75. The director must already
// have its view.
float GameManager::getPortraitDeviceScale()
{
    const engine::Size& frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    return frame.height / (frame.width * kDesignAspect);
}

// Depends on both the current level and the current stage, so set the two before asking. The 1
// turns the zero-based index into a number that counts from 1.
int GameManager::getCurrentRealStage()
{
    return static_cast<int>(PuzzleRules::stageIndex(_currentLevel, _currentStage) + 1);
}

// "a,,b" gives "a", "" and "b", so empty pieces in the middle are kept; an empty text gives no
// pieces.
std::vector<std::string> GameManager::split(std::string text, char delimiter)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
    return pieces;
}
