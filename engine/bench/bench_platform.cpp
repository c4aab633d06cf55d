// Costs of the platform's file work that the game does at start-up and after progress changes: reading the stage
// list (600 stages of 12 lines, as "mode_easy_reorder.plist" holds them) and flushing a store of 2,000 keys; and
// what a hostile 10 MB property list costs before it is read or refused (well under a second each).
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/tests/BinaryPlist.h"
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

constexpr std::size_t kTenMegabytes = 10 << 20;

// 10 MB binary documents: a flat array of as many strings as the reader takes (read), and an array of ten
// strings shared over and over (refused: it would expand beyond what is read).
std::string binaryDocument(bool shared)
{
    using engine::testing::BinaryPlist;
    const std::uint32_t items = shared ? kTenMegabytes / 4 : (1 << 16) - 1;
    const std::uint32_t strings = shared ? 10 : items;
    std::string array = "\xAF\x12" + BinaryPlist::ref(items);
    for (std::uint32_t i = 0; i < items; ++i) array += BinaryPlist::ref(1 + i % strings);
    BinaryPlist plist;
    plist.add(array);
    const std::size_t length = shared ? 28 : kTenMegabytes / items - 10;
    for (std::uint32_t i = 0; i < strings; ++i) {
        plist.add("\x5F\x10" + std::string(1, static_cast<char>(length)) + std::string(length, 'a'));
    }
    return plist.bytes();
}

// 10 MB XML documents: nested arrays (refused at depth 257) and a flat array of strings (read).
std::string xmlDocument(bool nested)
{
    std::string body;
    if (nested) {
        const std::size_t levels = kTenMegabytes / 15;
        for (std::size_t i = 0; i < levels; ++i) body += "<array>";
        for (std::size_t i = 0; i < levels; ++i) body += "</array>";
    } else {
        body = "<array>";
        while (body.size() < kTenMegabytes) body += "<string>3,5,0,2,2,0</string>\n";
        body += "</array>";
    }
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

void BM_ReadOrRefuseTenMegabytePlist(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const char* names[] = {"binary flat, read", "binary shared, refused", "XML flat, read", "XML nested, refused"};
    const std::string data = kind < 2 ? binaryDocument(kind == 1) : xmlDocument(kind == 3);
    const bool readable = kind == 0 || kind == 2;
    for (auto _ : state) {
        engine::Value root;
        std::string error;
        if (engine::PropertyList::parse(data, root, error) != readable) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(root);
    }
    state.SetLabel(names[kind]);
}
BENCHMARK(BM_ReadOrRefuseTenMegabytePlist)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
