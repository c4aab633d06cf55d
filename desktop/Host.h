#pragma once

#include "desktop/Options.h"
#include "desktop/Script.h"

#include <string>

namespace desktop {

/// Where the game's resource tree is: beside an installed program (prefix/bin/zupo and
/// prefix/share/zupo/Resources), else the build tree's. Empty, after a log line, when neither holds the game's
/// data.
std::string findResourceRoot();

/// Plays the part of the phone app around the game library: sets up the engine (resource root, writable folder,
/// language, JavaVM, view), calls the app's entry and the launch handler, then drives the director at 60 frames a
/// second with 1/60 s per frame, turning the mouse (or `script`) into touch 0 and window focus into the
/// background and foreground handlers, until the window closes, SIGINT or SIGTERM, the script's end or `quit`
/// (headless), or `--frames`. Answers the exit status: 0, or 1 when the program cannot run or a screenshot
/// could not be written.
int runHost(const Options& options, const Script& script);

} // namespace desktop
