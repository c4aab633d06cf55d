#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Turns its target by `degrees` (clockwise positive) from its rotation at the start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _start = 0;
    float _delta = 0;
};

} // namespace engine
