/*
 * Formats each line once and passes it to a replaceable sink, or to standard error when none is
 * set.
 */
#include "engine/base/Log.h"

#include "engine/base/StringFormat.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

// The sink is built on first use, so logging works even while other static objects are being
// constructed.
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string line = formatString(format, args);
    va_end(args);

    if (currentSink()) {
        currentSink()(line);
    } else {
        // The finished line is passed as an argument, so a percent sign in it isn't read as a
        // format.
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink)
{
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace engine
