#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action over and over until it is stopped. The time a frame runs past the end of a round counts
/// towards the next round, so the rounds keep to the clock however the frames fall.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    /// Never: it runs until it is stopped.
    bool isDone() const override { return false; }
    void step(float dt) override;
    /// Puts the target where the current round is at `progress`.
    void update(float progress) override;

private:
    /// Brings the current round to its end and starts the next from where the target is now.
    void startNextRound();

    ActionInterval* _inner = nullptr;
    double _roundElapsed = 0; // seconds into the current round; may be a hair below zero after a round ends
};

} // namespace engine
