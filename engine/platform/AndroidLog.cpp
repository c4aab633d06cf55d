/*
 * Formats a printf-style message and passes it to the engine log behind a priority letter and a
 * tag.
 */
#include "engine/platform/AndroidLog.h"

#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"

#include <cstdarg>
#include <string>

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
    // Reached when an integer outside the named priorities was cast to the enum.
    return '?';
}

} // namespace

void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatString(format, args);
    va_end(args);
    // The finished text goes in as a %s argument, so a percent sign inside it is not read as a
    // format again. A null tag prints as nothing, giving "D/: text".
    log("%c/%s: %s", letterOf(priority), tag ? tag : "", text.c_str());
}

} // namespace engine
