#pragma once

#include "engine/scene/Sprite.h"

/// A one-shot burst: frames "main_effect_1.png" to "main_effect_8.png", then a fade. It stays on its parent.
class ExplosionSprite : public engine::Sprite {
public:
    /// Null when the frame "main_effect_1.png" is missing.
    static ExplosionSprite* create();
    ~ExplosionSprite() override = default;
    bool init() override;
    void startAction();
};
