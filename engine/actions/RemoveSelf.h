#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Removes its target from its parent with cleanup, so the target's actions and timers stop. In a sequence, what
/// follows in the same instant still runs; what comes later does not. The action manager holds the target until
/// the frame's actions are done, so the target outlives the sequence that removes it.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float progress) override;
};

} // namespace engine
