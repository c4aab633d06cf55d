#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class ProgressTimer;
}

/// What the desktop program shows until the game's title screen exists: the engine's drawing (a colour layer, a
/// board drawn with a draw node, sprites of a generated picture, a progress bar, labels in the system font) and
/// a sprite that follows touch 0.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;
    void update(float dt) override;

private:
    engine::Node* _spinner = nullptr;
    engine::ProgressTimer* _bar = nullptr;
    float _elapsed = 0;
};
