#include "engine/actions/EaseBackOut.h"

#include "engine/base/Create.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackOut>(action);
}

float EaseBackOut::ease(float progress) const
{
    // The customary overshoot: the curve peaks 10% past the end.
    constexpr double overshoot = 1.70158;
    double t = progress - 1.0;
    return static_cast<float>(t * t * ((overshoot + 1) * t + overshoot) + 1);
}

} // namespace engine
