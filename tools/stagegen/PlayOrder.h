#pragma once

#include "Game/Data/PuzzleRules.h"

/// Which stage file and which stage of it the game plays at each place of its play order. The game plays the
/// first 40 tile-map stages first; after them every fourth place takes the next tile-map stage and the three
/// places before it the next easy stages.
class PlayOrder {
public:
    static constexpr int kLevels = PuzzleRules::LEVELS;
    static constexpr int kStagesPerLevel = PuzzleRules::STAGES_PER_LEVEL;
    static constexpr int kPlaces = kLevels * kStagesPerLevel;
    /// The counts that fill the 600 places exactly.
    static constexpr int kTileMapStages = 180;
    static constexpr int kEasyStages = 420;

    struct Source {
        bool tileMap = false;
        int index = 0; // stage index inside its file
    };

    /// place is PuzzleRules::stageIndex(level, stage), from 0 to 599.
    static Source sourceOf(int place);
};
