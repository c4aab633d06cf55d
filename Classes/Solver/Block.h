#pragma once

#include "Game/Data/PuzzleRules.h"

/// Rows and columns of a solver board; the target leaves through the lower edge of row PuzzleRules::EXIT_ROW.
constexpr int kBoardSize = PuzzleRules::BOARD_SIDE;

/// One piece of a solver board. A vertical block is anchored at its BOTTOM cell, so `row` is the row it
/// would leave the board from.
class Block {
public:
    int id;
    int row;
    int col;
    int length;
    int dir; // 0 horizontal, 1 vertical

    /// dir 'h' makes a horizontal block; any other character a vertical one.
    Block(int id, int row, int col, int length, char dir);
    Block();

    bool isHorizontal() const { return dir == 0; }
    /// Moves one cell: 0 left, 1 right (horizontal blocks), 2 up, 3 down (vertical blocks); a direction across
    /// the block's axis does nothing. Throws the `throwError` text at the board edge and then stays put.
    /// Occupancy is the board's business.
    void move(int direction);
    void print() const;
};
