#pragma once

#include "Board.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// What stays the same across every position the search can reach from one start board: the cells no block
/// covers and each block's line, length and place in the key. A position is then only the place of each block on
/// its line, three bits a block, so that a few machine words hold it and compare and hash as integers.
///
/// This holds only for a start board whose grid is exactly its blocks and its fixed cells: every block on the
/// board, no two sharing a cell, every block drawn in the grid with a non-zero id whose key character no other
/// block has. Then the grid, and with it `Board::getHash`, follows from the places alone, and two positions have
/// the same key exactly when their places are the same. `fits` tells such a board.
class BoardLayout {
public:
    static constexpr int BLOCKS_PER_WORD = 21;
    static constexpr int MAX_WORDS = 3;

    static bool fits(const Board& board);

    explicit BoardLayout(const Board& start);

    /// Machine words of one position.
    int words() const { return _words; }

    /// Writes board's position (a board of the same layout) into words()-long out.
    void pack(const Board& board, std::uint64_t* out) const;
    /// The whole board of a position: the start board with each block at its place; both keys empty.
    Board unpack(const std::uint64_t* position) const;
    /// Reads a `Board::getHash` text back into a position; false when no position of this layout has that key.
    bool packKey(const std::string& key, std::uint64_t* out) const;

    /// The cells covered in the position, bit row * kBoardSize + col.
    std::uint64_t occupied(const std::uint64_t* position) const;
    /// `Board::isCompleted` for the position whose occupied cells are given.
    bool isCompleted(const std::uint64_t* position, std::uint64_t occupiedCells) const;

    /// Calls visit(child, move) for every one-cell move `Board::canMove` allows, in the search's order: blocks in
    /// order, and for each block first left or up, then right or down. A move is 2 * block index, plus 1 for
    /// right or down, as `applyMove` takes it.
    template <int Words, typename Visit>
    void forEachMove(const std::uint64_t* position, std::uint64_t occupiedCells, Visit&& visit) const
    {
        for (int i = 0; i < static_cast<int>(_blocks.size()); ++i) {
            const BlockCells& cells = _blocks[i][position[i / BLOCKS_PER_WORD] >> (3 * (i % BLOCKS_PER_WORD)) & 7];
            for (int side = 0; side < 2; ++side) {
                const std::uint64_t ahead = side == 0 ? cells.before : cells.after;
                if (ahead != 0 && (occupiedCells & ahead) == 0) {
                    std::uint64_t child[Words];
                    std::copy(position, position + Words, child);
                    applyMove(child, 2 * i + side);
                    visit(static_cast<const std::uint64_t*>(child), 2 * i + side);
                }
            }
        }
    }

    /// Moves one block of the position one cell along its line.
    void applyMove(std::uint64_t* position, int move) const
    {
        const int block = move / 2;
        const std::uint64_t step = std::uint64_t{1} << (3 * (block % BLOCKS_PER_WORD));
        position[block / BLOCKS_PER_WORD] += move % 2 == 0 ? -step : step;
    }

private:
    // One block at one place on its line: the cells it covers, the cell a move left or up and a move right or
    // down would take (0 where that is off the board), and for the target the cells below it in its column.
    struct BlockCells {
        std::uint64_t covered = 0;
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        std::uint64_t below = 0;
    };

    Board _fixed; // the start board's blocks over a grid of its fixed cells only
    std::uint64_t _fixedCells = 0;
    std::vector<std::vector<BlockCells>> _blocks; // [block][place on its line]
    int _words = 0;
};
