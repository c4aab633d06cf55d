#pragma once

#include "engine/base/Vec2.h"

#include <string>

namespace engine {

/// The point written in the engine's text form: two numbers in braces, "{x,y}", with blanks allowed around each
/// part ("{ 0.5, 0.5 }"). Any other text gives (0, 0).
Vec2 pointFromString(const std::string& text);

} // namespace engine
