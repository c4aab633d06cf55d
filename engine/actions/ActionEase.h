#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action over the same duration with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    /// Fails, with a log line, when there is no action to ease.
    bool initWithAction(ActionInterval* action);
    /// The eased progress for the linear `progress`; 0 at 0 and 1 at 1.
    virtual float ease(float progress) const = 0;

private:
    ActionInterval* _inner = nullptr;
};

} // namespace engine
