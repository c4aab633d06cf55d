/*
 * Computes a sine swing around 1 whose size shrinks as 2^(-10t).
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/base/Create.h"

#include <cmath>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticOut>(action, period);
}

float EaseElasticOut::ease(float progress) const
{
    // At 1 the formula can still be up to 2^-10 off, so the ends are returned exactly.
    if (progress <= 0 || progress >= 1) return progress;
    double period = _period;
    double t = progress;
    return static_cast<float>(std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * M_PI / period) + 1);
}

} // namespace engine
