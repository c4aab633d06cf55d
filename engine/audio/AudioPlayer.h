#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// The simple audio player over SDL2_mixer: one background-music channel and many short effects, by file name.
///
/// File names resolve through the file utilities' search paths; a file that resolves to nothing or cannot be
/// decoded plays nothing and is logged once. The player opens the audio device when it is made, trying the
/// drivers of `setDriverOrder` in turn; when the first fails, one log line says so (the audio library's own
/// messages are kept off stderr). When none opens, or none is given, it runs silent and answers every call as if
/// it played. Pitch is accepted and ignored (SDL2_mixer has no pitch control).
///
/// In recording mode every call of the operations below is also noted, in order, as one line: the function's
/// name and its arguments separated by blanks, bools as true / false and numbers as %g prints them, for example
/// "playEffect SE_Button.mp3 false 1 0 1" or "isBackgroundMusicPlaying".
class AudioPlayer {
public:
    /// The player of the process, made (and its device opened) on first use; never null.
    static AudioPlayer* getInstance();
    /// Stops everything, releases all sound data and closes the device; the next `getInstance()` starts afresh.
    static void destroyInstance();
    /// The SDL audio drivers tried in order when the player is made; "" is SDL's own choice, which honours the
    /// SDL_AUDIODRIVER variable. Default: "", then "dummy" (a device that plays into nothing). An empty list
    /// opens no device: the player runs silent.
    static void setDriverOrder(std::vector<std::string> drivers);

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// True when no audio device could be opened.
    bool isSilent() const { return _silent; }

    /// Loads the music so that playing it starts at once.
    void preloadBackgroundMusic(const std::string& file);
    /// Replaces the music that plays (or is paused) with `file`.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    /// Stops the music and keeps its data loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Resumes paused music; stopped music stays stopped.
    void resumeBackgroundMusic();
    /// True while music plays: paused, stopped or finished music is not playing.
    bool isBackgroundMusicPlaying() const;
    /// Volumes run from 0 to 1.
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    /// Also changes the effects that play now.
    void setEffectsVolume(float volume);

    void preloadEffect(const std::string& file);
    /// Starts the effect and answers its id (never 0), or 0 when the file plays nothing. Pan runs from -1 (left)
    /// to 1 (right); gain scales the effects volume.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    /// Stops the effect with that id if it still plays.
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Turns recording mode on or off; the recorded lines are kept until cleared.
    void setRecording(bool recording) { _recording = recording; }
    const std::vector<std::string>& getRecordedCalls() const { return _calls; }
    void clearRecordedCalls() { _calls.clear(); }

private:
    struct Channel {
        unsigned id = 0;
        float gain = 1;
    };

    AudioPlayer();
    ~AudioPlayer();
    bool openDevice();
    void record(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    /// The full path of a sound file, or "" (logged once per name) when it resolves to nothing.
    std::string resolve(const std::string& file);
    void reportOnce(const std::string& file, const std::string& what);
    /// The sound of `file` from `loaded`, decoded and kept there on first use; null (logged once) when it cannot be.
    template <typename Sound>
    Sound* load(std::unordered_map<std::string, Sound*>& loaded, const std::string& file,
                Sound* (*decode)(const char* path));
    int freeChannel();
    void applyChannelVolume(int channel);

    bool _silent = true;
    bool _recording = false;
    mutable std::vector<std::string> _calls;
    std::unordered_set<std::string> _reported;

    std::unordered_map<std::string, Mix_Music*> _music;
    std::unordered_map<std::string, Mix_Chunk*> _effects;
    enum class MusicState { Stopped, Playing, Paused };
    MusicState _musicState = MusicState::Stopped;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    std::vector<Channel> _channels;
    unsigned _lastEffectId = 0;
};

} // namespace engine
