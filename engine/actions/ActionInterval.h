#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action that runs for its duration; `update` receives the elapsed fraction of it.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    /// Seconds since the action started.
    double getElapsed() const { return _elapsed; }

protected:
    bool initWithDuration(float duration);

private:
    double _elapsed = 0;
};

} // namespace engine
