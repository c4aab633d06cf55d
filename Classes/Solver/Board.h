#pragma once

#include "Block.h"

#include <fstream>
#include <string>
#include <vector>

/// A whole position: the grid of block ids, the pieces, and the keys the search links positions by.
/// Arguments name rows before columns.
class Board {
public:
    int grid[kBoardSize][kBoardSize] = {}; // 0 for an empty cell, else the id of the block covering it
    std::string boardKey;  // "" for a start board
    std::string parentKey; // boardKey of the board this one was derived from; "" for a start board
    std::vector<Block> blocks; // blocks[0] is the target

    Board() = default;

    /// Appends each block and writes it into the grid, in order; a later block overwrites an earlier one's cells.
    void populateBoard(std::vector<Block> newBlocks);
    /// Writes value (-1: the block's id) into every on-board cell the block covers.
    void insert(Block block, int value);
    /// Moves blocks[index] one cell. An illegal move throws the `Block::move` text and leaves the board as it was.
    void moveBlock(int index, int direction);
    /// Whether the cell the block would move into (direction as for `Block::move`) is on the board and empty.
    bool canMove(Block block, int direction) const;
    bool isMovable(int row, int col) const;
    /// Reads the cell unchecked: the caller knows it is on the board.
    bool isEmpty(int row, int col) const;
    bool isOnBoard(int row, int col) const;
    /// blocks[0], or Block() for a board without blocks.
    Block getTargetBlock() const;
    /// Nothing stands between the target and the bottom edge in its column; never true without blocks.
    bool isCompleted() const;
    /// One character per cell, '0' + its value, row by row: ids up to 9 give the 49 decimal digits of the grid,
    /// and larger ids (below 256) still give every grid its own key.
    std::string getHash() const;
    void print(const std::string& title) const;
    /// One line "row col length h|v" per block, rows and columns counted from 1.
    void exportToFile(std::ofstream& out) const;
};
