/*
 * Stands between the game and the audio player and applies the player's sound and music switches.
 * The switches are loaded once, on first use, and kept as "off" flags that are checked before
 * anything is started or resumed. Pausing, preloading and volume changes pass straight through.
 * The id of the latest playback is remembered by file name, so that an effect can be stopped by
 * either name or id.
 */
#include "App/SoundManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/UserDefault.h"

namespace {

SoundManager* s_instance = nullptr;

engine::AudioPlayer* player()
{
    return engine::AudioPlayer::getInstance();
}

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

} // namespace

SoundManager* SoundManager::getInstance()
{
    if (!s_instance) {
        s_instance = new SoundManager();
        s_instance->init();
    }
    return s_instance;
}

void SoundManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

bool SoundManager::init()
{
    // The stored flags mean "off", so a missing key, read as false, leaves that output on.
    _soundOff = store()->getBoolForKey("sound_state", false);
    _musicOff = store()->getBoolForKey("music_state", false);
    _vibrateOff = store()->getBoolForKey("vibrate_state", false);
    return true;
}

// Returns 0 without playing when sound is off.
unsigned SoundManager::playSound(const char* file, bool loop, float pitch, float pan, float gain)
{
    if (_soundOff) return 0;
    unsigned id = player()->playEffect(file, loop, pitch, pan, gain);
    // emplace() does not replace an entry that is already there, so without this the old id would
    // stay. After the same file is played twice, stopping it by name reaches the later playback.
    _playingEffects.erase(file);
    _playingEffects.emplace(file, id);
    return id;
}

void SoundManager::pauseAllSound()
{
    player()->pauseAllEffects();
}

void SoundManager::resumeAllSound()
{
    if (_soundOff) return;
    player()->resumeAllEffects();
}

void SoundManager::stopSound(const char* file)
{
    // Switching sound off has already stopped all effects, so there is nothing to do here.
    if (_soundOff) return;
    auto found = _playingEffects.find(file);
    if (found == _playingEffects.end()) return;
    // Copied first, because erasing the entry makes the iterator invalid.
    unsigned int id = found->second;
    _playingEffects.erase(file);
    player()->stopEffect(id);
}

void SoundManager::stopSound(int id)
{
    player()->stopEffect(static_cast<unsigned>(id));
    for (auto entry = _playingEffects.begin(); entry != _playingEffects.end();) {
        if (entry->second == static_cast<unsigned int>(id)) {
            // erase() returns the next entry; advancing the erased iterator instead would be
            // undefined behavior.
            entry = _playingEffects.erase(entry);
        } else {
            ++entry;
        }
    }
}

void SoundManager::stopAllSound()
{
    player()->stopAllEffects();
}

void SoundManager::preLoadSound(const char* file)
{
    player()->preloadEffect(file);
}

void SoundManager::setSoundVolume(float volume)
{
    player()->setEffectsVolume(volume);
}

void SoundManager::preLoadBackgroundMusic(const char* file)
{
    player()->preloadBackgroundMusic(file);
}

void SoundManager::playBackgroundMusic(const char* file)
{
    playBackgroundMusic(file, true);
}

void SoundManager::playBackgroundMusic(const char* file, bool loop)
{
    // A request made while music is off is dropped, not remembered: switching music on later
    // resumes what the player holds and does not start this file.
    if (_musicOff) return;
    player()->playBackgroundMusic(file, loop);
}

void SoundManager::pauseBackgroundMusic()
{
    player()->pauseBackgroundMusic();
}

void SoundManager::resumeBackgroundMusic()
{
    if (_musicOff) return;
    player()->resumeBackgroundMusic();
}

void SoundManager::stopBackgroundMusic()
{
    player()->stopBackgroundMusic();
}

bool SoundManager::isBackgroundMusicPlaying()
{
    return player()->isBackgroundMusicPlaying();
}

void SoundManager::setBackgroundMusicVolume(float volume)
{
    player()->setBackgroundMusicVolume(volume);
}

void SoundManager::vibrate() {}

void SoundManager::pauseAll()
{
    pauseBackgroundMusic();
    pauseAllSound();
}

// Both halves check their own switch, so coming back to the app does not bring back music or
// effects that are off.
void SoundManager::resumeAll()
{
    resumeAllSound();
    resumeBackgroundMusic();
}

void SoundManager::stopAll()
{
    stopAllSound();
    stopBackgroundMusic();
}

bool SoundManager::isSoundEnable()
{
    return !_soundOff;
}

bool SoundManager::isBackgroundMusicEnable()
{
    return !_musicOff;
}

void SoundManager::setSoundEnable(bool on)
{
    _soundOff = !on;
    saveSoundState();
    // Effects are stopped, not paused, so switching sound on again does not continue them.
    if (!on) stopAllSound();
}

bool SoundManager::setBackgroundMusicEnable(bool on)
{
    // Must be set before the resume below, which returns early while the flag says off.
    _musicOff = !on;
    saveBackgroundMusicState();
    if (on) {
        resumeBackgroundMusic();
        // Tells the caller whether music is really running now; on false, a track still has to be
        // started.
        return isBackgroundMusicPlaying();
    }
    // Paused and not stopped, so that switching music on again can resume it.
    if (isBackgroundMusicPlaying()) pauseBackgroundMusic();
    return false;
}

void SoundManager::setVibrateEnable(bool on)
{
    _vibrateOff = !on;
    saveVibrateState();
}

void SoundManager::saveSoundState()
{
    store()->setBoolForKey("sound_state", _soundOff);
}

void SoundManager::saveBackgroundMusicState()
{
    store()->setBoolForKey("music_state", _musicOff);
}

void SoundManager::saveVibrateState()
{
    store()->setBoolForKey("vibrate_state", _vibrateOff);
    store()->flush();
}
