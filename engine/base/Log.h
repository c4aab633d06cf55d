#pragma once

#include <functional>
#include <string>

namespace engine {

/// Where log lines go: one call per line, without the trailing newline.
using LogSink = std::function<void(const std::string& line)>;

/// Writes one printf-style line to the current sink (standard error unless a sink is set).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Replaces the sink; an empty sink restores standard error. Returns the sink that was set before.
LogSink setLogSink(LogSink sink);

} // namespace engine
