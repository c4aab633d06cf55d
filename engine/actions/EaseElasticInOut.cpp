/*
 * Joins a growing and a shrinking sine swing at the middle of the run.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/base/Create.h"

#include <cmath>

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticInOut>(action, period);
}

float EaseElasticInOut::ease(float progress) const
{
    if (progress <= 0 || progress >= 1) return progress;
    double period = _period;
    // Maps progress to -1..1. At t = 0 the swing is -1, so both branches give 0.5 and the curve
    // has no jump.
    double t = 2.0 * progress - 1;
    double swing = std::sin((t - period / 4) * 2 * M_PI / period);
    if (t < 0) return static_cast<float>(-0.5 * std::pow(2.0, 10 * t) * swing);
    return static_cast<float>(0.5 * std::pow(2.0, -10 * t) * swing + 1);
}

} // namespace engine
