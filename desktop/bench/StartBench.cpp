// Start-up: the time from exec to the first presented frame of `zupo --headless --frames 1` (it says "zupo: first
// frame shown" on stderr once that frame is presented), in runs paired with a floor program that does the least a
// headless program can do to show a frame (a bare EGL context, one cleared framebuffer read back). It also loads
// the seven sprite sheets of the start-up in process, to tell how much of the start they take. Prints both medians
// and, last, their ratio.
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 15;
constexpr int kLoads = 5;

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// Runs `argv` with `environment` and times it from the spawn to the first stderr line that starts with
/// `marker`; false, with a message, when it fails or never says it.
bool timeUntil(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               const std::string& marker, Run& run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);

    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::printf("bench_start: cannot run %s: %s\n", args[0], std::strerror(spawned));
        return false;
    }
    std::string output;
    bool seen = false;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
        if (!seen && (output.rfind(marker, 0) == 0 || output.find("\n" + marker) != std::string::npos)) {
            run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            seen = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("bench_start: %s did not show its first frame:\n%s\n", args[0], output.c_str());
        return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The median time to add `sheets` to a fresh director's caches, with a headless GL context as at start-up.
double medianLoadMilliseconds(const std::vector<std::string>& sheets)
{
    std::vector<double> times;
    for (int i = 0; i < kLoads; ++i) {
        engine::testing::Harness::Options options;
        options.drawing = true;
        engine::testing::Harness harness(options);
        harness.director()->setContentScaleFactor(2);
        engine::FileUtils::getInstance()->setResourceRoot(ZUPO_BUILD_RESOURCES_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});
        Clock::time_point start = Clock::now();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(sheets);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(times);
}

} // namespace

int main()
{
    // The program's stored settings go to a folder of their own, not the user's.
    std::string dataHome = (std::filesystem::temp_directory_path() / "zupo-bench-start-XXXXXX").string();
    if (!mkdtemp(dataHome.data())) {
        std::printf("bench_start: cannot make a temporary folder\n");
        return 1;
    }
    std::vector<std::string> environment{"XDG_DATA_HOME=" + dataHome};
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0) environment.emplace_back(*entry);
    }

    std::vector<double> floorTimes, zupoTimes, floorPeaks, zupoPeaks;
    bool ok = true;
    for (int pair = 0; pair < kPairs && ok; ++pair) {
        Run floor, zupo;
        // Alternating which runs first evens out what one run leaves warm for the next.
        for (int turn = 0; turn < 2 && ok; ++turn) {
            if ((turn == 0) == (pair % 2 == 0)) {
                ok = timeUntil({ZUPO_START_FLOOR}, environment, "floor: first frame shown", floor);
            } else {
                ok = timeUntil({ZUPO_PROGRAM, "--headless", "--frames", "1"}, environment, "zupo: first frame shown",
                               zupo);
            }
        }
        floorTimes.push_back(floor.milliseconds);
        zupoTimes.push_back(zupo.milliseconds);
        floorPeaks.push_back(floor.peakMegabytes);
        zupoPeaks.push_back(zupo.peakMegabytes);
    }
    std::filesystem::remove_all(dataHome);
    if (!ok) return 1;

    double sheets = medianLoadMilliseconds({"main_gameimage.plist", "main_gameimage2.plist", "main_gameimage3.plist",
                                            "main_language.plist", "title_gameimage.plist", "housead_image.plist",
                                            "help_gameimage.plist"});
    double floorMedian = median(floorTimes);
    double zupoMedian = median(zupoTimes);
    std::printf("floor (bare EGL context, one cleared frame read back): median %.1f ms, peak RSS %.1f MB (%d runs)\n",
                floorMedian, median(floorPeaks), kPairs);
    std::printf("zupo --headless --frames 1, exec to first presented frame: median %.1f ms, peak RSS %.1f MB "
                "(%d runs)\n",
                zupoMedian, median(zupoPeaks), kPairs);
    std::printf("the seven sprite sheets of the start-up, loaded in process: median %.1f ms (%d loads)\n", sheets,
                kLoads);
    std::printf("start to first frame: ratio %.2f (zupo median %.1f ms, bare EGL floor median %.1f ms)\n",
                zupoMedian / floorMedian, zupoMedian, floorMedian);
    return 0;
}
