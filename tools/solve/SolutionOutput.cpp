/*
 * Both functions walk the steps from the last element to the first; moves are not stored but found
 * by comparing neighbouring boards.
 */
#include "SolutionOutput.h"

#include <string>

void printSolutionBoards(const std::vector<Board>& solutionSteps)
{
    int step = 0;
    for (auto board = solutionSteps.rbegin(); board != solutionSteps.rend(); ++board, ++step) {
        board->print(step == 0 ? "Start" : "Step " + std::to_string(step));
    }
}

void writeSolutionMoves(const std::vector<Board>& solutionSteps, std::ostream& out)
{
    // Stopping at 1 leaves no pair out and writes nothing for zero or one board.
    for (size_t k = solutionSteps.size(); k > 1; --k) {
        const std::vector<Block>& before = solutionSteps[k - 1].blocks;
        const std::vector<Block>& after = solutionSteps[k - 2].blocks;
        for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
            const Block& block = after[i];
            if (block.row == before[i].row && block.col == before[i].col) {
                continue;
            }
            // Bottom row 3 with length 2 gives top row 2.
            const int topRow = block.isHorizontal() ? block.row : block.row - block.length + 1;
            out << block.id - 1 << ',' << block.col << ',' << topRow << '\n';
            break;
        }
    }
}
