#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades its target in to full opacity from its opacity at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

} // namespace engine
