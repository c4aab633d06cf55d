/*
 * Computes a sine swing whose size grows as 2^(10t) while t runs from -1 to 0.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/base/Create.h"

#include <cmath>

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticIn>(action, period);
}

float EaseElasticIn::ease(float progress) const
{
    // The formula misses 0 by up to 2^-10 at the start, so the ends are returned exactly.
    if (progress <= 0 || progress >= 1) return progress;
    double period = _period;
    double t = progress - 1.0;
    return static_cast<float>(-std::pow(2.0, 10 * t) * std::sin((t - period / 4) * 2 * M_PI / period));
}

} // namespace engine
