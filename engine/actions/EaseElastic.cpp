/*
 * Settles the period shared by the elastic curves.
 */
#include "engine/actions/EaseElastic.h"

#include "engine/base/Log.h"

namespace engine {

bool EaseElastic::init(ActionInterval* action, float period)
{
    // The curves divide by the period, so zero, negative and NaN values get the default.
    if (period > 0) {
        _period = period;
    } else {
        log("EaseElastic: period %g is not positive; using %g", static_cast<double>(period),
            static_cast<double>(DEFAULT_PERIOD));
        _period = DEFAULT_PERIOD;
    }
    return initWithAction(action);
}

} // namespace engine
