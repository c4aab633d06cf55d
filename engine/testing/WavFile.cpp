/*
 * Builds a WAV file in memory: the header, with sizes worked out from the sample count beforehand,
 * then the samples, every number low byte first.
 */
#include "engine/testing/WavFile.h"

#include <cstdint>

namespace engine {
namespace testing {

std::string makeWavFile(int milliseconds)
{
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::string data;
    auto put16 = [&](std::uint16_t v) {
        data += static_cast<char>(v & 0xFF);
        data += static_cast<char>(v >> 8);
    };
    auto put32 = [&](std::uint32_t v) {
        put16(static_cast<std::uint16_t>(v & 0xFFFF));
        put16(static_cast<std::uint16_t>(v >> 16));
    };
    data += "RIFF";
    // 36 is the rest of the header after this field: 4 + 24 + 8 bytes.
    put32(36 + samples * 2);
    data += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(samples * 2);
    // The level flips every 50 samples, so one wave lasts 100.
    for (std::uint32_t i = 0; i < samples; ++i) put16((i / 50) % 2 ? 0x0400 : 0xFC00);
    return data;
}

} // namespace testing
} // namespace engine
