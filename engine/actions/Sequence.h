#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

#include <initializer_list>
#include <vector>

namespace engine {

/// Runs actions one after another; an action of no duration runs the moment the one before it ends.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> _actions;
    std::vector<float> _startTimes;
    std::size_t _next = 0;     // first action not yet finished
    bool _nextStarted = false; // whether `_next` has been started
};

} // namespace engine
