#pragma once

#include "engine/base/Size.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Animate;
class Animation;
class MenuItemSprite;
class Node;
}

/// Forwards to the sound manager, the screen metrics, the animation and random helpers, plus a few helpers of
/// its own.
class CommonFunction {
public:
    static void myEffectPlayWithFile(const char* file);
    static void myEffectPlayWithFile(const char* file, bool loop);
    static void myEffectSetVolume(float volume);
    static void stopEffect(unsigned int id);
    static void myBackgroundMusicPlayWithFile(const char* file);
    static void myBackgroundMusicPlayWithFile(const char* file, bool loop);
    static void myBackgroundMusicSetVolume(float volume);
    static void stopBackPlayMusic();
    static void stopAllMyEffects();

    static engine::Size getBGScaleRate();
    static float getAdHeight();
    static bool isOrientationPortrait();

    static engine::Animation* createCCAnimation(const char* format, int from, int to, float delay);
    static engine::Animation* createCCAnimation(const std::vector<std::string>& frameNames, float delay);
    static engine::Animate* createCCAnimate(const char* format, int from, int to, float delay);
    static engine::Animate* createCCAnimate(const std::vector<std::string>& frameNames, float delay);

    static void randomizedArray(engine::ValueVector& values);
    static int getRandInt(int min, int max);
    static bool coinToss();
    static int getRandomByWeight(int* weights, int count);

    /// 2013-09-09 00:00:00 local time, in seconds since the epoch.
    static int getEntryReleaseDate();
    /// "SS:HH": whole seconds and hundredths.
    static std::string getFormatTimerString(float seconds);
    /// The direction from a to b in degrees: 0 along +y, positive towards +x.
    static float getAngle(const engine::Vec2& a, const engine::Vec2& b);
    /// Switches the node's picture to the cached frame `frameName`, through a one-frame animation.
    static void setNodeFrameName(engine::Node* node, const char* frameName);
    /// The same for each of the item's normal, selected and disabled pictures that it has.
    static void setNodeFrameName(engine::MenuItemSprite* item, const char* frameName);

    /// `pattern` (a printf format of one int, such as "main_select_lv_%d.png") with `value` put in.
    static std::string formatWithInt(const char* pattern, int value);
};
