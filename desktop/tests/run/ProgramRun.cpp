#include "desktop/tests/run/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace run {

Result runProgram(const std::vector<std::string>& args, const std::string& workDir,
                  const std::vector<std::pair<std::string, std::string>>& env, double stopAfterSeconds)
{
    const std::string logPath = workDir + "/program-output.txt";
    std::vector<std::string> argv{ZUPO_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argvPointers;
    for (std::string& arg : argv) argvPointers.push_back(arg.data());
    argvPointers.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log < 0 || chdir(workDir.c_str()) != 0) _exit(127);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(argvPointers[0], argvPointers.data());
        _exit(127);
    }
    Result result;
    if (pid < 0) return result;
    if (stopAfterSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(stopAfterSeconds));
        kill(pid, SIGTERM);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.output = readFile(logPath);
    return result;
}

engine::Size pngSize(const std::string& path)
{
    const std::string data = readFile(path);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return engine::Size::ZERO;
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return static_cast<float>(value);
    };
    return engine::Size(word(16), word(20));
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace run
