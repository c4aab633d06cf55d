#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action that does its work at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void step(float dt) override;
    void startWithTarget(Node* target) override;

private:
    bool _done = false;
};

} // namespace engine
