/*
 * Checks the audio player's states, ids, volumes, recorded calls and log lines, using small sound
 * files written to a temporary folder, so nothing has to be heard. The fixture points file lookup
 * at that folder and captures the log, and each test then fetches the one player of the process.
 * Tests that need another device destroy the player before they set the driver order, because the
 * order is used when a player is made. One helper walks the music states for both a player with a
 * device and a silent one, which holds the two to the same answers.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include <unistd.h>

namespace engine {
namespace {

using testing::makeWavFile;

// Members are built in declaration order and destroyed in reverse, so the harness exists before
// the folder and the log capture and outlives both.
class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With this root and search path a bare name such as "SE_Button.wav" is found as
        // sounds/SE_Button.wav, which is why the tests never write the folder.
        FileUtils::getInstance()->setResourceRoot(resources.path());
        FileUtils::getInstance()->setSearchPaths({"sounds"});
        resources.writeFile("sounds/BGM_Title.wav", makeWavFile(3000));
        resources.writeFile("sounds/SE_Button.wav", makeWavFile(100));
        resources.writeFile("sounds/short.wav", makeWavFile(50));
        // This file exists but holds plain text, so it gets past the lookup and fails at decoding,
        // a different path from a missing file.
        resources.writeFile("sounds/broken.mp3", "this is not an mp3 file");
    }

    testing::Harness harness;
    testing::TempFolder resources;
    testing::LogCapture logs;
};

TEST_F(AudioPlayerTest, OpensTheDummyDeviceInTests)
{
    EXPECT_FALSE(AudioPlayer::getInstance()->isSilent());
    // A driver that failed on the way would have left a line, so an empty log also shows that the
    // first choice opened.
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(AudioPlayerTest, RecordingModeNotesEveryCallInOrder)
{
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->playEffect("SE_Button.wav"); // before recording: not noted
    audio->setRecording(true);
    audio->preloadBackgroundMusic("BGM_Title.wav");
    audio->preloadEffect("SE_Button.wav");
    audio->playBackgroundMusic("BGM_Title.wav", true);
    // The defaults are spelled out here, yet the expected line reads "false 1 0 1", because %g
    // prints 1.0f as 1 and 0.0f as 0.
    unsigned id = audio->playEffect("SE_Button.wav", false, 1.0f, 0.0f, 1.0f);
    audio->stopEffect(id);
    audio->pauseBackgroundMusic();
    // The answer is dropped on purpose: queries are noted as well, and only the note matters here.
    audio->isBackgroundMusicPlaying();
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(0.25f);
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic();
    audio->setRecording(false);
    // This second stop comes after recording ended, so the expected list holds a single
    // stopBackgroundMusic line.
    audio->stopBackgroundMusic();

    // The id is taken from the call rather than written as a number, since the effect played
    // before recording has already used one up.
    EXPECT_EQ(audio->getRecordedCalls(), (std::vector<std::string>{
                                             "preloadBackgroundMusic BGM_Title.wav",
                                             "preloadEffect SE_Button.wav",
                                             "playBackgroundMusic BGM_Title.wav true",
                                             "playEffect SE_Button.wav false 1 0 1",
                                             "stopEffect " + std::to_string(id),
                                             "pauseBackgroundMusic",
                                             "isBackgroundMusicPlaying",
                                             "pauseAllEffects",
                                             "resumeAllEffects",
                                             "stopAllEffects",
                                             "setBackgroundMusicVolume 0.5",
                                             "setEffectsVolume 0.25",
                                             "resumeBackgroundMusic",
                                             "stopBackgroundMusic",
                                         }));
    audio->clearRecordedCalls();
    EXPECT_TRUE(audio->getRecordedCalls().empty());
}

// Paused music is not playing; stopped music does not resume.
void checkMusicStates(AudioPlayer* audio)
{
    // The player must come in with no music playing; the helper leaves the music playing when it
    // returns.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("BGM_Title.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Resuming acts on paused music only, so after a stop this must change nothing.
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("BGM_Title.wav", true); // its data was kept
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic("BGM_Title.wav", true); // playing again replaces the paused music
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioPlayerTest, MusicStates)
{
    checkMusicStates(AudioPlayer::getInstance());
}

TEST_F(AudioPlayerTest, MusicPlayedOnceEndsByItself)
{
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->playBackgroundMusic("short.wav", false);
    // The deadline keeps a player that never finishes from hanging the run: the loop gives up
    // after ten seconds and the check below it fails. A steady clock is unaffected by changes to
    // the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (audio->isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioPlayerTest, EffectsGetDistinctNonZeroIds)
{
    AudioPlayer* audio = AudioPlayer::getInstance();
    // The effects loop, so none ends by itself and frees its channel while the 40 are being
    // started. The pan cycles through the whole range: i = 0, 1, 2 gives -1, 0, 1 and then
    // repeats.
    std::vector<unsigned> ids;
    // More effects at once than the first channels hold.
    for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect("SE_Button.wav", true, 1.0f, i % 3 - 1.0f, 0.5f));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            // Strictly rising ids are distinct as well, so comparing neighbours is enough.
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
    audio->stopEffect(ids[3]);
    audio->stopEffect(12345); // unknown: nothing happens
    audio->stopAllEffects();
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(AudioPlayerTest, VolumesAreClampedToZeroToOne)
{
    AudioPlayer* audio = AudioPlayer::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    // Each volume is pushed past one end: 2 comes back as 1, and -1 comes back as 0.
    audio->setBackgroundMusicVolume(2.0f);
    audio->setEffectsVolume(-1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    audio->setEffectsVolume(0.3f);
    // Exact comparison works because a value within the range is expected back unchanged, as the
    // same float.
    EXPECT_EQ(audio->getEffectsVolume(), 0.3f);
}

TEST_F(AudioPlayerTest, MissingOrBrokenFilesPlayNothingAndAreLoggedOnce)
{
    AudioPlayer* audio = AudioPlayer::getInstance();
    // The second round repeats the same failures: eight failing calls in total may leave only
    // three lines, one for each file name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        audio->preloadBackgroundMusic("BGM_Missing.mp3");
        audio->playBackgroundMusic("BGM_Missing.mp3", true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(audio->playEffect("SE_Missing.mp3"), 0u);
        EXPECT_EQ(audio->playEffect("broken.mp3"), 0u);
    }
    EXPECT_EQ(logs.lines().size(), 3u);
    EXPECT_EQ(logs.lines()[0], "AudioPlayer: BGM_Missing.mp3 is not found; it plays nothing");
    EXPECT_EQ(logs.lines()[1], "AudioPlayer: SE_Missing.mp3 is not found; it plays nothing");
    // Calling rfind with position 0 tests for a prefix; the rest of the line is left open and
    // printed if the check fails.
    EXPECT_EQ(logs.lines()[2].rfind("AudioPlayer: broken.mp3 cannot be decoded", 0), 0u) << logs.lines()[2];
}

TEST_F(AudioPlayerTest, WithoutAnyDeviceItRunsSilentAndAnswersAsIfItPlayed)
{
    // The player has to go first, since a new driver order has no effect on one that is already
    // made.
    AudioPlayer::destroyInstance();
    AudioPlayer::setDriverOrder({"no-such-driver"});
    AudioPlayer* audio = AudioPlayer::getInstance();
    EXPECT_TRUE(audio->isSilent());
    // This is an assertion rather than an expectation because the next line indexes the log.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].rfind("AudioPlayer: no audio device opens with no-such-driver (", 0), 0u)
        << logs.lines()[0];

    checkMusicStates(audio);
    EXPECT_NE(audio->playEffect("SE_Button.wav"), 0u);
    // Running silent doesn't hide a missing file: it still answers 0, while a playable one gets an
    // id.
    EXPECT_EQ(audio->playEffect("SE_Missing.mp3"), 0u);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
}

TEST_F(AudioPlayerTest, OneLogLineSaysHowTheDeviceWasChosen)
{
    // Only the start and the end of the line are compared; the text between the brackets is not
    // fixed by the test.
    struct Case {
        std::vector<std::string> drivers;
        bool silent;
        std::string lineStart;
        std::string lineEnd;
    };
    // The cases cover an empty list, a failure followed by a driver that opens, and a list in
    // which every driver fails.
    const Case cases[] = {
        {{}, true, "AudioPlayer: no audio driver is asked for; running silent", ""},
        {{"no-such-driver", "dummy"}, false, "AudioPlayer: no audio device opens with no-such-driver (",
         "); playing into the dummy driver"},
        {{"no-such-driver", "other-driver"}, true, "AudioPlayer: no audio device opens with no-such-driver (",
         "); running silent"},
    };
    for (const Case& c : cases) {
        AudioPlayer::destroyInstance();
        // Clearing after the old player is gone means the count below covers only what the new one
        // logs.
        logs.clear();
        AudioPlayer::setDriverOrder(c.drivers);
        AudioPlayer* audio = AudioPlayer::getInstance();
        EXPECT_EQ(audio->isSilent(), c.silent) << c.lineStart;
        ASSERT_EQ(logs.lines().size(), 1u) << c.lineStart;
        const std::string& line = logs.lines()[0];
        EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << line;
        EXPECT_TRUE(line.size() >= c.lineEnd.size() && line.compare(line.size() - c.lineEnd.size(),
                                                                    c.lineEnd.size(), c.lineEnd) == 0)
            << line;
        // Recording, which the game's tests read, works whatever was opened.
        audio->setRecording(true);
        // One argument is passed but five are noted, as the defaults are recorded like given
        // values.
        audio->playEffect("SE_Button.wav");
        EXPECT_EQ(audio->getRecordedCalls(), std::vector<std::string>{"playEffect SE_Button.wav false 1 0 1"});
    }
}

TEST_F(AudioPlayerTest, AlsaWithoutASoundCardWritesNothingOnStderr)
{
    AudioPlayer::destroyInstance();
    AudioPlayer::setDriverOrder({"alsa"});
    // Text already buffered must reach the real stderr before the switch, or it would be counted
    // as captured output.
    std::fflush(stderr);
    FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    int savedStderr = dup(STDERR_FILENO);
    // Redirecting the descriptor, not just the C++ stream, also catches what a C library prints by
    // itself while the device is opened.
    dup2(fileno(captured), STDERR_FILENO);
    bool silent = AudioPlayer::getInstance()->isSilent();
    // Flushing before the descriptor is restored sends buffered text to the capture file; later it
    // would escape the check.
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    std::string written;
    std::rewind(captured);
    // The character is held in an int so that the byte 0xFF isn't mistaken for EOF.
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) written += static_cast<char>(c);
    std::fclose(captured);
    // Where ALSA does open a device there is no failure to observe, so the test is skipped instead
    // of passing emptily.
    if (!silent) GTEST_SKIP() << "this machine has a sound card that ALSA opens";
    EXPECT_EQ(written, "");
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].rfind("AudioPlayer: no audio device opens with alsa (", 0), 0u) << logs.lines()[0];
}

} // namespace
} // namespace engine
