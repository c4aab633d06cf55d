/*
 * Models a stage as a list of blocks plus a grid that holds, for each cell, the line index of the
 * block on it or kEmpty. The two must agree, so every move clears the block's cells, changes its
 * anchor and paints it again. slide replays one hint move with full checking, while fewestMoves
 * explores a copy of the board breadth first with single-cell steps. stageProblem needs no board
 * and belongs before construction, because the other methods rely on the rules it checks.
 */
#include "SlideBoard.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

namespace {

constexpr int kVertical = 0;
constexpr int kHorizontal = 1;
constexpr int kFixed = 2;
constexpr int kObstacle = 1;
constexpr int kPlayer = 2;
constexpr int kBottomAnchorRow = PuzzleRules::EXIT_ROW - 1; // the player's car, two cells long, in the bottom row

int dx(const StageBlock& block) { return block.type == kHorizontal ? 1 : 0; }
int dy(const StageBlock& block) { return block.type == kVertical ? 1 : 0; }

std::string describe(const StageBlock& block)
{
    return std::to_string(block.x) + "," + std::to_string(block.y) + "," + std::to_string(block.type) + ","
        + std::to_string(block.kind) + "," + std::to_string(block.length);
}

} // namespace

// Expects blocks that stageProblem accepts: painting does no bounds check, and isSolved reads
// block 0.
SlideBoard::SlideBoard(std::vector<StageBlock> blocks) : _blocks(std::move(blocks))
{
    _grid.fill(kEmpty);
    for (size_t line = 0; line < _blocks.size(); ++line) {
        paint(line, static_cast<int>(line));
    }
}

bool SlideBoard::isFree(int x, int y) const
{
    // The bounds are tested before the grid is read, so a cell off the board counts as taken and
    // the edge stops a block just as another car would.
    return x >= 0 && y >= 0 && x < kSide && y < kSide && _grid[static_cast<size_t>(y * kSide + x)] == kEmpty;
}

void SlideBoard::paint(size_t line, int value)
{
    // Uses the block's current anchor, so cells must be cleared before the anchor changes and
    // painted after.
    const StageBlock& block = _blocks[line];
    for (int i = 0; i < block.length; ++i) {
        _grid[static_cast<size_t>((block.y + i * dy(block)) * kSide + block.x + i * dx(block))] = value;
    }
}

// Returns an empty string on success, otherwise the reason; a refused slide leaves the board as it
// was.
std::string SlideBoard::slide(size_t line, int x, int y)
{
    if (line >= _blocks.size()) {
        return "block " + std::to_string(line) + " does not exist";
    }
    StageBlock& block = _blocks[line];
    if (block.type == kFixed) {
        return "block " + std::to_string(line) + " is fixed";
    }
    const bool vertical = block.type == kVertical;
    if ((vertical && x != block.x) || (!vertical && y != block.y)) {
        return "block " + std::to_string(line) + " would leave its axis";
    }
    const int from = vertical ? block.y : block.x;
    const int to = vertical ? y : x;
    if (from == to) {
        return "block " + std::to_string(line) + " does not move";
    }
    paint(line, kEmpty);
    const int step = to > from ? 1 : -1;
    // Checks every cell on the way, not just the target, so a block cannot jump over another. A
    // car of length 3 going from x 2 to x 4 enters cells 5 and 6; going to x 0 it enters 1 and 0.
    for (int at = from + step; at != to + step; at += step) {
        // The cell the block's leading end enters at this step.
        const int lead = step > 0 ? at + block.length - 1 : at;
        const bool free = vertical ? isFree(block.x, lead) : isFree(lead, block.y);
        if (!free) {
            paint(line, static_cast<int>(line));
            return "block " + std::to_string(line) + " runs into a block or the edge on its way";
        }
    }
    (vertical ? block.y : block.x) = to;
    paint(line, static_cast<int>(line));
    return "";
}

// Moves a block by one cell, with step being 1 or -1. The line must be a movable block, since
// anything not vertical is treated as horizontal here.
bool SlideBoard::tryStep(size_t line, int step)
{
    StageBlock& block = _blocks[line];
    const bool vertical = block.type == kVertical;
    const int at = vertical ? block.y : block.x;
    const int lead = step > 0 ? at + block.length : at - 1;
    if (!(vertical ? isFree(block.x, lead) : isFree(lead, block.y))) {
        return false;
    }
    paint(line, kEmpty);
    (vertical ? block.y : block.x) = at + step;
    paint(line, static_cast<int>(line));
    return true;
}

bool SlideBoard::isSolved() const
{
    return _blocks[0].y == kBottomAnchorRow;
}

// Searches layer by layer, where a slide of any length counts as one move, and returns -1 if no
// position reaches the bottom row.
int SlideBoard::fewestMoves() const
{
    // A position is the anchor coordinate along its axis of every movable block, three bits each.
    std::vector<size_t> movable;
    for (size_t line = 0; line < _blocks.size(); ++line) {
        if (_blocks[line].type != kFixed) {
            movable.push_back(line);
        }
    }
    // 21 blocks take 63 bits; a 22nd would need 66.
    if (movable.size() > 21) {
        return -1; // more than a 64-bit position holds; no shipped stage has that many cars
    }
    auto pack = [&](const std::vector<StageBlock>& blocks) {
        uint64_t key = 0;
        for (size_t i = 0; i < movable.size(); ++i) {
            const StageBlock& block = blocks[movable[i]];
            // Anchors 1, 2 and 3 give 1 + 2 * 8 + 3 * 64 = 209.
            key |= static_cast<uint64_t>(block.type == kVertical ? block.y : block.x) << (3 * i);
        }
        return key;
    };
    SlideBoard board = *this;
    auto unpack = [&](uint64_t key) {
        board._grid.fill(kEmpty);
        for (size_t i = 0; i < movable.size(); ++i) {
            StageBlock& block = board._blocks[movable[i]];
            (block.type == kVertical ? block.y : block.x) = static_cast<int>((key >> (3 * i)) & 7);
        }
        // The whole grid was cleared, so the fixed blocks have to be painted again as well,
        // although the key does not hold them.
        for (size_t line = 0; line < board._blocks.size(); ++line) {
            board.paint(line, static_cast<int>(line));
        }
    };

    std::unordered_set<uint64_t> seen{pack(_blocks)};
    std::vector<uint64_t> layer{pack(_blocks)};
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<uint64_t> next;
        for (uint64_t key : layer) {
            unpack(key);
            // All positions of a layer are the same number of moves from the start, so the first
            // solved one gives the minimum; a board solved at the outset gives 0.
            if (board.isSolved()) {
                return depth;
            }
            for (size_t line : movable) {
                // Step one cell at a time as far as the block goes each way, then put it back.
                for (int step : {-1, 1}) {
                    int moved = 0;
                    while (board.tryStep(line, step)) {
                        ++moved;
                        const uint64_t movedKey = pack(board._blocks);
                        // Marked as seen when queued, so no position enters a layer twice. A known
                        // position does not end the slide, because cells further on may still be
                        // new.
                        if (seen.insert(movedKey).second) {
                            next.push_back(movedKey);
                        }
                    }
                    for (; moved > 0; --moved) {
                        // Stepping back cannot fail, as the cells were just vacated. The next
                        // direction and the next block must start from the position in key.
                        board.tryStep(line, -step);
                    }
                }
            }
        }
        layer = std::move(next);
    }
    return -1;
}

// Returns the first problem found, or an empty string for a legal stage.
std::string SlideBoard::stageProblem(const std::vector<StageBlock>& blocks)
{
    if (blocks.empty()) {
        return "the stage has no blocks";
    }
    const StageBlock& player = blocks[0];
    if (player.kind != kPlayer || player.type != kVertical || player.length != 2) {
        return "line 0 (" + describe(player) + ") is not the player's vertical car of length 2";
    }
    if (player.y > 4) {
        return "the player's car starts below row 4";
    }
    std::array<int, kSide * kSide> grid{};
    grid.fill(kEmpty);
    for (size_t line = 0; line < blocks.size(); ++line) {
        const StageBlock& block = blocks[line];
        const std::string name = "line " + std::to_string(line) + " (" + describe(block) + ")";
        if (line > 0 && block.kind != kObstacle) {
            return name + " is a second player's car or of an unknown kind";
        }
        const bool car = block.type == kVertical || block.type == kHorizontal;
        if (line > 0 && !(car && (block.length == 2 || block.length == 3))
            && !(block.type == kFixed && block.length == 1)) {
            return name + " is neither a car of length 2 or 3 nor a fixed block of length 1";
        }
        const int lastX = block.x + (block.length - 1) * dx(block);
        const int lastY = block.y + (block.length - 1) * dy(block);
        // Must come before the overlap loop, which indexes the grid directly. A horizontal car of
        // length 3 at x 4 has its last cell at x 6.
        if (block.x < 0 || block.y < 0 || lastX >= kSide || lastY >= kSide) {
            return name + " leaves the board";
        }
        for (int i = 0; i < block.length; ++i) {
            int& cell = grid[static_cast<size_t>((block.y + i * dy(block)) * kSide + block.x + i * dx(block))];
            if (cell != kEmpty) {
                // The cell holds the index of the earlier block, so the message can name both.
                return name + " overlaps line " + std::to_string(cell);
            }
            cell = static_cast<int>(line);
        }
    }
    return "";
}
