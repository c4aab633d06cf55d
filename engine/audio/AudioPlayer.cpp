/*
 * Plays one piece of music and many overlapping effects through SDL_mixer, behind a single shared
 * player. The constructor tries the drivers in their set order; if none opens, the player runs
 * silent, still resolving file names and keeping the music state and volumes, but leaving the
 * mixer alone. Files are resolved to a path, decoded on first use and kept until the player is
 * destroyed. Each effect gets a mixer channel and an id, by which it can be stopped later. While
 * recording is on, the public playback and volume calls are also written down as lines of text.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

AudioPlayer* s_player = nullptr;

// The empty name leaves the choice to SDL; the dummy driver is the fallback. As a static inside
// the function, the list exists from its first use, whoever asks first.
std::vector<std::string>& driverOrder()
{
    static std::vector<std::string> drivers{"", "dummy"};
    return drivers;
}

// The channel count doubles on demand: 16, 32, 64, 128, 256.
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

const char* text(bool value)
{
    return value ? "true" : "false";
}

const char* driverName(const std::string& driver)
{
    return driver.empty() ? "SDL's own choice" : driver.c_str();
}

// ALSA writes every step of a failed open to stderr (nine lines where there is no sound card); the player reports
// the failure itself, in one log line. SDL loads the same libasound, so the handler covers its calls too.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

AudioPlayer* AudioPlayer::getInstance()
{
    if (!s_player) s_player = new AudioPlayer();
    return s_player;
}

void AudioPlayer::destroyInstance()
{
    // Clearing the pointer lets the next `getInstance()` build a new player, and makes a second
    // destroy do nothing.
    delete s_player;
    s_player = nullptr;
}

// The order is read only in the constructor, so it has to be set before the first `getInstance()`,
// or between a destroy and the next one.
void AudioPlayer::setDriverOrder(std::vector<std::string> drivers)
{
    driverOrder() = std::move(drivers);
}

AudioPlayer::AudioPlayer()
{
    // Set before the first driver is tried, so that a failed open is already quiet.
    snd_lib_error_set_handler(dropAlsaMessage);
    const std::vector<std::string>& drivers = driverOrder();
    if (drivers.empty()) {
        log("AudioPlayer: no audio driver is asked for; running silent");
        return;
    }
    std::string firstFailure;
    for (const std::string& driver : drivers) {
        // The override priority puts the hint above an environment variable. It is reset after
        // each attempt, so that one driver's name does not carry over to the next.
        if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        bool opened = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (opened) {
            _silent = false;
            if (!firstFailure.empty()) {
                log("AudioPlayer: %s; playing into the %s driver", firstFailure.c_str(), SDL_GetCurrentAudioDriver());
            }
            return;
        }
        // Only the first failure is kept: it concerns the preferred driver, while the later ones
        // are fallbacks.
        if (firstFailure.empty()) {
            firstFailure =
                std::string("no audio device opens with ") + driverName(driver) + " (" + SDL_GetError() + ")";
        }
    }
    log("AudioPlayer: %s; running silent", firstFailure.c_str());
}

bool AudioPlayer::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the init above, so that a failed attempt leaves nothing open and the next driver
        // starts afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Sized by what the mixer really allocated, so that each index in `_channels` is a valid
    // channel number.
    _channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    return true;
}

AudioPlayer::~AudioPlayer()
{
    // A silent player has opened no device. Otherwise playback stops first, then the sounds are
    // freed, and only then is the mixer closed.
    if (_silent) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : _effects) Mix_FreeChunk(entry.second);
    for (auto& entry : _music) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::record(const char* format, ...) const
{
    if (!_recording) return;
    // Longer lines are cut to 1023 characters.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    _calls.emplace_back(line);
}

void AudioPlayer::reportOnce(const std::string& file, const std::string& what)
{
    // Keyed by file name alone, so a file gets one line in the log however often it is asked for
    // and whatever goes wrong.
    if (_reported.insert(file).second) log("AudioPlayer: %s %s; it plays nothing", file.c_str(), what.c_str());
}

std::string AudioPlayer::resolve(const std::string& file)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) reportOnce(file, "is not found");
    return path;
}

template <typename Sound>
Sound* AudioPlayer::load(std::unordered_map<std::string, Sound*>& loaded, const std::string& file,
                         Sound* (*decode)(const char* path))
{
    std::string path = resolve(file);
    if (path.empty()) return nullptr;
    // Keyed by the resolved path, so two names for the same file share one sound. A failed decode
    // is not stored and is tried again on the next call. The map owns the sounds; callers must not
    // free them.
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    Sound* sound = decode(path.c_str());
    if (!sound) {
        reportOnce(file, std::string("cannot be decoded (") + Mix_GetError() + ")");
        return nullptr;
    }
    loaded.emplace(path, sound);
    return sound;
}

void AudioPlayer::preloadBackgroundMusic(const std::string& file)
{
    record("preloadBackgroundMusic %s", file.c_str());
    if (_silent) {
        resolve(file);
        return;
    }
    load(_music, file, Mix_LoadMUS);
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    record("playBackgroundMusic %s %s", file.c_str(), text(loop));
    if (!_silent) Mix_HaltMusic();
    // Set before the new file is looked up, so a missing or broken file leaves the player stopped,
    // not on the old music.
    _musicState = MusicState::Stopped;
    if (_silent) {
        if (!resolve(file).empty()) _musicState = MusicState::Playing;
        return;
    }
    Mix_Music* music = load(_music, file, Mix_LoadMUS);
    if (!music) return;
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in `playEffect` counts repeats,
    // where 0 means once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log("AudioPlayer: cannot play %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    _musicState = MusicState::Playing;
}

void AudioPlayer::stopBackgroundMusic()
{
    record("stopBackgroundMusic");
    if (!_silent) Mix_HaltMusic();
    _musicState = MusicState::Stopped;
}

void AudioPlayer::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic");
    if (_musicState != MusicState::Playing) return;
    if (!_silent) Mix_PauseMusic();
    _musicState = MusicState::Paused;
}

void AudioPlayer::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic");
    if (_musicState != MusicState::Paused) return;
    if (!_silent) Mix_ResumeMusic();
    _musicState = MusicState::Playing;
}

// A silent player has no music that could run out, so it answers true until it is paused or
// stopped.
bool AudioPlayer::isBackgroundMusicPlaying() const
{
    record("isBackgroundMusicPlaying");
    if (_musicState != MusicState::Playing) return false;
    // Music played once ends by itself.
    return _silent || Mix_PlayingMusic() != 0;
}

float AudioPlayer::getBackgroundMusicVolume() const
{
    record("getBackgroundMusicVolume");
    return _musicVolume;
}

void AudioPlayer::setBackgroundMusicVolume(float volume)
{
    record("setBackgroundMusicVolume %g", static_cast<double>(volume));
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!_silent) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

float AudioPlayer::getEffectsVolume() const
{
    record("getEffectsVolume");
    return _effectsVolume;
}

void AudioPlayer::setEffectsVolume(float volume)
{
    record("setEffectsVolume %g", static_cast<double>(volume));
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // Reapplied to each channel with its own gain, so effects already playing follow the change.
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        applyChannelVolume(static_cast<int>(channel));
    }
}

void AudioPlayer::applyChannelVolume(int channel)
{
    if (_silent) return;
    // The clamp applies to the product, so a gain above 1 can make up for a low volume: 0.25 with
    // gain 2 plays at 0.5.
    Mix_Volume(channel, mixerVolume(_effectsVolume * _channels[static_cast<std::size_t>(channel)].gain));
}

void AudioPlayer::preloadEffect(const std::string& file)
{
    record("preloadEffect %s", file.c_str());
    if (_silent) {
        resolve(file);
        return;
    }
    load(_effects, file, Mix_LoadWAV);
}

int AudioPlayer::freeChannel()
{
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        // A paused effect still holds its channel, as it may be resumed.
        if (!Mix_Playing(static_cast<int>(channel)) && !Mix_Paused(static_cast<int>(channel))) {
            return static_cast<int>(channel);
        }
    }
    if (_channels.size() >= static_cast<std::size_t>(kMaxChannels)) return -1;
    int first = static_cast<int>(_channels.size());
    _channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
    // If the mixer grants no more channels, the count has not grown and there is none to give.
    // Otherwise the first new one is free.
    return static_cast<int>(_channels.size()) > first ? first : -1;
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    record("playEffect %s %s %g %g %g", file.c_str(), text(loop), static_cast<double>(pitch),
           static_cast<double>(pan), static_cast<double>(gain));
    // 0 means "not played", so the counter skips it when it wraps round.
    if (++_lastEffectId == 0) ++_lastEffectId;
    if (_silent) return resolve(file).empty() ? 0 : _lastEffectId;

    Mix_Chunk* chunk = load(_effects, file, Mix_LoadWAV);
    if (!chunk) return 0;
    int channel = freeChannel();
    if (channel < 0) {
        log("AudioPlayer: all %d channels are busy; %s is not played", kMaxChannels, file.c_str());
        return 0;
    }
    Channel& slot = _channels[static_cast<std::size_t>(channel)];
    // Taking over the channel replaces the id of the effect that used it before, so that old id no
    // longer stops anything.
    slot.id = _lastEffectId;
    slot.gain = std::max(gain, 0.0f);
    applyChannelVolume(channel);
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 gives 255 on both, 0.5 gives 128 on the left and 255 on
    // the right.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log("AudioPlayer: cannot play %s: %s", file.c_str(), Mix_GetError());
        slot.id = 0;
        return 0;
    }
    return slot.id;
}

void AudioPlayer::stopEffect(unsigned id)
{
    record("stopEffect %u", id);
    // 0 is what a failed `playEffect` returns, so stopping it must not touch a channel whose id is
    // 0.
    if (_silent || id == 0) return;
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].id == id) Mix_HaltChannel(static_cast<int>(channel));
    }
}

void AudioPlayer::stopAllEffects()
{
    record("stopAllEffects");
    // Channel -1 stands for all channels in the mixer's calls; the music is separate and plays on.
    if (!_silent) Mix_HaltChannel(-1);
}

void AudioPlayer::pauseAllEffects()
{
    record("pauseAllEffects");
    if (!_silent) Mix_Pause(-1);
}

void AudioPlayer::resumeAllEffects()
{
    record("resumeAllEffects");
    if (!_silent) Mix_Resume(-1);
}

} // namespace engine
