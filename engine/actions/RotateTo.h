#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns its target from its rotation at the start to `degrees` (clockwise positive). It turns through the
/// difference as given, not the shorter way round, so the rotation read back at the end is `degrees`.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _start = 0;
    float _end = 0;
};

} // namespace engine
