#pragma once

#include "Game/Data/PuzzleRules.h"

#include <array>
#include <string>
#include <vector>

/// One line of a stage file, read field by field.
struct StageBlock {
    int x = 0;
    int y = 0;
    int type = 0;   // 0 vertical, 1 horizontal, 2 fixed
    int kind = 0;   // 1 obstacle or fixed block, 2 the player's car
    int length = 0;
};

/// The tests' own model of a stage board: a plain grid of block numbers, kept apart from the generator's
/// bitboards so that it checks them instead of repeating them. Slides follow the game: a car moves along its
/// axis through free cells, any distance; the stage is solved once the player's car (line 0) stands in the
/// bottom row.
class SlideBoard {
public:
    /// The blocks must already be known to lie inside the board without overlapping (`stageProblem`).
    explicit SlideBoard(std::vector<StageBlock> blocks);

    const StageBlock& block(size_t line) const { return _blocks[line]; }
    /// Slides the block on that line so that its anchor cell becomes (x, y). Gives "" when that is one legal
    /// slide, and otherwise says why not and leaves the board as it was.
    std::string slide(size_t line, int x, int y);
    bool isSolved() const;
    /// The fewest slides to a solved board, searched breadth-first; -1 when there is no way out.
    int fewestMoves() const;

    /// What is wrong with the blocks as a stage, "" when nothing: the rules every shipped stage keeps.
    static std::string stageProblem(const std::vector<StageBlock>& blocks);

private:
    static constexpr int kSide = PuzzleRules::BOARD_SIDE;
    static constexpr int kEmpty = -1;

    bool isFree(int x, int y) const;
    /// Moves the movable block on that line one cell along its axis (step -1 or 1) when that cell is free.
    bool tryStep(size_t line, int step);
    void paint(size_t line, int value);

    std::vector<StageBlock> _blocks;
    std::array<int, kSide * kSide> _grid{};
};
