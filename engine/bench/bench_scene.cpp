// Cost of one frame (update only, nothing drawn) of a tree of 1,000 nodes with 1,000 running actions.
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainLoopFrame(benchmark::State& state)
{
    engine::testing::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    // Ten branches of a hundred nodes, each node running a long action so that every frame steps all of them.
    for (int branch = 0; branch < 10; ++branch) {
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent, branch);
        for (int i = 0; i < 99; ++i) {
            engine::Node* node = engine::Node::create();
            node->setPosition(static_cast<float>(i), static_cast<float>(branch));
            parent->addChild(node, i % 3 - 1, i);
            node->runAction(engine::DelayTime::create(1e9f));
        }
        parent->runAction(engine::DelayTime::create(1e9f));
    }
    harness.runScene(scene);

    for (auto _ : state) {
        harness.step();
    }
    state.counters["nodes"] = 1000;
}

} // namespace

BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
