#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/NodeActions.h"

namespace engine {

class Node;

/// Something that changes a node over time, run by the action manager once a frame.
class Action : public Ref {
public:
    static constexpr ActionTag INVALID_TAG = -1;

    /// Called when the action starts running on `target`; restarts it when it ran before.
    virtual void startWithTarget(Node* target);
    /// Called when the action is over; the action no longer touches its target.
    virtual void stop();
    virtual bool isDone() const = 0;
    /// Advances the action by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Puts the target where the action is at `progress`, 0 at the start and 1 at the end.
    virtual void update(float progress) = 0;

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    ActionTag getTag() const { return _tag; }
    void setTag(ActionTag tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    ActionTag _tag = INVALID_TAG;
};

/// An action with a known duration, in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0;
};

} // namespace engine
