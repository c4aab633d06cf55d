#pragma once

/// The puzzle's numbers that the game, the solver and the data tools share. It needs nothing but the language,
/// so that the solver and the tools, which stand on the standard library alone, include it as the game does.
///
/// Columns count from the left and rows from the top, both from 0; levels and the stages of a level count from 1.
class PuzzleRules {
public:
    /// Columns and rows of the square board.
    static constexpr int BOARD_SIDE = 7;
    /// The bottom row: the player's car leaves the board through its lower edge.
    static constexpr int EXIT_ROW = BOARD_SIDE - 1;
    static constexpr int LEVELS = 10;
    static constexpr int STAGES_PER_LEVEL = 60;

    /// The place (from 0) of `stage` of `level` in the play order. Wide, so that no stored level overflows it.
    static constexpr long long stageIndex(long long level, long long stage)
    {
        return (level - 1) * STAGES_PER_LEVEL + stage - 1;
    }
};
