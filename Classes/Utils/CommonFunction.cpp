/*
 * Gives game code one place to reach sound, screen metrics, animations and random choices, mostly
 * by passing calls on unchanged. Playing a sound or music goes through SoundManager, while volume
 * and stopping go straight to the engine's audio player. The date, timer text, angle, frame switch
 * and number formatting are worked out here; the class keeps no state of its own.
 */
#include "Utils/CommonFunction.h"

#include "App/SoundManager.h"
#include "Utils/AnimateCreator.h"
#include "Utils/GameViewHelper.h"
#include "Utils/RandomHelper.h"
#include "engine/actions/Animate.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItemSprite.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

engine::AudioPlayer* player()
{
    return engine::AudioPlayer::getInstance();
}

} // namespace

void CommonFunction::myEffectPlayWithFile(const char* file)
{
    // Plays once, with the same three trailing values as the overload that takes a loop flag.
    SoundManager::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

void CommonFunction::myEffectPlayWithFile(const char* file, bool loop)
{
    SoundManager::getInstance()->playSound(file, loop, 1.0f, 0.0f, 1.0f);
}

void CommonFunction::myEffectSetVolume(float volume)
{
    player()->setEffectsVolume(volume);
}

void CommonFunction::stopEffect(unsigned int id)
{
    player()->stopEffect(id);
}

void CommonFunction::myBackgroundMusicPlayWithFile(const char* file)
{
    SoundManager::getInstance()->playBackgroundMusic(file);
}

void CommonFunction::myBackgroundMusicPlayWithFile(const char* file, bool loop)
{
    SoundManager::getInstance()->playBackgroundMusic(file, loop);
}

void CommonFunction::myBackgroundMusicSetVolume(float volume)
{
    player()->setBackgroundMusicVolume(volume);
}

void CommonFunction::stopBackPlayMusic()
{
    player()->stopBackgroundMusic();
}

void CommonFunction::stopAllMyEffects()
{
    player()->stopAllEffects();
}

engine::Size CommonFunction::getBGScaleRate()
{
    engine::Vec2 rate = GameViewHelper::getBGScaleRate();
    // The helper answers with a vector; x becomes the width rate and y the height rate.
    return engine::Size(rate.x, rate.y);
}

float CommonFunction::getAdHeight()
{
    return GameViewHelper::getAdHeight();
}

bool CommonFunction::isOrientationPortrait()
{
    return GameViewHelper::isOrientationPortrait();
}

engine::Animation* CommonFunction::createCCAnimation(const char* format, int from, int to, float delay)
{
    return AnimateCreator::createAnimation(format, from, to, delay);
}

engine::Animation* CommonFunction::createCCAnimation(const std::vector<std::string>& frameNames, float delay)
{
    return AnimateCreator::createAnimation(frameNames, delay);
}

engine::Animate* CommonFunction::createCCAnimate(const char* format, int from, int to, float delay)
{
    return AnimateCreator::createAnimate(format, from, to, delay);
}

engine::Animate* CommonFunction::createCCAnimate(const std::vector<std::string>& frameNames, float delay)
{
    return AnimateCreator::createAnimate(frameNames, delay);
}

void CommonFunction::randomizedArray(engine::ValueVector& values)
{
    RandomHelper::randomizedArray(values);
}

int CommonFunction::getRandInt(int min, int max)
{
    return RandomHelper::getRandInt(min, max);
}

bool CommonFunction::coinToss()
{
    return RandomHelper::coinToss();
}

int CommonFunction::getRandomByWeight(int* weights, int count)
{
    return RandomHelper::getRandomByWeight(weights, count);
}

int CommonFunction::getEntryReleaseDate()
{
    // The empty braces zero the hour, minute and second, which makes the result midnight.
    std::tm date{};
    // tm_year counts from 1900, so this stores 113; tm_mon counts from 0, while tm_mday counts
    // from 1.
    date.tm_year = 2013 - 1900;
    date.tm_mon = 8; // September
    date.tm_mday = 9;
    date.tm_isdst = -1; // daylight saving as the system knows it for that day
    // mktime reads the fields as local time, so the result differs between time zones.
    return static_cast<int>(std::mktime(&date));
}

std::string CommonFunction::getFormatTimerString(float seconds)
{
    char text[32];
    // Seconds are not split into minutes: 75.25 gives 75 and 7525 % 100 = 25, hence "75:25". Both
    // casts drop the fraction, so nothing is rounded up.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds), static_cast<int>(seconds * 100) % 100);
    return text;
}

float CommonFunction::getAngle(const engine::Vec2& a, const engine::Vec2& b)
{
    engine::Vec2 d = b - a;
    // x goes first, the reverse of the usual atan2 order, which turns the zero direction from +x
    // to +y. From (0, 0) to (1, 0) this is atan2(1, 0), a quarter turn, so 90; to (-1, 0) it is
    // -90. The factor converts radians to degrees.
    return std::atan2(d.x, d.y) * 57.29578f;
}

void CommonFunction::setNodeFrameName(engine::Node* node, const char* frameName)
{
    if (!node || !frameName) return;
    // The explicit vector selects the overload that takes names, so a percent sign in frameName is
    // not read as a format.
    node->runAction(AnimateCreator::createAnimate(std::vector<std::string>{frameName}, 1.0f / 60));
}

void CommonFunction::setNodeFrameName(engine::MenuItemSprite* item, const char* frameName)
{
    if (!item || !frameName) return;
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        // image is a plain Node pointer, so this calls the Node overload and does not recurse.
        if (image) setNodeFrameName(image, frameName);
    }
}

std::string CommonFunction::formatWithInt(const char* pattern, int value)
{
    char text[128];
    // The pattern must consume exactly one int, as the variable arguments are not checked at run
    // time. "main_select_lv_%d.png" with 3 gives "main_select_lv_3.png"; the buffer holds at most
    // 127 characters of text.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
