#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Progress is a ratio of float times; a frame boundary passed by less than this fraction of a frame does not count.
constexpr double kFrameTolerance = 1e-4;

} // namespace

Animate* Animate::create(Animation* animation)
{
    if (!animation) {
        log("Animate::create: null animation");
        return nullptr;
    }
    return createAutoreleased<Animate>(animation);
}

Animate::~Animate()
{
    if (_animation) _animation->release();
}

bool Animate::init(Animation* animation)
{
    assignRetained(_animation, animation);
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _shownFrame = -1;
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const Vector<SpriteFrame*>& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    int count = static_cast<int>(frames.size());
    // A step ends `progress` into the animation, so frame i is the one of the frame interval
    // (i * delay, (i + 1) * delay]: the first step shows the first frame, and each shows for its delay.
    int index = static_cast<int>(std::ceil(progress * count - kFrameTolerance)) - 1;
    index = std::clamp(index, 0, count - 1);
    if (index == _shownFrame) return;
    _shownFrame = index;
    sprite->setSpriteFrame(frames.at(static_cast<std::size_t>(index)));
}

} // namespace engine
