#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

/// The player's progress and the hint-coin economy. Part of it lives in memory for the process only; the rest is
/// kept in the key-value store under plain keys, unchanged.
class GameManager final {
public:
    /// The manager of the process, made on first use from the store; game code never destroys it.
    static GameManager* getInstance();
    /// Tests only: drops the manager, so that the next `getInstance()` reads the store again as after a restart.
    static void destroyInstance();

    virtual int getCurrentLevel();
    virtual int getCurrentStage();
    virtual void setCurrentStage(int stage);
    virtual bool getIsClearStageFirstTime();
    virtual void setIsClearStageFirstTime(bool first);
    virtual int getTotalHintCoins();
    virtual int getGameEndTimes();
    virtual int getGameEnterTimes();
    virtual void setGameEnterTimes(int times);
    virtual bool getShouldMoveToCurrentPage();
    virtual void setShouldMoveToCurrentPage(bool move);
    virtual float getTimeRemainShowReward();
    virtual void setTimeRemainShowReward(float seconds);

    /// Stored without a flush.
    void setCurrentLevel(int level);
    void setTotalHintCoins(int coins);
    void setGameEndTimes(int times);

    bool isClearStage(int stage, int level);
    void setClearStage(int stage, int level, bool clear);
    /// The highest playable stage of the level.
    int getUnlockedStageByLevel(int level);
    /// Stores `stage` as it is, also when it is smaller than before.
    void setUnlockedStageByLevel(int level, int stage);

    /// When the daily gift was last claimed, in seconds since the epoch; 0 when never.
    double getDateTimeReward();
    /// Stored as whole seconds of text, without a flush.
    void saveDateTimeGetReward(double seconds);
    int getCoinsRewardDaily();
    void setCoinsRewardDaily(int coins);
    bool shouldShowTutorial();
    void setShouldShowTutorial(bool show);
    bool isBuyHintForStage(int stage, int level);
    void setIsBuyHintForStage(int stage, int level, bool bought);
    void saveCurrentDateTime(double seconds);
    /// Stores the gift time that the memory holds.
    void saveLocalData();
    /// Back to 300 s, in memory only.
    void resetTimeRemain();

    /// Now, in whole seconds since the epoch.
    double getCurrentDateTime();
    /// The hint price of the current level, whatever the stage.
    int getHintCoinsNeedByCurrentStageAndLevel();
    engine::Color4B getColorByLevel(int level);
    /// The factor screens scale buttons and popups by: 1 on a 640 x 1136 frame, more on a taller one.
    float getPortraitDeviceScale();
    /// The current stage's 1-based place among all stages.
    int getCurrentRealStage();
    /// The pieces between delimiters; a trailing delimiter adds no empty piece.
    std::vector<std::string> split(std::string text, char delimiter);

private:
    GameManager() = default;
    void initInstance();

    int _currentLevel = 1;
    int _currentStage = 0;
    bool _isClearStageFirstTime = false;
    int _totalHintCoins = 0;
    int _gameEndTimes = 0;
    int _gameEnterTimes = 0;
    bool _shouldMoveToCurrentPage = false;
    float _timeRemainShowReward = 300.0f;
};
