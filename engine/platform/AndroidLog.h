#pragma once

namespace engine {

/// Priorities of the Android log, with the letters they print as.
enum class AndroidLogPriority {
    Verbose = 2, // V
    Debug = 3,   // D
    Info = 4,    // I
    Warn = 5,    // W
    Error = 6,   // E
    Fatal = 7,   // F
};

/// Writes one Android-style line, "D/tag: text", through the engine's log (so a log capture sees it too).
void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace engine
