#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

#include <initializer_list>
#include <vector>

namespace engine {

/// Runs actions together on one target; it lasts as long as the longest of them.
class Spawn : public ActionInterval {
public:
    /// Null actions in the list are left out.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished; // per action, whether it has been brought to its end and stopped
};

} // namespace engine
