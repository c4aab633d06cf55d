#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Elastic ease in: the action winds up with growing swings and snaps to its end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = DEFAULT_PERIOD);

protected:
    float ease(float progress) const override;
};

} // namespace engine
