#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs an action `times` times in a row, restarting it from the target's state at the end of each round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 0;
    unsigned _round = 0;        // rounds finished
    bool _roundStarted = false; // whether round `_round` has been started
};

} // namespace engine
