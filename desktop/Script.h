#pragma once

#include "engine/base/Vec2.h"

#include <string>
#include <vector>

namespace desktop {

/// One input that a script sends before a frame.
struct ScriptEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, Background, Foreground, Screenshot, Quit };
    Type type;
    /// Touches: design units of the visible area, origin bottom-left.
    engine::Vec2 point;
    /// Screenshot: the PNG file the frame is saved to.
    std::string file;

    bool operator==(const ScriptEvent& other) const
    {
        return type == other.type && point == other.point && file == other.file;
    }
};

/// A script of timed input turned into frames: `frames[i]` holds what is sent before frame i + 1 of the run.
///
/// Each command starts on the frame after the previous one ended: `tap` takes two frames (down before the
/// first, up before the second), `drag X1 Y1 X2 Y2 S` takes one frame for the down, max(1, round(S x 60)) for the
/// moves and one for the up, `wait S` round(S x 60) frames, and `background`, `foreground` and `screenshot`
/// one frame each. `quit` ends the script.
struct Script {
    std::vector<std::vector<ScriptEvent>> frames;
};

/// Reads a script; false with `error` as "NAME:LINE: what is wrong" for the first bad line.
bool parseScript(const std::string& text, const std::string& name, Script& script, std::string& error);

/// Sends what the script holds before one frame: touch 0 to the director's touch input, background and
/// foreground to the registered application; screenshots are added to `screenshots`, to be saved once the frame
/// is drawn. False when the frame holds `quit`.
bool sendScriptFrame(const std::vector<ScriptEvent>& events, std::vector<std::string>& screenshots);

/// Reads the script file `path`; false with `error` when it cannot be read or has a bad line.
bool loadScript(const std::string& path, Script& script, std::string& error);

} // namespace desktop
