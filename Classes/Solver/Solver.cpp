#include "Solver.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

Solver::Solver(Board start)
{
    // The solution chain ends at the first board whose parentKey is "", and the start board is found under "".
    assert(start.boardKey.empty() && start.parentKey.empty());
    frontier.push_back(std::move(start));
}

void Solver::solve(int mode)
{
    const bool packable = frontier.size() == 1 && visited.empty() && frontier.front().boardKey.empty() &&
                          frontier.front().parentKey.empty() && BoardLayout::fits(frontier.front());
    if (!packable) {
        searchBoards(mode);
        return;
    }
    visited.usePacked(std::make_shared<const BoardLayout>(frontier.front()));
    switch (visited.layout().words()) {
    case 1: mode == 0 ? breadthFirst<1>() : depthFirst<1>(); break;
    case 2: mode == 0 ? breadthFirst<2>() : depthFirst<2>(); break;
    default: mode == 0 ? breadthFirst<3>() : depthFirst<3>(); break;
    }
}

bool Solver::endsAt(const std::uint64_t* position, std::uint64_t occupied, std::uint32_t parent)
{
    if (visited.layout().isCompleted(position, occupied)) {
        solutionSteps = visited.boardsBackFrom(position, parent);
        exploredCount = static_cast<int>(visited.size());
        visited.clear();
        return true;
    }
    if (maxExplored != 0 && visited.size() >= maxExplored) {
        stoppedAtBound = true;
        return true;
    }
    return false;
}

// Breadth-first, a position is expanded once, from the copy queued first, so the search queues each position
// once: the entries past those expanded are the frontier, in order, and each is linked to the board that
// queued it first, as a queue of copies skipped when met again would have it.
template <int Words>
void Solver::breadthFirst()
{
    const BoardLayout& layout = visited.layout();
    std::uint64_t start[Words];
    layout.pack(frontier.front(), start);
    frontier.clear();
    visited.add<Words>(start, VisitedBoards::NO_ENTRY, true);
    for (std::uint32_t current = 0; current < visited.entries(); ++current) {
        std::uint64_t position[Words];
        std::copy(visited.position(current), visited.position(current) + Words, position);
        const std::uint64_t occupied = layout.occupied(position);
        if (endsAt(position, occupied, visited.parent(current))) {
            return;
        }
        layout.forEachMove<Words>(position, occupied, [this, current](const std::uint64_t* child, int) {
            visited.addIfNew<Words>(child, current);
        });
        visited.markExpanded();
    }
}

// Depth-first, the same position can wait in the stack several times, and the copy pushed last is expanded,
// with its own parent: the stack keeps every copy, and a copy met once its position was expanded is skipped. A
// copy is its parent's entry and the move from there, one word whatever the size of a position.
template <int Words>
void Solver::depthFirst()
{
    const BoardLayout& layout = visited.layout();
    constexpr std::uint64_t kStart = ~std::uint64_t{0};
    std::uint64_t start[Words];
    layout.pack(frontier.front(), start);
    frontier.clear();
    std::vector<std::uint64_t> stack{kStart};
    while (!stack.empty()) {
        const std::uint64_t top = stack.back();
        stack.pop_back();
        std::uint64_t position[Words];
        std::uint32_t parent = VisitedBoards::NO_ENTRY;
        if (top == kStart) {
            std::copy(start, start + Words, position);
        } else {
            parent = static_cast<std::uint32_t>(top >> 8);
            std::copy(visited.position(parent), visited.position(parent) + Words, position);
            layout.applyMove(position, static_cast<int>(top & 0xFF));
            if (visited.find<Words>(position) != VisitedBoards::NO_ENTRY) {
                continue;
            }
        }
        const std::uint64_t occupied = layout.occupied(position);
        if (endsAt(position, occupied, parent)) {
            return;
        }
        const std::uint64_t self = visited.entries();
        layout.forEachMove<Words>(position, occupied, [this, &stack, self](const std::uint64_t* child, int move) {
            if (visited.find<Words>(child) == VisitedBoards::NO_ENTRY) {
                stack.push_back(self << 8 | static_cast<std::uint64_t>(move));
            }
        });
        visited.add<Words>(position, parent, top == kStart);
        visited.markExpanded();
    }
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

void Solver::searchBoards(int mode)
{
    while (!frontier.empty()) {
        Board current = std::move(frontier.front());
        frontier.pop_front();

        // A position can be queued again and again before its first copy is expanded, and every copy expanded
        // would queue its own unexpanded children once more: the frontier then grows with the number of paths
        // rather than of positions, and a later copy reached by a longer path would replace the stored parent.
        // Expanding each position once keeps the search finite and breadth-first answers shortest.
        if (visited.count(current.boardKey) != 0) {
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
        visited.store(key, std::move(current));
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
        // Every parent was expanded, and so stored, before its child was created.
        assert(visited.count(key) != 0);
        solutionSteps.push_back(visited[key]);
        key = solutionSteps.back().parentKey;
    }
    exploredCount = static_cast<int>(visited.size());
    if (!visited.empty()) {
        // The start board, stored under "", the smallest key.
        solutionSteps.push_back(visited[visited.firstKey()]);
    }
    visited.clear();
}
