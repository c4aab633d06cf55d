/*
 * Checks the sound manager by the calls it makes on the audio player, which records them as lines
 * of text. The on/off switches are kept in the key-value store, and the tests set them through the
 * manager or directly in the store before the manager is created. Taking the calls also empties
 * the record, so a comparison covers only what happened since the last look. A bare takeCalls()
 * therefore throws away the lines of the preparing steps.
 */
#include "App/SoundManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::AudioPlayer;
using engine::UserDefault;
using Calls = std::vector<std::string>;

class SoundManagerTest : public ::testing::Test {
protected:
    // The harness and the temporary folder are members, so both exist before this body runs.
    SoundManagerTest()
    {
        // The manager is a singleton that remembers effect ids, so one left by an earlier test
        // would bring its ids along.
        SoundManager::destroyInstance();
        for (const char* name : {"SE_Button.wav", "SE_Move.wav", "BGM_Title.wav"}) resources.writeFile(name, engine::testing::makeWavFile(1000));
        engine::FileUtils::getInstance()->setResourceRoot(resources.path());
        player()->setRecording(true);
    }
    // A destructor body runs before the members are destroyed, so the manager goes while the
    // harness still stands.
    ~SoundManagerTest() override { SoundManager::destroyInstance(); }

    static SoundManager* sound() { return SoundManager::getInstance(); }
    static AudioPlayer* player() { return AudioPlayer::getInstance(); }
    static UserDefault* store() { return UserDefault::getInstance(); }

    /// The player's calls since the last look.
    static Calls takeCalls()
    {
        // The copy has to be taken before the record is cleared.
        Calls calls = player()->getRecordedCalls();
        player()->clearRecordedCalls();
        return calls;
    }

    // Returns the id of the started effect, or 0 when none was started. The arguments after the
    // file name appear in the record in the same order, as "false 1 0 1".
    static unsigned playButton() { return sound()->playSound("SE_Button.wav", false, 1.0f, 0.0f, 1.0f); }

    engine::testing::Harness harness;
    engine::testing::TempFolder resources;
};

TEST_F(SoundManagerTest, AFreshStoreHasEverySwitchOnAndPlays)
{
    EXPECT_TRUE(sound()->isSoundEnable());
    EXPECT_TRUE(sound()->isBackgroundMusicEnable());
    EXPECT_NE(playButton(), 0u);
    sound()->playBackgroundMusic("BGM_Title.wav");
    // The music call passes no second argument, yet the player receives true, which is the
    // default.
    EXPECT_EQ(takeCalls(), (Calls{"playEffect SE_Button.wav false 1 0 1", "playBackgroundMusic BGM_Title.wav true"}));
    EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
}

TEST_F(SoundManagerTest, WithTheSwitchesOffOnlyPausesAndStopsReachThePlayer)
{
    // The stored flags are inverted: true means off. That is why a store without these keys has
    // everything switched on. They are set before sound() first creates the manager.
    store()->setBoolForKey("sound_state", true);
    store()->setBoolForKey("music_state", true);
    EXPECT_FALSE(sound()->isSoundEnable());
    EXPECT_FALSE(sound()->isBackgroundMusicEnable());

    EXPECT_EQ(playButton(), 0u);
    sound()->resumeAllSound();
    // Stopping by file name is held back by the switch, while stopping by id further down goes
    // through.
    sound()->stopSound("SE_Button.wav");
    sound()->playBackgroundMusic("BGM_Title.wav");
    sound()->playBackgroundMusic("BGM_Title.wav", false);
    sound()->resumeBackgroundMusic();
    EXPECT_EQ(takeCalls(), Calls{});

    sound()->pauseAllSound();
    sound()->stopAllSound();
    // No play returned 7 here; an id is passed on without being known to the manager.
    sound()->stopSound(7);
    sound()->pauseBackgroundMusic();
    sound()->stopBackgroundMusic();
    sound()->pauseAll();
    sound()->resumeAll();
    sound()->stopAll();
    // The last four lines come from the combined calls. pauseAll takes music first and then
    // effects, stopAll effects first and then music, and resumeAll in between adds nothing because
    // both switches are off.
    EXPECT_EQ(takeCalls(), (Calls{"pauseAllEffects", "stopAllEffects", "stopEffect 7", "pauseBackgroundMusic",
                                  "stopBackgroundMusic", "pauseBackgroundMusic", "pauseAllEffects", "stopAllEffects",
                                  "stopBackgroundMusic"}));
}

TEST_F(SoundManagerTest, EachFileKeepsOnlyTheIdItStartedLast)
{
    unsigned first = playButton();
    // The second play replaces the id remembered for the file, so the first effect can no longer
    // be stopped by name.
    unsigned second = playButton();
    unsigned other = sound()->playSound("SE_Move.wav", false, 1.0f, 0.0f, 1.0f);
    // With equal ids the check below could not tell which of the two plays was stopped.
    ASSERT_NE(first, second);
    takeCalls();

    sound()->stopSound("SE_Button.wav");
    sound()->stopSound("SE_Button.wav"); // forgotten once stopped
    EXPECT_EQ(takeCalls(), Calls{"stopEffect " + std::to_string(second)});

    // Stopping by id forgets the file too.
    sound()->stopSound(static_cast<int>(other));
    sound()->stopSound("SE_Move.wav");
    EXPECT_EQ(takeCalls(), Calls{"stopEffect " + std::to_string(other)});
}

TEST_F(SoundManagerTest, PlayingAndStoppingByFileWithSoundOffLeaveTheLastIdInPlace)
{
    unsigned id = playButton();
    sound()->setSoundEnable(false);
    EXPECT_EQ(playButton(), 0u);
    takeCalls();
    sound()->stopSound("SE_Button.wav");
    EXPECT_EQ(takeCalls(), Calls{});
    sound()->setSoundEnable(true);
    sound()->stopSound("SE_Button.wav");
    // The id is the one from before the switch went off. The refused play did not overwrite it
    // with 0, and the refused stop did not forget it.
    EXPECT_EQ(takeCalls(), Calls{"stopEffect " + std::to_string(id)});
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsEveryEffect)
{
    playButton();
    takeCalls();
    sound()->setSoundEnable(false);
    EXPECT_EQ(takeCalls(), Calls{"stopAllEffects"});
    sound()->setSoundEnable(true);
    // Switching back on makes no call, so the stopped effects do not start again.
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(SoundManagerTest, SwitchingMusicOffPausesItOnlyWhenItPlays)
{
    // Switching off returns false whether or not music was playing; the player is asked only to
    // decide if a pause is needed.
    EXPECT_FALSE(sound()->setBackgroundMusicEnable(false));
    EXPECT_EQ(takeCalls(), Calls{"isBackgroundMusicPlaying"});

    EXPECT_FALSE(sound()->setBackgroundMusicEnable(true)); // nothing to resume
    // Resume is sent without asking first, and the player's answer after it becomes the return
    // value: false here, true once there is paused music.
    EXPECT_EQ(takeCalls(), (Calls{"resumeBackgroundMusic", "isBackgroundMusicPlaying"}));

    sound()->playBackgroundMusic("BGM_Title.wav", true);
    takeCalls();
    EXPECT_FALSE(sound()->setBackgroundMusicEnable(false));
    EXPECT_EQ(takeCalls(), (Calls{"isBackgroundMusicPlaying", "pauseBackgroundMusic"}));
    EXPECT_FALSE(sound()->isBackgroundMusicPlaying());

    EXPECT_TRUE(sound()->setBackgroundMusicEnable(true));
    EXPECT_TRUE(sound()->isBackgroundMusicPlaying());
}

TEST_F(SoundManagerTest, TheSoundAndMusicSwitchesAreStoredWithoutAFlushAndVibrationWithOne)
{
    std::size_t before = store()->getFlushCount();
    sound()->setSoundEnable(false);
    sound()->setBackgroundMusicEnable(false);
    // These two switches stay in the store's memory until something else flushes it.
    EXPECT_EQ(store()->getFlushCount(), before);
    EXPECT_TRUE(store()->getBoolForKey("sound_state"));
    EXPECT_TRUE(store()->getBoolForKey("music_state"));

    sound()->setVibrateEnable(false);
    EXPECT_EQ(store()->getFlushCount(), before + 1);
    EXPECT_TRUE(store()->getBoolForKey("vibrate_state"));
}

TEST_F(SoundManagerTest, TheSwitchesAreReadAgainAfterARestart)
{
    sound()->setSoundEnable(false);
    sound()->setBackgroundMusicEnable(false);
    // The manager leaves these switches unflushed, so without this call the new store would not
    // find them. Both singletons are then dropped, so that the answers come from what was saved
    // and not from memory.
    store()->flush();
    UserDefault::destroyInstance();
    SoundManager::destroyInstance();
    EXPECT_FALSE(sound()->isSoundEnable());
    EXPECT_FALSE(sound()->isBackgroundMusicEnable());

    // The second round shows that "on" is saved too, replacing the stored "off" flag, and is not
    // just the result of an absent key.
    sound()->setSoundEnable(true);
    sound()->setBackgroundMusicEnable(true);
    store()->flush();
    UserDefault::destroyInstance();
    SoundManager::destroyInstance();
    EXPECT_TRUE(sound()->isSoundEnable());
    EXPECT_TRUE(sound()->isBackgroundMusicEnable());
}

TEST_F(SoundManagerTest, TheRemainingCallsGoStraightToThePlayer)
{
    sound()->preLoadSound("SE_Button.wav");
    sound()->setSoundVolume(0.5f);
    sound()->preLoadBackgroundMusic("BGM_Title.wav");
    sound()->setBackgroundMusicVolume(0.25f);
    sound()->vibrate();
    // Five calls leave four lines, because vibrate() does not go through the audio player.
    EXPECT_EQ(takeCalls(), (Calls{"preloadEffect SE_Button.wav", "setEffectsVolume 0.5",
                                  "preloadBackgroundMusic BGM_Title.wav", "setBackgroundMusicVolume 0.25"}));
}

} // namespace
