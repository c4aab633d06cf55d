// Frame time of the tile-map play scene while a car is dragged: stage 1's map at 640 x 1136, headless, every frame
// updated (the fixed physics steps, the touch) and drawn. Prints the mean and the slowest frame, the mean last.
#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Layer/GameLayer.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Scene/TileMapScene.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

int main()
{
    constexpr int kFrames = 600;
    engine::testing::Harness::Options options;
    options.drawing = true;
    // What a whole frame costs to draw, not only the part a frame drawn on demand redraws.
    options.drawEveryFrame = true;
    play::PlayWorld world(options);
    if (!world.harness.renderer()) {
        std::printf("bench_tilemap_drag: no headless GL context\n");
        return 1;
    }
    // The sheet of the layer's effects and hint frame, which start-up loads with the others.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("main_gameimage3.plist");
    world.useShippedData();
    world.goTo(1, 1);
    world.harness.runScene(TileMapScene::create());
    auto* layer = dynamic_cast<GameLayer*>(world.harness.director()->getRunningScene()->getChildByTag(2));
    if (!layer || layer->getEnemies().empty()) {
        std::printf("bench_tilemap_drag: stage 1 has no car to drag\n");
        return 1;
    }
    // The first car, dragged one cell along its axis and back, over and over, the finger never lifted.
    EnemyBodySprite* car = layer->getEnemies().front();
    const engine::Rect box = car->getNode()->getBoundingBox();
    const engine::Vec2 from(box.getMidX(), box.getMidY());
    const engine::Vec2 axis = car->getIsUpDown() ? engine::Vec2(0, 1) : engine::Vec2(1, 0);
    world.harness.touchDown(layer->getBoard()->convertToWorldSpace(from));
    // The first frames load the pictures and fonts; they are not counted.
    world.harness.step(10);
    double total = 0;
    double slowest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float phase = static_cast<float>(frame % 40);
        const float along = phase < 20 ? phase * 2 : (40 - phase) * 2;
        world.harness.touchMove(layer->getBoard()->convertToWorldSpace(from + axis * along));
        const auto start = std::chrono::steady_clock::now();
        world.harness.step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        slowest = std::max(slowest, ms);
    }
    std::printf("tile-map drag, %d frames at 640 x 1136 headless: slowest %.3f ms\n", kFrames, slowest);
    std::printf("mean frame time (update and draw) while dragging: %.3f ms\n", total / kFrames);
    return 0;
}
