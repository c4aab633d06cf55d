#pragma once

// Runs the desktop program as a player would, in a folder of its own, and reads what it leaves behind.

#include "engine/base/Size.h"

#include <string>
#include <utility>
#include <vector>

namespace run {

struct Result {
    /// The exit status, or -1 when the program did not exit normally.
    int status = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs `zupo` with `args` in the folder `workDir`, with the environment changes `env` (name, value), and waits for
/// it; with `stopAfterSeconds` > 0 sends SIGTERM that long after the start.
Result runProgram(const std::vector<std::string>& args, const std::string& workDir,
                  const std::vector<std::pair<std::string, std::string>>& env = {}, double stopAfterSeconds = 0);

/// The pixel size of the PNG file `path`; zero when it is not a PNG file.
engine::Size pngSize(const std::string& path);

/// The whole file; "" when it cannot be read.
std::string readFile(const std::string& path);

} // namespace run
