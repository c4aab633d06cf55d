/*
 * Builds a sound by adding voices sample by sample into one buffer of fixed length. Notes and
 * sweeps share one oscillator loop, noise has its own, and both take their level from the same
 * envelope. Voices add up, so overlapping ones can pass full scale until a closing normalize
 * brings the peak back.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

double envelope(double t, double duration, double decay)
{
    const double attack = 0.005;
    const double release = 0.01;
    double level = t < attack ? t / attack : std::exp(-decay * (t - attack));
    if (t > duration - release) {
        level *= std::max(0.0, (duration - t) / release);
    }
    return level;
}

double wave(Waveform shape, double phase)
{
    const double x = phase - std::floor(phase);
    switch (shape) {
    case Waveform::Sine:
        return std::sin(2 * M_PI * x);
    case Waveform::Triangle:
        return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    case Waveform::Square:
        // A softened square (a saturated sine) is kinder to small speakers than a hard one.
        return std::tanh(std::sin(2 * M_PI * x) * 4);
    }
    return 0;
}

} // namespace

Synth::Synth(double seconds) : _samples(static_cast<size_t>(seconds * SAMPLE_RATE), 0.0f) {}

void Synth::tone(double start, double duration, double from, double to, Waveform shape, double gain, double decay)
{
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    const size_t count = static_cast<size_t>(duration * SAMPLE_RATE);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double frequency = from + (to - from) * (t / duration);
        // Summing the phase keeps a glide continuous; multiplying the current frequency by t would
        // bend the pitch past `to`.
        phase += frequency / SAMPLE_RATE;
        _samples[first + i] += static_cast<float>(gain * envelope(t, duration, decay) * wave(shape, phase));
    }
}

void Synth::note(double start, double duration, double frequency, Waveform shape, double gain, double decay)
{
    tone(start, duration, frequency, frequency, shape, gain, decay);
}

void Synth::sweep(double start, double duration, double from, double to, Waveform shape, double gain, double decay)
{
    tone(start, duration, from, to, shape, gain, decay);
}

// The noise state carries over between calls, so adding or reordering bursts changes the later
// ones.
void Synth::noise(double start, double duration, double gain, double decay)
{
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    const size_t count = static_cast<size_t>(duration * SAMPLE_RATE);
    for (size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        // xorshift32: a fixed, portable sequence.
        _noiseState ^= _noiseState << 13;
        _noiseState ^= _noiseState >> 17;
        _noiseState ^= _noiseState << 5;
        const double white = static_cast<double>(_noiseState) / 4294967295.0 * 2 - 1;
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        _samples[first + i] += static_cast<float>(gain * envelope(t, duration, decay) * white);
    }
}

void Synth::normalize(double peak)
{
    float loudest = 0;
    for (float s : _samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silence, or an empty buffer, has no peak to divide by and stays as it is.
    if (loudest <= 0) {
        return;
    }
    const float factor = static_cast<float>(peak / loudest);
    for (float& s : _samples) {
        s *= factor;
    }
}
