#pragma once

#include "engine/base/Size.h"
#include "engine/platform/Device.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

/// What the command line asks of the desktop program.
struct Options {
    bool headless = false;
    /// The frame in pixels; the default gives a device scale of 1.
    engine::Size frame{640, 1136};
    /// Stop after this many frames; 0: until the window closes or the script ends (headless: a default).
    long frames = 0;
    /// Where the last drawn frame is saved as PNG at the end; empty: nowhere.
    std::string screenshot;
    /// The device language; unset leaves it to the engine (the locale).
    std::optional<engine::LanguageType> language;
    /// The writable folder (store file, captures); empty: the engine's default.
    std::string writable;
    /// The script of timed input; empty: none.
    std::string script;
    /// Level and stage (from 1) whose play scene runs at the start, in place of the title; unset: the title.
    std::optional<std::pair<int, int>> stage;
    bool noJava = false;
    /// The tile-map play scene of this stage (1 to 600, counted over all levels) in place of the title; 0: none.
    int tileMapStage = 0;
    /// With `tileMapStage`: the physics debug drawing over the board, with these flags (0 to 9); unset: none.
    std::optional<int> physicsDebug;
    /// Convert the tile maps into stage lines in the writable folder, print the file's path and end.
    bool convertTileMaps = false;
    /// Draw every frame, also one that shows what the last one showed (for comparing what drawing costs).
    bool drawEveryFrame = false;
    bool help = false;
};

/// Reads the arguments after the program's name into `options`. False with `error` naming the bad option or value.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

/// The usage text, ending with a newline.
std::string usage();

} // namespace desktop
