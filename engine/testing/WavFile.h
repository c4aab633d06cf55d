#pragma once

#include <string>

namespace engine {
namespace testing {

/// The bytes of a mono 16-bit PCM WAV file holding `milliseconds` of a quiet square wave, for audio tests.
std::string makeWavFile(int milliseconds);

} // namespace testing
} // namespace engine
