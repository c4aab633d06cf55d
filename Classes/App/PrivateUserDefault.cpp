/*
 * Reads and writes settings through static methods that cache nothing, so a read reflects what the
 * store holds at that moment. The named accessors build their key with getKeyName() and hand it to
 * the typed getValue() and setValue() overloads, which make the store call. The type of the
 * default or of the value picks the overload, so a getter and its setter have to agree on both
 * name and type. The three unlock setters read before they write, which lets their values grow but
 * not shrink.
 */
#include "App/PrivateUserDefault.h"

#include "engine/platform/UserDefault.h"

#include <cstdint>

namespace {

// Part of the stored keys: with another prefix, values saved earlier would no longer be found.
const char* const kPrefix = "ZUPO";

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

// Going through the unsigned type keeps the low bits by wrapping at 2^32: 4294967301 becomes 5 and
// 3000000000 becomes -1294967296. Values from -2147483648 to 2147483647 pass unchanged.
int low32Bits(long long value)
{
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

std::string PrivateUserDefault::getKeyName(std::string name)
{
    return std::string(kPrefix) + "_" + name;
}

std::string PrivateUserDefault::getKeyName(std::string name, int index)
{
    // Every name holds one %d; putting the number in by hand keeps a name from ever acting as a printf format.
    std::string::size_type conversion = name.find("%d");
    // Replaces the two characters of the first "%d": "Item%d_Count" with index 3 ends up as
    // "ZUPO_Item3_Count". A name without "%d" is left alone, so different indexes would then share
    // one key.
    if (conversion != std::string::npos) name.replace(conversion, 2, std::to_string(index));
    return getKeyName(name);
}

std::string PrivateUserDefault::getValue(std::string key, std::string defaultValue)
{
    return store()->getStringForKey(key, defaultValue);
}

bool PrivateUserDefault::getValue(std::string key, bool defaultValue)
{
    return store()->getBoolForKey(key, defaultValue);
}

// The default is cut to 32 bits just as a stored value is, so a default beyond the int range does
// not come back as it was given.
long long PrivateUserDefault::getValue(std::string key, long long defaultValue)
{
    return store()->getIntegerForKey(key, low32Bits(defaultValue));
}

int PrivateUserDefault::getValue(std::string key, int defaultValue)
{
    return store()->getIntegerForKey(key, defaultValue);
}

float PrivateUserDefault::getValue(std::string key, float defaultValue)
{
    return store()->getFloatForKey(key, defaultValue);
}

void PrivateUserDefault::setValue(std::string key, std::string value)
{
    store()->setStringForKey(key, value);
    store()->flush();
}

void PrivateUserDefault::setValue(std::string key, bool value)
{
    store()->setBoolForKey(key, value);
    store()->flush();
}

void PrivateUserDefault::setValue(std::string key, long long value)
{
    store()->setIntegerForKey(key, low32Bits(value));
    store()->flush();
}

void PrivateUserDefault::setValue(std::string key, int value)
{
    store()->setIntegerForKey(key, value);
    store()->flush();
}

void PrivateUserDefault::setValue(std::string key, float value)
{
    store()->setFloatForKey(key, value);
    store()->flush();
}

int PrivateUserDefault::getPlayCount()
{
    return getValue(getKeyName("playCount"), 0);
}

void PrivateUserDefault::setPlayCount(int count)
{
    setValue(getKeyName("playCount"), count);
}

int PrivateUserDefault::getLastViewDateMoreApps()
{
    return getValue(getKeyName("LastViewDateMoreApps"), 0);
}

void PrivateUserDefault::setLastViewDateMoreApps(int seconds)
{
    setValue(getKeyName("LastViewDateMoreApps"), seconds);
}

// Sound counts as on until it is switched off. This setting is separate from SoundManager's
// "sound_state", where true means off; writing one leaves the other as it was.
bool PrivateUserDefault::getSound()
{
    return getValue(getKeyName("Sound"), true);
}

void PrivateUserDefault::setSound(bool on)
{
    setValue(getKeyName("Sound"), on);
}

long long PrivateUserDefault::getCurrentScore()
{
    // The LL suffix picks the 64-bit overload, matching the type that setCurrentScore() writes
    // with; a plain 0 would pick the int one.
    return getValue(getKeyName("CurrentScore"), 0LL);
}

void PrivateUserDefault::setCurrentScore(long long score)
{
    setValue(getKeyName("CurrentScore"), score);
}

// The rank becomes part of the key and is not checked: rank 1 reads "ZUPO_BestScore_Point_1". A
// rank with nothing stored reads as 0.
long long PrivateUserDefault::getNormalBestScore(int rank)
{
    return getValue(getKeyName("BestScore_Point_%d", rank), 0LL);
}

// Writes this one rank. Moving the lower ranks down when a new best comes in is up to the caller.
void PrivateUserDefault::setNormalBestScore(int rank, long long score)
{
    setValue(getKeyName("BestScore_Point_%d", rank), score);
}

// Premium scores have keys of their own, so the same rank can hold different points in the two
// lists.
long long PrivateUserDefault::getPremiumBestScore(int rank)
{
    return getValue(getKeyName("BestScore_Premium_Point_%d", rank), 0LL);
}

void PrivateUserDefault::setPremiumBestScore(int rank, long long score)
{
    setValue(getKeyName("BestScore_Premium_Point_%d", rank), score);
}

// The item number sits inside the key, as in "ZUPO_Item2_Count". The premium counterpart puts
// "Premium_" before "Item", which keeps the two counts apart.
int PrivateUserDefault::getNormalItemCount(int item)
{
    return getValue(getKeyName("Item%d_Count", item), 0);
}

void PrivateUserDefault::setNormalItemCount(int item, int count)
{
    setValue(getKeyName("Item%d_Count", item), count);
}

// An item with nothing stored reads as not visible. Its count has a separate key, so changing one
// does not change the other.
bool PrivateUserDefault::getNormalItemVisibled(int item)
{
    return getValue(getKeyName("Item%d_Visibled", item), false);
}

void PrivateUserDefault::setNormalItemVisibled(int item, bool visible)
{
    setValue(getKeyName("Item%d_Visibled", item), visible);
}

int PrivateUserDefault::getPremiumItemCount(int item)
{
    return getValue(getKeyName("Premium_Item%d_Count", item), 0);
}

void PrivateUserDefault::setPremiumItemCount(int item, int count)
{
    setValue(getKeyName("Premium_Item%d_Count", item), count);
}

bool PrivateUserDefault::getPremiumItemVisibled(int item)
{
    return getValue(getKeyName("Premium_Item%d_Visibled", item), false);
}

void PrivateUserDefault::setPremiumItemVisibled(int item, bool visible)
{
    setValue(getKeyName("Premium_Item%d_Visibled", item), visible);
}

int PrivateUserDefault::getNormalNextItemIndex()
{
    return getValue(getKeyName("NextItemIndex"), 0);
}

void PrivateUserDefault::setNormalNextItemIndex(int index)
{
    setValue(getKeyName("NextItemIndex"), index);
}

int PrivateUserDefault::getPremiumNextItemIndex()
{
    return getValue(getKeyName("Premium_NextItemIndex"), 0);
}

void PrivateUserDefault::setPremiumNextItemIndex(int index)
{
    setValue(getKeyName("Premium_NextItemIndex"), index);
}

// Persistent, unlike the current stage in GameManager, which lives in memory.
int PrivateUserDefault::getCurrentStage()
{
    return getValue(getKeyName("CurrentStageNumber"), 0);
}

void PrivateUserDefault::setCurrentStage(int stage)
{
    setValue(getKeyName("CurrentStageNumber"), stage);
}

int PrivateUserDefault::getUnlockedStage()
{
    return getValue(getKeyName("UnlockedStageNumber"), 0);
}

void PrivateUserDefault::setUnlockedStage(int stage)
{
    setValue(getKeyName("UnlockedStageNumber"), stage);
}

// Stored as "ZUPO_current_level", apart from GameManager's "key_current_level"; setting one does
// not move the other. Without a stored value the level is 1, while the stage numbers above start
// at 0.
int PrivateUserDefault::getCurrentLevel()
{
    return getValue(getKeyName("current_level"), 1);
}

void PrivateUserDefault::setCurrentLevel(int level)
{
    setValue(getKeyName("current_level"), level);
}

int PrivateUserDefault::getUnlockLevel()
{
    return getValue(getKeyName("unlock_level"), 1);
}

// With 5 stored, 4 and 5 are ignored and 6 is written. A missing value reads as 1, so setting 1 on
// an empty store writes nothing and still reads back as 1. Lowering the level takes a direct
// setValue() on the key.
void PrivateUserDefault::setUnlockLevel(int level)
{
    if (level > getUnlockLevel()) setValue(getKeyName("unlock_level"), level);
}

int PrivateUserDefault::getUnlockLevelAddition()
{
    return getValue(getKeyName("unlock_level_addition"), 1);
}

// Compares with its own key, so raising this mark leaves the other two unlock marks untouched.
void PrivateUserDefault::setUnlockLevelAddition(int level)
{
    if (level > getUnlockLevelAddition()) setValue(getKeyName("unlock_level_addition"), level);
}

int PrivateUserDefault::getUnlockLevelNewStage()
{
    return getValue(getKeyName("unlock_level_new_stage"), 1);
}

void PrivateUserDefault::setUnlockLevelNewStage(int level)
{
    if (level > getUnlockLevelNewStage()) setValue(getKeyName("unlock_level_new_stage"), level);
}

int PrivateUserDefault::getSelectionMode()
{
    return getValue(getKeyName("SelectionSceneMode"), 0);
}

void PrivateUserDefault::setSelectionMode(int mode)
{
    setValue(getKeyName("SelectionSceneMode"), mode);
}

// An int, not a bool, on both the read and the write side; 0 is the value before anything is
// stored.
int PrivateUserDefault::getShowNewRecord()
{
    return getValue(getKeyName("ShowNewRecord"), 0);
}

void PrivateUserDefault::setShowNewRecord(int show)
{
    setValue(getKeyName("ShowNewRecord"), show);
}

// One index stands for the stage across all levels, so the key has no level in it, unlike
// GameManager::isBuyHintForStage(), which takes the stage and the level.
bool PrivateUserDefault::getIsUsedHintForStage(int stageIndex)
{
    return getValue(getKeyName("is_used_hint_%d", stageIndex), false);
}

void PrivateUserDefault::setIsUsedHintForStage(int stageIndex, bool used)
{
    setValue(getKeyName("is_used_hint_%d", stageIndex), used);
}
