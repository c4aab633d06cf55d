/*
 * Keeps a grid of cell values and a list of blocks in step while pieces are placed and moved.
 * Drawing and erasing both go through insert, which works from the block's current coordinates, so
 * a block is erased before it moves and drawn again after. The move and completion tests read
 * occupancy from the grid alone, so they rely on that agreement.
 */
#include "Board.h"

#include "SolverUtils.h"

#include <cassert>
#include <iostream>

void Board::populateBoard(std::vector<Block> newBlocks)
{
    blocks.reserve(blocks.size() + newBlocks.size());
    for (const Block& block : newBlocks) {
        blocks.push_back(block);
        insert(block, -1);
    }
}

void Board::insert(Block block, int value)
{
    const int cellValue = value == -1 ? block.id : value;
    // A horizontal block runs right from its left end, a vertical one up from its bottom cell.
    const int rowStep = block.isHorizontal() ? 0 : -1;
    const int colStep = block.isHorizontal() ? 1 : 0;
    for (int i = 0; i < block.length; ++i) {
        const int row = block.row + rowStep * i;
        const int col = block.col + colStep * i;
        if (isOnBoard(row, col)) {
            grid[row][col] = cellValue;
        }
    }
}

void Board::moveBlock(int index, int direction)
{
    assert(index >= 0 && static_cast<size_t>(index) < blocks.size());
    Block& block = blocks[index];
    // Erase first: once move has changed the coordinates, insert can no longer reach the cell left
    // behind, which would keep the id. Occupancy is not tested here, so ask canMove beforehand.
    insert(block, 0);
    try {
        block.move(direction);
    } catch (...) {
        // The block did not move: put its cells back so grid and blocks still agree for a caller that catches.
        insert(block, -1);
        throw;
    }
    insert(block, -1);
}

bool Board::canMove(Block block, int direction) const
{
    if (block.isHorizontal()) {
        if (direction == 0) return isMovable(block.row, block.col - 1);
        if (direction == 1) return isMovable(block.row, block.col + block.length);
        return false;
    }
    // Length 3 at row 4 covers rows 4 to 2, so the cell to enter is in row 4 - 3 = 1.
    if (direction == 2) return isMovable(block.row - block.length, block.col);
    if (direction == 3) return isMovable(block.row + 1, block.col);
    return false;
}

bool Board::isMovable(int row, int col) const
{
    // The order matters: isEmpty indexes the grid directly.
    return isOnBoard(row, col) && isEmpty(row, col);
}

bool Board::isEmpty(int row, int col) const
{
    return grid[row][col] == 0;
}

bool Board::isOnBoard(int row, int col) const
{
    return row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize;
}

Block Board::getTargetBlock() const
{
    return blocks.empty() ? Block() : blocks[0];
}

bool Board::isCompleted() const
{
    if (blocks.empty()) {
        return false;
    }
    const Block& target = blocks[0];
    // Starts below the bottom cell, so the target does not block itself; on the last row the loop
    // never runs and the board counts as completed.
    for (int row = target.row + 1; row < kBoardSize; ++row) {
        if (isOnBoard(row, target.col) && !isEmpty(row, target.col)) {
            return false;
        }
    }
    return true;
}

std::string Board::getHash() const
{
    // A fixed width per cell keeps "1 12" and "11 2" apart, which plain decimal concatenation does not.
    std::string key(kBoardSize * kBoardSize, '0');
    // Reads the grid as one run of ints, so the character at row * kBoardSize + col belongs to
    // that cell.
    const int* value = &grid[0][0];
    for (char& cell : key) {
        cell = static_cast<char>('0' + *value++);
    }
    return key;
}

void Board::print(const std::string& title) const
{
    printSeperator();
    std::cout << title << '\n';
    for (const auto& row : grid) {
        for (int value : row) {
            std::cout << value << ' ';
        }
        std::cout << '\n';
    }
    printSeperator();
}

void Board::exportToFile(std::ofstream& out) const
{
    for (const Block& block : blocks) {
        out << block.row + 1 << ' ' << block.col + 1 << ' ' << block.length << ' '
            << (block.isHorizontal() ? 'h' : 'v') << '\n';
    }
}
