// Memory of a long headless run: the play scene of stage 1-1 drawn and presented frame after frame, as scripted
// runs and drawing tests do. Prints the resident set size at frame 100 and at frame 10,000 and, last, the growth
// between them (goal: at most 1 MB).
#include "Game/Layer/tests/PlayWorld.h"

#include "engine/testing/Memory.h"

#include <cstdio>

int main()
{
    constexpr int kFirst = 100;
    constexpr int kLast = 10000;
    engine::testing::Harness::Options options;
    options.drawing = true;
    play::PlayWorld world(options);
    if (!world.harness.renderer()) {
        std::printf("bench_play_memory: no headless GL context\n");
        return 1;
    }
    world.useShippedData();
    world.goTo(1, 1);
    world.startGame();
    world.harness.step(kFirst - 1);
    long first = engine::testing::memoryInUseKilobytes();
    world.harness.step(kLast - kFirst);
    long last = engine::testing::memoryInUseKilobytes();
    std::printf("play scene headless: RSS %.1f MB at frame %d, %.1f MB at frame %d\n", first / 1024.0, kFirst,
                last / 1024.0, kLast);
    std::printf("RSS growth from frame %d to frame %d: %.2f MB (goal: at most 1 MB)\n", kFirst, kLast,
                (last - first) / 1024.0);
    return 0;
}
