#pragma once

#include "engine/base/Size.h"

#include <string>
#include <vector>

namespace engine {

class Scene;

namespace testing {

/// Puts a plain white frame of `size` (design units) into the sprite-frame cache under `name`.
void addTestFrame(const std::string& name, const Size& size);

/// Adds a touch listener on `scene` itself, so below every widget of it, that appends "behind" to `journal` for
/// each touch reaching it and claims none.
void recordTouchesBehind(Scene* scene, std::vector<std::string>& journal);

} // namespace testing
} // namespace engine
