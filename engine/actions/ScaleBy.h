#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Multiplies its target's scale at the start (both axes) by `factor`.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    bool init(float duration, float factor);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _startX = 1;
    float _startY = 1;
    float _factor = 1;
};

} // namespace engine
