#pragma once

#include "engine/base/Size.h"

#include <string>

namespace engine {
namespace testing {

/// Puts a plain white frame of `size` (design units) into the sprite-frame cache under `name`.
void addTestFrame(const std::string& name, const Size& size);

} // namespace testing
} // namespace engine
