// The desktop program in a window under a real X server: stage 1-1, as the shipped stage and hint files hold it,
// is played by dragging the red car out with X pointer events (xdotool), and the program's log and its last frame
// show the clear. xvfb-run starts the server and gives the DISPLAY (desktop/CMakeLists.txt).
//
// Where to press comes from a headless copy of the same game on the same frame: its board's cells in design units,
// turned into the frame's pixels. What the window must show at the end comes from that copy too, once it has
// been cleared by the same drags.

#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Sprite/BlockSprite.h"

#include "desktop/tests/run/ProgramRun.h"

#include "engine/platform/GLView.h"
#include "engine/render/Image.h"
#include "engine/testing/Pixels.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace play;
using Clock = std::chrono::steady_clock;
using engine::Color4B;
using engine::Size;

// Generous: the sanitizer build on a loaded machine starts and draws several times slower than a release build.
constexpr auto kStartTimeout = std::chrono::seconds(60);
constexpr auto kStepTimeout = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The drag of one move, in pointer steps, as a finger would slide.
constexpr int kDragSteps = 12;

/// Waits until `done` answers true or `timeout` has passed; answers what `done` last said.
bool waitFor(const std::function<bool()>& done, Clock::duration timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::vector<char*> argvOf(std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

/// Runs a program found on the PATH to its end; its standard output, or nothing when it fails.
std::optional<std::string> runTool(std::vector<std::string> args)
{
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    std::vector<char*> argv = argvOf(args);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

/// How many lines of the program's output so far hold `text`.
std::size_t countLines(const run::Program& program, const std::string& text)
{
    std::istringstream output(program.output());
    std::size_t count = 0;
    for (std::string line; std::getline(output, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

/// One drag of the plan: from the middle of the block's first cell to the middle of its new one.
struct Drag {
    engine::Vec2 from;
    engine::Vec2 to;
};

/// What the window must take and show, worked out on a headless copy of the game.
struct Plan {
    std::vector<Drag> drags;
    /// Points of the car's column in the board's rows, with the colour each shows once the car has gone.
    std::vector<std::pair<engine::Vec2, Color4B>> afterClear;
    /// The colour of the car where it starts.
    Color4B car;
    engine::Vec2 carStart;
    /// Frame pixels per design unit.
    float scale = 1;
};

const char* const kClearLine = "GameScene: level 1, stage 1 cleared";

Plan planStageOne(const Size& frame)
{
    engine::testing::Harness::Options options = withFrame(frame);
    options.drawing = true;
    PlayWorld world(options);
    world.useShippedData();
    world.goTo(1, 1);
    world.startGame();
    GameLayerNewStage* layer = world.layer();

    Plan plan;
    plan.scale = world.harness.director()->getOpenGLView()->getScale();
    auto car = std::find_if(layer->getBoardBlocks().begin(), layer->getBoardBlocks().end(),
                            [](BlockSprite* block) { return block->getBlockKind() == BlockKindPlayer; });
    if (car == layer->getBoardBlocks().end()) return plan;
    const int carColumn = (*car)->getCurrentX();
    plan.carStart = PlayWorld::cell(carColumn, (*car)->getCurrentY());
    plan.car = world.harness.pixelAt(plan.carStart);

    for (const MoveModel& move : layer->getHintMoves()) {
        BlockSprite* block = layer->getBoardBlocks().at(static_cast<std::size_t>(move.getBlockId()));
        const int col = block->getCurrentX();
        const int row = block->getCurrentY();
        plan.drags.push_back({PlayWorld::cell(col, row), PlayWorld::cell(move.getX(), move.getY())});
        world.dragCells(col, row, static_cast<float>(move.getX() - col), static_cast<float>(move.getY() - row));
        world.harness.step();
    }
    // The car drives off and the game ends a second after the win.
    world.harness.stepSeconds(1.5f);
    if (!layer->getIsCleared()) plan.drags.clear();
    for (int row = 0; row < PuzzleRules::BOARD_SIDE; ++row) {
        const engine::Vec2 point = PlayWorld::cell(carColumn, row);
        plan.afterClear.emplace_back(point, world.harness.pixelAt(point));
    }
    return plan;
}

/// The frame pixel (origin top-left, y down) nearest to the design point `design`.
engine::Vec2 pixelOf(const engine::Vec2& design, const Plan& plan, const Size& frame)
{
    return engine::Vec2(std::round(design.x * plan.scale), std::round(frame.height - design.y * plan.scale));
}

std::string number(float value)
{
    return std::to_string(static_cast<int>(std::lround(value)));
}

bool xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    return runTool(args).has_value();
}

class WindowPlayTest : public ::testing::TestWithParam<Size> {};

INSTANTIATE_TEST_SUITE_P(Frames, WindowPlayTest, ::testing::ValuesIn(kPlayFrames),
                         [](const ::testing::TestParamInfo<Size>& info) { return frameName(info.param); });

TEST_P(WindowPlayTest, DraggingTheRedCarOutClearsStageOne)
{
    const Size frame = GetParam();
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "run under an X server (xvfb-run)";
    const Plan plan = planStageOne(frame);
    ASSERT_FALSE(plan.drags.empty()) << "the shipped hint of stage 1-1 does not clear it headless";

    engine::testing::TempFolder folder;
    const std::string screenshot = folder.path() + "last.png";
    // --frames only keeps a run that goes wrong from running on: 120 s of frames.
    // In a window, SDL loads the X and GL libraries itself and unloads them before the process ends, so that
    // LeakSanitizer sees their leftovers in no module it could name; the sanitizer build checks this run for
    // memory errors and undefined behaviour, and the headless runs for leaks.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : "") + "detect_leaks=0";
    run::Program program({"--stage", "1-1", "--no-java", "--frame", frameName(frame), "--frames", "7200",
                          "--screenshot", screenshot},
                         folder.path(), {{"XDG_DATA_HOME", folder.path() + "data"}, {"ASAN_OPTIONS", noLeakCheck}});

    // A press is only dispatched once the first scene runs, after the first frame.
    std::string window;
    ASSERT_TRUE(waitFor(
        [&] {
            if (window.empty()) {
                const std::optional<std::string> found =
                    runTool({"xdotool", "search", "--onlyvisible", "--name", "^Zupo$"});
                if (found && !found->empty()) window = found->substr(0, found->find('\n'));
            }
            return (!window.empty() && countLines(program, "zupo: first frame shown") > 0) || !program.isRunning();
        },
        kStartTimeout));
    ASSERT_FALSE(window.empty()) << "no window mapped:\n" << program.output();
    ASSERT_TRUE(program.isRunning()) << program.output();

    for (std::size_t i = 0; i < plan.drags.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const Drag& drag = plan.drags[i];
        const engine::Vec2 from = pixelOf(drag.from, plan, frame);
        std::vector<std::string> slide{"mousemove", "--window", window, number(from.x), number(from.y), "mousedown",
                                       "1"};
        for (int step = 1; step <= kDragSteps; ++step) {
            const float done = static_cast<float>(step) / kDragSteps;
            const engine::Vec2 at = pixelOf(drag.from + (drag.to - drag.from) * done, plan, frame);
            slide.insert(slide.end(), {"mousemove", "--window", window, number(at.x), number(at.y)});
        }
        slide.insert(slide.end(), {"mouseup", "1"});
        ASSERT_TRUE(xdotool(slide));
    }

    waitFor([&] { return countLines(program, kClearLine) > 0 || !program.isRunning(); }, kStepTimeout);
    ASSERT_EQ(countLines(program, kClearLine), 1u)
        << "the window and the pointer: "
        << runTool({"xdotool", "getwindowgeometry", window, "getmouselocation"}).value_or("unknown\n")
        << program.output();
    program.stop();
    const run::Result result = program.wait(static_cast<double>(kStepTimeout.count()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(countLines(program, "zupo: saved the frame to " + screenshot), 1u) << program.output();

    // The last frame: the car is nowhere in its column, which looks as the headless game's does after the clear.
    engine::Image last;
    ASSERT_TRUE(last.initWithFile(screenshot));
    ASSERT_EQ(last.getWidth(), static_cast<int>(frame.width));
    ASSERT_EQ(last.getHeight(), static_cast<int>(frame.height));
    ASSERT_FALSE(engine::testing::colorNear(plan.afterClear.front().second, plan.car, 40))
        << "the car's colour cannot be told from the board's";
    for (const auto& [design, expected] : plan.afterClear) {
        const engine::Vec2 pixel = pixelOf(design, plan, frame);
        const Color4B shown = last.getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        SCOPED_TRACE("pixel (" + number(pixel.x) + ", " + number(pixel.y) + ")");
        EXPECT_FALSE(engine::testing::colorNear(shown, plan.car, 40));
        EXPECT_TRUE(engine::testing::colorNear(shown, expected, 8));
    }
}

} // namespace
