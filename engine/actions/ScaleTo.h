#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Scales its target from its scale at the start to the given scale, uniform or per axis.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _startX = 1;
    float _startY = 1;
    float _endX = 1;
    float _endY = 1;
};

} // namespace engine
