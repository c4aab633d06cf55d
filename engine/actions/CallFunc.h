#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

/// Calls a function once. In a sequence after a delay, this is the engine's one-shot timer.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    /// Calls `selector` on `target`; the target is not retained (it is normally the node running the action).
    template <class T>
    static CallFunc* create(T* target, void (T::*selector)())
    {
        return create([target, selector]() { (target->*selector)(); });
    }

    void update(float progress) override;

private:
    std::function<void()> _function;
};

} // namespace engine
