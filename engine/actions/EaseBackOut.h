#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Back ease out: the action runs about 10% past its end and comes back to it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

protected:
    float ease(float progress) const override;
};

} // namespace engine
