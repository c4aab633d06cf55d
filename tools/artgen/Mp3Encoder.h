#pragma once

#include <string>
#include <vector>

/// Encodes mono samples at 44100 Hz into an MP3 file (MPEG-1 Layer III, constant bit rate, no tag).
class Mp3Encoder {
public:
    /// Writes `samples` (full scale 1) to `path`; false, with `error` naming the file, when it fails.
    static bool write(const std::string& path, const std::vector<float>& samples, int kilobitsPerSecond,
                      std::string& error);
};
