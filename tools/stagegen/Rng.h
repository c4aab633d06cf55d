#pragma once

#include <cstdint>

/// A small random generator with the same sequence on every compiler and standard library, so that a seed
/// gives the same stages everywhere (std::uniform_int_distribution is allowed to differ between libraries).
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}

    /// The next 64 random bits (SplitMix64).
    uint64_t next()
    {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    /// A number from 0 to bound - 1; bound must be at least 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }

    /// True with probability percent / 100.
    bool chance(int percent) { return below(100) < percent; }

    /// A seed for an independent stream, derived from this seed and a stream number.
    static uint64_t streamSeed(uint64_t seed, uint64_t stream)
    {
        Rng mixer(seed ^ (stream * 0xd1b54a32d192ed03ULL));
        mixer.next();
        return mixer.next();
    }

private:
    uint64_t _state;
};
