#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

/// Sprite frames shown one after another, each for the same delay; played once by `Animate`.
class Animation : public Ref {
public:
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit);
    /// The frames of the sprite-frame cache called `names`, in order; names the cache does not know are skipped.
    static Animation* createWithSpriteFrameNames(const std::vector<std::string>& names, float delayPerUnit);
    bool init(const Vector<SpriteFrame*>& frames, float delayPerUnit);

    const Vector<SpriteFrame*>& getFrames() const { return _frames; }
    /// Seconds each frame is shown.
    float getDelayPerUnit() const { return _delayPerUnit; }
    /// Seconds of the whole animation.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0;
};

} // namespace engine
