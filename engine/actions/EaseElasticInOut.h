#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Elastic ease in for the first half and out for the second.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    float ease(float progress) const override;
};

} // namespace engine
