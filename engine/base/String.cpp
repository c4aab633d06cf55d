/*
 * Builds text objects whose first reference belongs to the autorelease pool, so a caller that
 * keeps one past the next drain must retain it.
 */
#include "engine/base/String.h"

#include "engine/base/StringFormat.h"

#include <cstdarg>

namespace engine {

String* String::create(const std::string& text)
{
    String* string = new String(text);
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatString(format, args);
    va_end(args);
    return create(text);
}

} // namespace engine
