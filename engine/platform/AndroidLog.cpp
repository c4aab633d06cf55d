#include "engine/platform/AndroidLog.h"

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {

char letterOf(AndroidLogPriority priority)
{
    switch (priority) {
    case AndroidLogPriority::Verbose: return 'V';
    case AndroidLogPriority::Debug: return 'D';
    case AndroidLogPriority::Info: return 'I';
    case AndroidLogPriority::Warn: return 'W';
    case AndroidLogPriority::Error: return 'E';
    case AndroidLogPriority::Fatal: return 'F';
    }
    return '?';
}

} // namespace

void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    log("%c/%s: %s", letterOf(priority), tag ? tag : "", text.c_str());
}

} // namespace engine
