/*
 * Steps a puzzle piece one cell along its own line, testing the board's edge before changing the
 * coordinate so that a throw leaves the piece untouched.
 */
#include "Block.h"

#include "SolverUtils.h"

#include <iostream>

Block::Block(int id, int row, int col, int length, char dir)
    : id(id), row(row), col(col), length(length), dir(dir == 'h' ? 0 : 1)
{
}

Block::Block() : id(0), row(0), col(0), length(0), dir(0) {}

void Block::move(int direction)
{
    if (isHorizontal()) {
        if (direction == 0) {
            if (col <= 0) throwError("Block cannot move LEFT.", id);
            --col;
        } else if (direction == 1) {
            if (col + length >= kBoardSize) throwError("Block cannot move RIGHT.", id);
            ++col;
        }
        return;
    }
    if (direction == 2) {
        // The top cell is row - length + 1, so a block of length 2 at row 1 already covers row 0,
        // and 1 - 2 = -1 throws.
        if (row - length <= -1) throwError("Block cannot move up.", id);
        --row;
    } else if (direction == 3) {
        if (row >= kBoardSize - 1) throwError("Block cannot move down.", id);
        ++row;
    }
}

void Block::print() const
{
    std::cout << "id: " << id << " - row: " << row << " - col: " << col << " - length: " << length
              << " - dir: " << dir << std::endl;
}
