#include "SolverCheck.h"

#include "Solver.h"

#include <cassert>

namespace {

// Grid value of a fixed cell: any value that no block id takes (ids run from 1 up to the number of cars).
constexpr int kFixedCell = 99;

Block solverBlock(int id, const Piece& piece)
{
    // The solver anchors a vertical block at its bottom cell.
    if (piece.type == PieceType::Vertical) {
        return Block(id, piece.y + piece.length - 1, piece.x, piece.length, 'v');
    }
    return Block(id, piece.y, piece.x, piece.length, 'h');
}

} // namespace

bool solverFindsExit(const std::vector<Piece>& pieces)
{
    assert(!pieces.empty() && pieces[0].isPlayer());
    std::vector<Block> blocks;
    for (const Piece& piece : pieces) {
        if (piece.isMovable()) {
            // Grid value 0 means an empty cell, so ids start at 1; the target has to be blocks[0].
            blocks.push_back(solverBlock(static_cast<int>(blocks.size()) + 1, piece));
        }
    }
    Board start;
    start.populateBoard(blocks);
    for (const Piece& piece : pieces) {
        if (!piece.isMovable()) {
            start.insert(solverBlock(kFixedCell, piece), kFixedCell);
        }
    }
    Solver solver(start);
    solver.solve(0);
    return !solver.solutionSteps.empty() && solver.solutionSteps.front().isCompleted();
}
