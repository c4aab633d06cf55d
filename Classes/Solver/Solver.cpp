#include "Solver.h"

#include <algorithm>
#include <cassert>
#include <utility>

Solver::Solver(Board start)
{
    // The solution chain ends at the first board whose parentKey is "", and the start board is found under "".
    assert(start.boardKey.empty() && start.parentKey.empty());
    frontier.push_back(std::move(start));
}

namespace {

// The key the board would have after the move, found without a copy of the whole board. The move is then
// undone by restoring the block and the grid as they were, which moving the block back would not do where
// blocks overlap.
std::string keyAfterMove(Board& board, int blockIndex, int direction)
{
    const Block block = board.blocks[blockIndex];
    int grid[kBoardSize][kBoardSize];
    std::copy(&board.grid[0][0], &board.grid[0][0] + kBoardSize * kBoardSize, &grid[0][0]);
    board.moveBlock(blockIndex, direction);
    std::string key = board.getHash();
    board.blocks[blockIndex] = block;
    std::copy(&grid[0][0], &grid[0][0] + kBoardSize * kBoardSize, &board.grid[0][0]);
    return key;
}

} // namespace

void Solver::solve(int mode)
{
    while (!frontier.empty()) {
        Board current = std::move(frontier.front());
        frontier.pop_front();

        // A position can be queued again and again before its first copy is expanded, and every copy expanded
        // would queue its own unexpanded children once more: the frontier then grows with the number of paths
        // rather than of positions, and a later copy reached by a longer path would replace the stored parent.
        // Expanding each position once keeps the search finite and breadth-first answers shortest.
        const auto slot = visited.lower_bound(current.boardKey);
        if (slot != visited.end() && slot->first == current.boardKey) {
            continue;
        }
        if (current.isCompleted()) {
            frontier.clear();
            constructSolutionSteps(std::move(current));
            return;
        }
        if (maxExplored != 0 && visited.size() >= maxExplored) {
            stoppedAtBound = true;
            frontier.clear();
            return;
        }

        for (size_t i = 0; i < current.blocks.size(); ++i) {
            const int index = static_cast<int>(i);
            const int firstDirection = current.blocks[i].isHorizontal() ? 0 : 2;
            for (int direction = firstDirection; direction <= firstDirection + 1; ++direction) {
                if (!current.canMove(current.blocks[i], direction)) {
                    continue;
                }
                // Most moves lead to positions already expanded; only a child that is queued is built.
                if (visited.count(keyAfterMove(current, index, direction)) != 0) {
                    continue;
                }
                if (mode == 0) {
                    frontier.push_back(createMovedInstance(current, index, direction));
                } else {
                    frontier.push_front(createMovedInstance(current, index, direction));
                }
            }
        }

        std::string key = current.boardKey;
        visited.emplace_hint(slot, std::move(key), std::move(current));
    }
}

Board Solver::createMovedInstance(const Board& parent, int blockIndex, int direction) const
{
    // Field by field: a copy of the whole parent would copy its boardKey only to overwrite it.
    Board child;
    std::copy(&parent.grid[0][0], &parent.grid[0][0] + kBoardSize * kBoardSize, &child.grid[0][0]);
    child.blocks = parent.blocks;
    child.parentKey = parent.boardKey;
    child.moveBlock(blockIndex, direction);
    child.boardKey = child.getHash();
    return child;
}

void Solver::constructSolutionSteps(Board finalBoard)
{
    frontier.clear();
    std::string key = finalBoard.parentKey;
    solutionSteps.push_back(std::move(finalBoard));
    while (!key.empty()) {
        auto entry = visited.find(key);
        // Every parent was expanded, and so stored, before its child was created.
        assert(entry != visited.end());
        // The chain never meets an entry twice, and visited is emptied below, so the board can be moved out.
        solutionSteps.push_back(std::move(entry->second));
        key = solutionSteps.back().parentKey;
    }
    exploredCount = static_cast<int>(visited.size());
    if (!visited.empty()) {
        // The start board, stored under "", the smallest key.
        solutionSteps.push_back(std::move(visited.begin()->second));
    }
    visited.clear();
}
