/*
 * Starts the desktop program as a child process, with its output going to a log file in the work
 * folder, and collects its exit status and that log. The constructor spawns, isRunning() polls and
 * reaps, and stop(), wait() and the destructor go through isRunning() first. `_pid`, `_exited` and
 * `_waitStatus` carry the child's state between them: once it is reaped, its pid is not signalled
 * or waited for again. runProgram() wraps one such run from start to end.
 */
#include "desktop/tests/run/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace run {

namespace {

// The pointers borrow the strings' own buffers, so `texts` must stay alive and unchanged until the
// spawn. The closing null ends the list, as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

// posix_spawn rather than fork: the test process may run GL driver threads, and a forked child of a threaded
// process may only make async-signal-safe calls before exec.
Program::Program(const std::vector<std::string>& args, const std::string& workDir, const Environment& env)
    : _logPath(workDir + "/program-output.txt")
{
    std::vector<std::string> argv{ZUPO_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> environment;
    for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
    // Inherited variables are copied unless `env` names them, so no name appears twice with two
    // values. With {"A", "1"} in `env`, an inherited "A=0" is dropped and "AB=0" stays, because
    // whole names are compared.
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& change : env) replaced = replaced || change.first == name;
        if (!replaced) environment.push_back(variable);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added. The log is opened before the
    // change of folder, so a relative `workDir` is resolved once, from the parent's folder.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envPointers = pointersTo(environment);
    if (posix_spawn(&_pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) != 0) {
        // A failed spawn leaves no child: isRunning() is false from the start and wait() returns
        // at once with status -1.
        _pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

Program::~Program()
{
    if (isRunning()) {
        kill(_pid, SIGKILL);
        // Reaps the killed child, which would otherwise stay as a zombie.
        waitpid(_pid, nullptr, 0);
    }
}

bool Program::isRunning()
{
    if (_pid <= 0 || _exited) return false;
    // WNOHANG returns 0 while the child runs. The call that returns the pid also reaps it, so the
    // status must be kept here: it can't be asked for again.
    if (waitpid(_pid, &_waitStatus, WNOHANG) == _pid) _exited = true;
    return !_exited;
}

void Program::stop()
{
    if (isRunning()) kill(_pid, SIGTERM);
}

Result Program::wait(double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    if (timeoutSeconds <= 0) {
        // isRunning() may itself reap a child that has just ended; the blocking waitpid is then
        // skipped and the stored status used.
        if (isRunning() && waitpid(_pid, &_waitStatus, 0) == _pid) _exited = true;
    } else {
        while (isRunning() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    Result result;
    // A child ended by a signal, or still running at the deadline, keeps the default -1.
    if (_exited && WIFEXITED(_waitStatus)) result.status = WEXITSTATUS(_waitStatus);
    result.output = output();
    return result;
}

std::string Program::output() const
{
    return readFile(_logPath);
}

Result runProgram(const std::vector<std::string>& args, const std::string& workDir, const Environment& env,
                  double stopAfterSeconds)
{
    Program program(args, workDir, env);
    if (stopAfterSeconds > 0) {
        // Sleeps the full time even if the program ends earlier; stop() then finds it gone and
        // sends nothing.
        std::this_thread::sleep_for(std::chrono::duration<double>(stopAfterSeconds));
        program.stop();
    }
    return program.wait();
}

engine::Size pngSize(const std::string& path)
{
    const std::string data = readFile(path);
    // The 8-byte signature, the first chunk's length and type (4 bytes each), then width at 16 and
    // height at 20: 24 bytes are the least that hold both.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return engine::Size::ZERO;
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        // Big-endian: the bytes 00 00 02 80 give 2, then 2 * 256 + 128 = 640. Without the unsigned
        // cast, 0x80 could be sign-extended and spoil the upper bits.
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
