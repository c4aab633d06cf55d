#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades its target out to opacity 0 from its opacity at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

} // namespace engine
