#pragma once

#include "Board.h"

#include <ostream>
#include <vector>

// The solver keeps a solution from the final board back to the start board; these write it start first.

/// Prints every board with `Board::print`, titled "Start" and then "Step 1", "Step 2", ...
void printSolutionBoards(const std::vector<Board>& solutionSteps);

/// Writes one line "place,x,y" per move, as the game's hint lines hold a move: the moved block's place among
/// the input's block lines (its id minus one, see `BoardReader`) and its new anchor cell, column and row from
/// 0 of its left or top cell.
void writeSolutionMoves(const std::vector<Board>& solutionSteps, std::ostream& out);
