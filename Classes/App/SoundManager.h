#pragma once

#include <string>
#include <unordered_map>

/// The one front for music and effects over the engine's audio player. The switches are kept as off-flags, so a
/// fresh store means everything on; sounds that the player switched off are not started.
class SoundManager {
public:
    static SoundManager* getInstance();
    /// Nothing in the game calls it: the manager lives until the process ends.
    static void destroyInstance();
    virtual ~SoundManager() = default;

    /// Reads the three switches from the store.
    bool init();

    /// The effect's id, or 0 when sound is off (nothing plays).
    unsigned playSound(const char* file, bool loop, float pitch, float pan, float gain);
    void pauseAllSound();
    /// Only when sound is on.
    void resumeAllSound();
    /// Stops the last effect started from `file`; only when sound is on.
    void stopSound(const char* file);
    void stopSound(int id);
    void stopAllSound();
    void preLoadSound(const char* file);
    void setSoundVolume(float volume);

    void preLoadBackgroundMusic(const char* file);
    /// Loops.
    void playBackgroundMusic(const char* file);
    /// Starts nothing while music is off.
    void playBackgroundMusic(const char* file, bool loop);
    void pauseBackgroundMusic();
    /// Only when music is on.
    void resumeBackgroundMusic();
    /// Keeps the music's data loaded.
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float volume);

    /// The game has no vibration: does nothing.
    void vibrate();
    void pauseAll();
    void resumeAll();
    void stopAll();

    bool isSoundEnable();
    bool isBackgroundMusicEnable();
    /// Switching off also stops every effect.
    void setSoundEnable(bool on);
    /// On: resumes the music and answers whether it plays; off: pauses it and answers false.
    bool setBackgroundMusicEnable(bool on);
    void setVibrateEnable(bool on);
    /// The sound and music switches are written without a flush, the vibration switch with one.
    void saveSoundState();
    void saveBackgroundMusicState();
    void saveVibrateState();

private:
    SoundManager() = default;

    bool _musicOff = false;
    bool _soundOff = false;
    bool _vibrateOff = false;
    /// The id last started for each effect file: earlier ids of the file are forgotten, not stopped.
    std::unordered_multimap<std::string, unsigned int> _playingEffects;
};
