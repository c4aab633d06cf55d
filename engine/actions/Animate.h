#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;

/// Plays an animation once on a sprite: each frame for the animation's delay, from the first frame shown on the
/// first step; the last frame stays when it is over. A target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    /// Null (logged) without an animation.
    static Animate* create(Animation* animation);
    Animate() = default;
    ~Animate() override;
    bool init(Animation* animation);

    Animation* getAnimation() const { return _animation; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Animation* _animation = nullptr;
    int _shownFrame = -1;
};

} // namespace engine
