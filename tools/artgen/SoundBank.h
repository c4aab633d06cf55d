#pragma once

#include "Synth.h"

#include <string>
#include <vector>

/// One sound file of the game and how it is made.
struct SoundSpec {
    std::string file;
    bool music;
    Synth (*make)();
};

/// The game's music loops and effects, composed here as short synthesised pieces: bright chiptune-like loops of
/// a few seconds for the title, play and result screens, and clicks and jingles for buttons, moves and clears.
class SoundBank {
public:
    static std::vector<SoundSpec> all();
};
