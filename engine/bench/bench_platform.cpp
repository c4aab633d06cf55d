// Costs of the platform's file work that the game does at start-up and after progress changes: reading the stage
// list (600 stages of 12 lines, as "mode_easy_reorder.plist" holds them) and flushing a store of 2,000 keys.
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string stagePlist(int stages, int lines)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (int s = 0; s < stages; ++s) {
        xml += "\t<array>\n";
        for (int l = 0; l < lines; ++l) {
            xml += "\t\t<string>" + std::to_string(l % 7) + "," + std::to_string(s % 7) + ",1,1,2," +
                   std::to_string(l) + "</string>\n";
        }
        xml += "\t</array>\n";
    }
    return xml + "</array>\n</plist>\n";
}

void BM_ReadStagePlist(benchmark::State& state)
{
    engine::testing::TempFolder folder;
    std::string path = folder.writeFile("mode_easy_reorder.plist", stagePlist(600, 12));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (auto _ : state) {
        engine::ValueVector stages = files->getValueVectorFromFile(path);
        if (stages.size() != 600) state.SkipWithError("the stage list did not read back");
        benchmark::DoNotOptimize(stages);
    }
    engine::FileUtils::destroyInstance();
}
BENCHMARK(BM_ReadStagePlist)->Unit(benchmark::kMillisecond);

void BM_FlushStoreOf2000Keys(benchmark::State& state)
{
    engine::testing::Harness harness;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int k = 0; k < 2000; ++k) {
        std::string key = "stage_" + std::to_string(k % 60 + 1) + "_level_" + std::to_string(k / 60 + 1) + "_clear";
        switch (k % 4) {
        case 0: store->setBoolForKey(key, true); break;
        case 1: store->setIntegerForKey(key, k); break;
        case 2: store->setFloatForKey(key, k * 0.5f); break;
        default: store->setStringForKey(key, std::to_string(1378684800 + k)); break;
        }
    }
    for (auto _ : state) store->flush();
}
BENCHMARK(BM_FlushStoreOf2000Keys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
