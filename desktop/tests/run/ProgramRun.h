#pragma once

// Runs the desktop program as a player would, in a folder of its own, and reads what it leaves behind.

#include "engine/base/Size.h"

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace run {

using Environment = std::vector<std::pair<std::string, std::string>>;

struct Result {
    /// The exit status, or -1 when the program did not exit normally.
    int status = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// `zupo` started with `args` in the folder `workDir`, with the environment changes `env` (name, value), running
/// while a test works with it. One still running when the object goes is killed.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& workDir, const Environment& env = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool isRunning();
    /// Sends SIGTERM, which ends a run as closing its window does.
    void stop();
    /// Waits for the end, at most `timeoutSeconds` when that is above 0; a program still running gives status -1.
    Result wait(double timeoutSeconds = 0);
    /// Standard output and standard error so far.
    std::string output() const;

private:
    std::string _logPath;
    pid_t _pid = -1;
    bool _exited = false;
    int _waitStatus = 0;
};

/// Runs `zupo` with `args` in the folder `workDir`, with the environment changes `env` (name, value), and waits for
/// it; with `stopAfterSeconds` > 0 sends SIGTERM that long after the start.
Result runProgram(const std::vector<std::string>& args, const std::string& workDir, const Environment& env = {},
                  double stopAfterSeconds = 0);

/// The pixel size of the PNG file `path`; zero when it is not a PNG file.
engine::Size pngSize(const std::string& path);

/// The whole file; "" when it cannot be read.
std::string readFile(const std::string& path);

} // namespace run
