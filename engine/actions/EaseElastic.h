#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// The common part of the elastic eases: the period of the oscillation, as a fraction of the duration.
class EaseElastic : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    bool init(ActionInterval* action, float period);
    float getPeriod() const { return _period; }

protected:
    float _period = DEFAULT_PERIOD;
};

} // namespace engine
