#pragma once

#include "Board.h"

#include <istream>
#include <string>
#include <vector>

/// Reads a start board from text in one of two forms, told apart by the first line that is not blank:
/// - stage lines "x,y,type,kind,length" as the game's stage files hold them (column and row of the block's top
///   or left cell from 0; type 0 vertical, 1 horizontal, 2 fixed; kind 2 the player's car; further fields are
///   ignored), of which the player's car becomes the target and fixed blocks are written into the grid only;
/// - the solver's own export lines "row col length h|v" (from 1, a vertical block's row being its bottom
///   cell), the first line being the target.
/// Every block gets the id of its place among the block lines plus one, so a block's place, the number the
/// game's hint lines use, is its id minus one.
class BoardReader {
public:
    /// sourceName names the input in error messages.
    explicit BoardReader(std::string sourceName);

    /// Reads all of in; call it once per reader. False on bad input, with `error()` saying where and what.
    bool read(std::istream& in);
    /// The start board: the target first, then the other movable blocks in input order.
    const Board& board() const { return _board; }
    /// "<source>:<line>: <what is wrong>", or "<source>: <what>" for a fault of the whole input.
    const std::string& error() const { return _error; }

private:
    enum class Format { Unknown, StageLines, ExportLines };

    // One block as read, before it is placed.
    struct Piece {
        int row;   // anchor: top cell of a vertical block, left cell of a horizontal one, from 0
        int col;
        int length;
        char dir;  // 'h' or 'v'
        bool fixed;
        bool target;
    };

    bool readStageLine(const std::string& line, Piece& piece);
    bool readExportLine(const std::string& line, Piece& piece);
    bool readNumber(const std::string& field, const char* what, int& value);
    bool place(const Piece& piece);
    bool fail(const std::string& what);

    std::string _sourceName;
    std::string _error;
    Format _format = Format::Unknown;
    int _lineNumber = 0;
    int _pieces = 0;     // block lines read so far
    int _targetLine = 0; // 0 until the target has been read
    int _lineOfCell[kBoardSize][kBoardSize] = {}; // 0 for a free cell
    Board _board;
};
