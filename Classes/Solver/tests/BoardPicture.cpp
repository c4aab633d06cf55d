/*
 * Turns a text picture into a Board: one scan sorts the characters into cars and fixed cells, then
 * each car's cells become a Block. The scan goes row by row, so a car's first cell is its top or
 * left end and its last cell the bottom or right end, which carFromCells relies on.
 */
#include "BoardPicture.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A car's cells as (row, col), in picture order: top to bottom, left to right.
using Cells = std::vector<std::pair<int, int>>;

// Needs at least one cell, because front() and back() of an empty vector are undefined.
Block carFromCells(char letter, int id, const Cells& cells)
{
    const auto [firstRow, firstCol] = cells.front();
    const auto [lastRow, lastCol] = cells.back();
    const int length = static_cast<int>(cells.size());
    if (length < 2) {
        throw std::invalid_argument(std::string("car ") + letter + " covers one cell; its axis is unknown");
    }
    // The span must match the count: cells in columns 1, 2 and 4 span 3, but three cells allow
    // only 2, so a gap is refused.
    if (firstRow == lastRow && lastCol - firstCol == length - 1) {
        return Block(id, firstRow, firstCol, length, 'h');
    }
    if (firstCol == lastCol && lastRow - firstRow == length - 1) {
        // A vertical block is stored by its bottom row, hence lastRow: cells in rows 2 and 3 give
        // row 3.
        return Block(id, lastRow, firstCol, length, 'v');
    }
    throw std::invalid_argument(std::string("car ") + letter + " is not one straight run of cells");
}

} // namespace

Board boardFromPicture(const std::string& picture)
{
    if (picture.size() != static_cast<size_t>(kBoardSize * kBoardSize)) {
        throw std::invalid_argument("a board picture has " + std::to_string(kBoardSize * kBoardSize) +
                                    " characters, not " + std::to_string(picture.size()));
    }
    std::map<char, Cells> cars;
    std::vector<char> carOrder;
    std::vector<std::pair<int, int>> fixedCells;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        // Index 23 is row 3, column 2, as 3 * 7 + 2 = 23.
        const int row = static_cast<int>(i) / kBoardSize;
        const int col = static_cast<int>(i) % kBoardSize;
        if (c == '.' || c == 'o') {
            continue;
        }
        if (c == 'x') {
            fixedCells.emplace_back(row, col);
            continue;
        }
        if (cars.count(c) == 0 && c != 'A') {
            carOrder.push_back(c);
        }
        cars[c].emplace_back(row, col);
    }
    // Must come before cars['A'] below, which would insert an empty cell list for a missing key.
    if (cars.count('A') == 0) {
        throw std::invalid_argument("the picture has no target car A");
    }

    std::vector<Block> blocks;
    blocks.push_back(carFromCells('A', 1, cars['A']));
    if (blocks[0].isHorizontal()) {
        throw std::invalid_argument("the target car A must be vertical");
    }
    for (char letter : carOrder) {
        blocks.push_back(carFromCells(letter, static_cast<int>(blocks.size()) + 1, cars[letter]));
    }

    Board board;
    board.populateBoard(blocks);
    const int fixedId = static_cast<int>(blocks.size()) + 1;
    for (const auto& [row, col] : fixedCells) {
        board.insert(Block(fixedId, row, col, 1, 'h'), -1);
    }
    return board;
}
