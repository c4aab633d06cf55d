// What a frame of the play scene costs the machine: the CPU time (user and system, every thread of the process,
// the GL driver's included) of 600 headless frames at 640 x 1136, as CPU per frame, for stage 1-1 left still
// and for a drag held in progress. Each is measured drawing on demand (as the program runs) and drawing every
// frame (for comparison). Prints the two figures of drawing on demand last (goals: a still screen at most
// 0.5 ms a frame, a frame with movement at most 8 ms).
#include "Game/Layer/tests/PlayWorld.h"
#include "Game/Sprite/BlockSprite.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFrames = 600;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Cost {
    double msPerFrame = 0;
    unsigned long drawnFrames = 0;
};

enum class Scenario { Still, Drag };

// `frame` (from 0) of a finger held on the block of the hint's first move, going to and fro along its way.
engine::Vec2 dragPoint(const engine::Vec2& from, const engine::Vec2& to, int frame)
{
    const float phase = static_cast<float>(frame % 120) / 60; // 0 to 2: out over a second, back over the next
    const float along = phase <= 1 ? phase : 2 - phase;
    return from + (to - from) * (0.5f * along);
}

bool measure(Scenario scenario, bool drawEveryFrame, Cost& cost)
{
    engine::testing::Harness::Options options;
    options.drawing = true;
    options.drawEveryFrame = drawEveryFrame;
    play::PlayWorld world(options);
    if (!world.harness.renderer()) return false;
    world.useShippedData();
    world.goTo(1, 1);
    world.startGame();
    // The scene's opening settles first.
    world.harness.stepSeconds(3);

    engine::Vec2 from;
    engine::Vec2 to;
    if (scenario == Scenario::Drag) {
        GameLayerNewStage* layer = world.layer();
        const MoveModel move = layer->getHintMoves().front();
        for (BlockSprite* block : layer->getBoardBlocks()) {
            if (block->getId() != move.getBlockId()) continue;
            from = play::PlayWorld::cell(block->getCurrentX(), block->getCurrentY());
            to = play::PlayWorld::offset(from, static_cast<float>(move.getX() - block->getCurrentX()),
                                         static_cast<float>(move.getY() - block->getCurrentY()));
        }
        world.harness.touchDown(from);
        world.harness.step();
    }

    engine::Director* director = world.harness.director();
    const auto drawnBefore = director->getDrawnFrames();
    const double start = cpuSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        if (scenario == Scenario::Drag) world.harness.touchMove(dragPoint(from, to, frame + 1));
        world.harness.step();
    }
    // Reading a pixel waits for the driver's threads to finish what they were given.
    world.harness.pixelAt(engine::Vec2(1, 1));
    cost.msPerFrame = (cpuSeconds() - start) * 1000 / kFrames;
    cost.drawnFrames = static_cast<unsigned long>(director->getDrawnFrames() - drawnBefore);
    if (scenario == Scenario::Drag) world.harness.touchUp(to);
    return true;
}

} // namespace

int main()
{
    struct Run {
        const char* name;
        Scenario scenario;
        bool drawEveryFrame;
        Cost cost;
    };
    std::vector<Run> runs = {
        {"still play screen, drawing every frame", Scenario::Still, true, {}},
        {"drag in progress, drawing every frame", Scenario::Drag, true, {}},
        {"still play screen", Scenario::Still, false, {}},
        {"drag in progress", Scenario::Drag, false, {}},
    };
    for (Run& run : runs) {
        if (!measure(run.scenario, run.drawEveryFrame, run.cost)) {
            std::printf("bench_play_frames: no headless GL context\n");
            return 1;
        }
    }
    for (const Run& run : runs) {
        std::printf("%s: %.3f ms of CPU a frame over %d frames at 640x1136 (%lu drawn)\n", run.name,
                    run.cost.msPerFrame, kFrames, run.cost.drawnFrames);
    }
    std::printf("still play screen %.3f ms of CPU a frame (goal: at most 0.5), drag in progress %.3f ms "
                "(goal: at most 8)\n",
                runs[2].cost.msPerFrame, runs[3].cost.msPerFrame);
    return 0;
}
