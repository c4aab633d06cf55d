// One drawn frame as a screen of the game makes it: a full-screen background, 50 sprites of one sprite sheet
// (each turning under an action) and 10 labels (one of them rewritten every frame, as a countdown is), on a
// 640 x 1136 headless frame. Each iteration is one update + draw + glFinish.
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace engine;

Texture2D* solidTexture(int width, int height, std::uint8_t shade)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, shade);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Texture2D::createWithImage(Image(width, height, pixels));
}

void BM_DrawFrame(benchmark::State& state)
{
    testing::Harness::Options options;
    options.drawing = true;
    testing::Harness harness(options);
    if (!harness.renderer()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    harness.director()->setContentScaleFactor(2);
    Size window = harness.director()->getWinSize();

    // A 512 x 512 sheet of eight 128 x 128 pixel frames.
    Texture2D* sheet = solidTexture(512, 512, 200);
    for (int i = 0; i < 8; ++i) {
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(sheet, Rect(64.0f * (i % 4), 64.0f * (i / 4), 64, 64)), "frame" + std::to_string(i));
    }

    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(solidTexture(640, 1136, 40));
    background->setPosition(window.width / 2, window.height / 2);
    scene->addChild(background);
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName("frame" + std::to_string(i % 8));
        sprite->setScale(0.5f);
        sprite->setPosition(20.0f + 60 * (i % 5), 40.0f + 50 * (i / 5));
        sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        scene->addChild(sprite);
    }
    std::vector<Label*> labels;
    for (int i = 0; i < 10; ++i) {
        Label* label = Label::createWithSystemFont("STAGE " + std::to_string(i + 1), "", 17);
        label->setPosition(window.width / 2, window.height - 20 - 30.0f * i);
        scene->addChild(label);
        labels.push_back(label);
    }
    harness.runScene(scene);
    harness.director()->setDrawEveryFrame(true);

    int frame = 0;
    for (auto _ : state) {
        labels[0]->setString("00:00:" + std::to_string(frame++ % 60));
        harness.step();
        glFinish();
    }
    state.counters["batches"] = harness.renderer()->getDrawnBatches();
    state.counters["vertices"] = harness.renderer()->getDrawnVertices();
    // The background and every label are one batch each; the rest is the sheet's sprites.
    state.counters["sprite_batches"] = harness.renderer()->getDrawnBatches() - 1 - 10;
}

} // namespace

BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
