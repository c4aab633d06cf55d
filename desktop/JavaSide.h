#pragma once

#include <jni.h>

#include <string>

namespace desktop {

/// The app's Java side on the desktop: an in-process JavaVM with the desktop classes of the app
/// ("jp/morvelanti/Zupo/Zupo", "jp/morvelanti/Incentive/IncentiveManager"), which log each call, print shares
/// and simulate rewarded videos.
///
/// libjvm is loaded at run time ($JAVA_HOME's, else the JDK the build used), so the program also runs where no
/// JDK is installed: then there is no JavaVM and every call-out of the library does nothing.
class JavaSide {
public:
    /// Starts the JavaVM with `classPath` (folders joined by ':'), attaches the engine to it and registers the
    /// natives; null, after one log line, when no libjvm loads or the JavaVM does not start.
    static JavaVM* start(const std::string& classPath);
    /// Registers the desktop classes' native methods with the library's exports; false when a class is missing.
    static bool registerNatives();
    /// Once per frame, on the engine thread: the Java side runs the simulated video completions that are due.
    /// Does nothing without a JavaVM.
    static void runDueCompletions();
};

} // namespace desktop
