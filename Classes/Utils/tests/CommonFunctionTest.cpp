/*
 * Tests the sound calls, release date, timer text and angle that CommonFunction offers. For sound,
 * the audio player records the calls that reach it as text, and one fixed sequence of calls is run
 * with the stored switches untouched and then with them set, so the two recordings can be
 * compared. The other tests are tables of inputs and expected answers. The date test also changes
 * the process's time zone and puts it back after each case.
 */
#include "Utils/CommonFunction.h"

#include "App/SoundManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Starts each test with a fresh sound manager and a recording player. The harness is a member, so
// it is built before the constructor body runs and still exists when the destructor body destroys
// the manager.
class CommonFunctionSoundTest : public ::testing::Test {
protected:
    CommonFunctionSoundTest()
    {
        SoundManager::destroyInstance();
        engine::AudioPlayer::getInstance()->setRecording(true);
    }
    ~CommonFunctionSoundTest() override { SoundManager::destroyInstance(); }

    // Hands over the calls recorded so far and empties the record. The list is copied first,
    // because clearing would otherwise lose it.
    static Calls takeCalls()
    {
        Calls calls = engine::AudioPlayer::getInstance()->getRecordedCalls();
        engine::AudioPlayer::getInstance()->clearRecordedCalls();
        return calls;
    }

    static void playEverything()
    {
        CommonFunction::myEffectPlayWithFile("SE_Button.mp3");
        CommonFunction::myEffectPlayWithFile("SE_Move.mp3", true);
        CommonFunction::myEffectSetVolume(0.5f);
        CommonFunction::stopEffect(7);
        CommonFunction::myBackgroundMusicPlayWithFile("BGM_Title.mp3");
        CommonFunction::myBackgroundMusicPlayWithFile("BGM_Result.mp3", false);
        CommonFunction::myBackgroundMusicSetVolume(0.25f);
        CommonFunction::stopBackPlayMusic();
        CommonFunction::stopAllMyEffects();
    }

    engine::testing::Harness harness;
};

TEST_F(CommonFunctionSoundTest, SoundCallsGoThroughTheSoundManagerOrStraightToThePlayer)
{
    playEverything();
    EXPECT_EQ(takeCalls(), (Calls{"playEffect SE_Button.mp3 false 1 0 1", "playEffect SE_Move.mp3 true 1 0 1",
                                  "setEffectsVolume 0.5", "stopEffect 7", "playBackgroundMusic BGM_Title.mp3 true",
                                  "playBackgroundMusic BGM_Result.mp3 false", "setBackgroundMusicVolume 0.25",
                                  "stopBackgroundMusic", "stopAllEffects"}));
}

TEST_F(CommonFunctionSoundTest, WithTheSwitchesOffOnlyTheDirectCallsReachThePlayer)
{
    // True under these keys means off: the four play calls vanish from the record, while volume
    // and stop calls still arrive.
    engine::UserDefault::getInstance()->setBoolForKey("sound_state", true);
    engine::UserDefault::getInstance()->setBoolForKey("music_state", true);
    playEverything();
    EXPECT_EQ(takeCalls(), (Calls{"setEffectsVolume 0.5", "stopEffect 7", "setBackgroundMusicVolume 0.25",
                                  "stopBackgroundMusic", "stopAllEffects"}));
}

/// Sets the time zone for the life of the object.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned. An empty optional means TZ was not set, so the destructor removes it
        // instead of setting it to nothing.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // The C library takes over a changed TZ only when tzset runs, so it follows each change
        // here and in the destructor.
        tzset();
    }
    ~TimeZone()
    {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(CommonFunctionTest, TheReleaseDateIsMidnightOfTheNinthOfSeptember2013InLocalTime)
{
    // The same local midnight comes earlier in zones east of UTC: Tokyo is 9 hours ahead, so
    // 1378684800 - 32400 = 1378652400.
    const std::pair<const char*, int> cases[] = {
        {"UTC", 1378684800},
        {"Asia/Tokyo", 1378652400},
        {"Europe/Berlin", 1378677600}, // summer time: two hours before midnight in UTC
    };
    for (const auto& [zone, seconds] : cases) {
        TimeZone local(zone);
        EXPECT_EQ(CommonFunction::getEntryReleaseDate(), seconds) << zone;
    }
}

TEST(CommonFunctionTest, TheTimerTextShowsSecondsAndHundredths)
{
    // The inputs are exact in binary, so no float error blurs the hundredths. Seconds do not roll
    // over into minutes (75.75 gives "75:75"), and 0.0625 s, or 6.25 hundredths, shows as 06.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12:50"}, {3.25f, "03:25"}, {0.0f, "00:00"}, {75.75f, "75:75"}, {0.0625f, "00:06"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CommonFunction::getFormatTimerString(seconds), text) << seconds;
}

TEST(CommonFunctionTest, TheAngleIsZeroAlongYAndTurnsPositiveTowardsX)
{
    struct Case {
        engine::Vec2 a;
        engine::Vec2 b;
        float degrees;
    };
    // The results are those of atan2 with the x difference first, in degrees. Only the difference
    // of the points counts, as the pair starting at (10, 10) shows, and straight down is +180, not
    // -180.
    const Case cases[] = {
        {{0, 0}, {0, 1}, 0.0f},     {{0, 0}, {1, 0}, 90.0f},   {{0, 0}, {-1, 0}, -90.0f},
        {{0, 0}, {0, -1}, 180.0f},  {{0, 0}, {1, 1}, 45.0f},   {{10, 10}, {10, 20}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CommonFunction::getAngle(c.a, c.b), c.degrees, 1e-3f) << c.b.x << ", " << c.b.y;
    }
}

} // namespace
