#pragma once

#include <string>
#include <utility>

/// Stored settings under the product's own keys ("ZUPO_" and the setting's name), over a raw typed layer that
/// reads and writes a key exactly as given. Every write flushes the store.
class PrivateUserDefault {
public:
    /// "ZUPO_" + name.
    static std::string getKeyName(std::string name);
    /// "ZUPO_" + name, with the one %d of name formatted with index.
    static std::string getKeyName(std::string name, int index);

    static std::string getValue(std::string key, std::string defaultValue);
    // A text literal would otherwise convert to bool and pick the bool overloads.
    static std::string getValue(std::string key, const char* defaultValue)
    {
        return getValue(std::move(key), std::string(defaultValue));
    }
    static bool getValue(std::string key, bool defaultValue);
    /// 64-bit values live in the store's 32-bit slot: the stored int, sign-extended.
    static long long getValue(std::string key, long long defaultValue);
    static int getValue(std::string key, int defaultValue);
    static float getValue(std::string key, float defaultValue);
    static void setValue(std::string key, std::string value);
    static void setValue(std::string key, const char* value) { setValue(std::move(key), std::string(value)); }
    static void setValue(std::string key, bool value);
    /// Keeps the low 32 bits.
    static void setValue(std::string key, long long value);
    static void setValue(std::string key, int value);
    static void setValue(std::string key, float value);

    static int getPlayCount();
    static void setPlayCount(int count);
    /// Seconds since the epoch.
    static int getLastViewDateMoreApps();
    static void setLastViewDateMoreApps(int seconds);
    static bool getSound();
    static void setSound(bool on);
    static long long getCurrentScore();
    static void setCurrentScore(long long score);
    /// Best points of rank 1 to 3.
    static long long getNormalBestScore(int rank);
    static void setNormalBestScore(int rank, long long score);
    static long long getPremiumBestScore(int rank);
    static void setPremiumBestScore(int rank, long long score);
    static int getNormalItemCount(int item);
    static void setNormalItemCount(int item, int count);
    static bool getNormalItemVisibled(int item);
    static void setNormalItemVisibled(int item, bool visible);
    static int getPremiumItemCount(int item);
    static void setPremiumItemCount(int item, int count);
    static bool getPremiumItemVisibled(int item);
    static void setPremiumItemVisibled(int item, bool visible);
    static int getNormalNextItemIndex();
    static void setNormalNextItemIndex(int index);
    static int getPremiumNextItemIndex();
    static void setPremiumNextItemIndex(int index);
    static int getCurrentStage();
    static void setCurrentStage(int stage);
    static int getUnlockedStage();
    static void setUnlockedStage(int stage);
    static int getCurrentLevel();
    static void setCurrentLevel(int level);
    static int getUnlockLevel();
    /// Writes only a value greater than the stored one; the same for the two below.
    static void setUnlockLevel(int level);
    static int getUnlockLevelAddition();
    static void setUnlockLevelAddition(int level);
    static int getUnlockLevelNewStage();
    static void setUnlockLevelNewStage(int level);
    static int getSelectionMode();
    static void setSelectionMode(int mode);
    static int getShowNewRecord();
    static void setShowNewRecord(int show);
    /// Whether the hint of the stage at that place among all stages has been bought.
    static bool getIsUsedHintForStage(int stageIndex);
    static void setIsUsedHintForStage(int stageIndex, bool used);
};
