#pragma once

#include <cstdarg>
#include <string>

namespace engine {

/// The text printf would write for `format` and `args` (which it consumes).
std::string formatString(const char* format, va_list args);

} // namespace engine
