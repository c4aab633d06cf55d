#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Elastic ease out: the action overshoots its end and settles on it with shrinking swings.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    float ease(float progress) const override;
};

} // namespace engine
