#pragma once

#include "SlideBoard.h"

#include <string>
#include <vector>

/// One move of a hint as the hint file holds it.
struct ShippedMove {
    size_t line = 0;
    int x = 0;
    int y = 0;
};

/// One stage of the shipped files, with its hint and its place in the play order.
struct ShippedStage {
    bool tileMap = false;
    int index = 0; // inside its own stage file
    int place = 0; // PuzzleRules::stageIndex(level, stage)
    std::string name; // file, index, level and stage, for messages
    std::vector<StageBlock> blocks;
    std::vector<ShippedMove> hint;
};

/// The four stage and hint plists of Resources/data, read once through the engine's plist reader and search
/// paths, the way the game reads them.
class ShippedStages {
public:
    static const ShippedStages& get();

    size_t tileMapStages = 0;
    size_t easyStages = 0;
    size_t tileMapHints = 0;
    size_t easyHints = 0;
    /// Every place of the play order that the files fill, in place order.
    std::vector<ShippedStage> stages;
    /// Lines, stages or files not in the format the game reads, each naming where it is.
    std::vector<std::string> formatProblems;

private:
    ShippedStages();
};
