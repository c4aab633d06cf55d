/*
 * Formats printf arguments in two passes, one to measure and one to write.
 */
#include "engine/base/StringFormat.h"

#include <cstdio>
#include <vector>

namespace engine {

std::string formatString(const char* format, va_list args)
{
    // A vsnprintf call uses up its argument list, so the measuring pass works on a copy.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

} // namespace engine
