#pragma once

#include <cstdint>
#include <vector>

enum class Waveform { Sine, Triangle, Square };

/// A mono sample buffer that notes, pitch sweeps and noise bursts are mixed into, at 44100 samples a second.
/// Everything is computed from its arguments alone (the noise from a fixed seed), so a sound comes out the same
/// on every run.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    explicit Synth(double seconds);

    /// Adds a tone from `start` for `duration` seconds: a 5 ms rise, then an exponential fall at `decay` per
    /// second (0 holds the level), and a 10 ms fade at its end so that nothing clicks.
    void note(double start, double duration, double frequency, Waveform wave, double gain, double decay);
    /// Adds a tone whose pitch glides from `from` to `to` Hz over its duration.
    void sweep(double start, double duration, double from, double to, Waveform wave, double gain, double decay);
    /// Adds white noise, for clicks and hi-hats.
    void noise(double start, double duration, double gain, double decay);
    /// Scales the buffer so that its loudest sample is `peak` (of full scale 1).
    void normalize(double peak);

    const std::vector<float>& samples() const { return _samples; }

private:
    void tone(double start, double duration, double from, double to, Waveform wave, double gain, double decay);

    std::vector<float> _samples;
    uint32_t _noiseState = 0x2545F491u;
};
