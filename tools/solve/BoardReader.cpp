/*
 * Turns text lines into a checked start board. Two parsers, one for each input form, reduce a line
 * to the same record: a zero-based top or left cell, a length and a direction. The record then
 * claims its cells in a grid of line numbers and is sorted into the target, the other movable
 * blocks or the fixed ones. The board is filled only after the last line, because the target goes
 * first but may stand on a later line of the stage form. The first fault stores its message, and
 * the false it returns ends the reading.
 */
#include "BoardReader.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace {

const char* const kSpace = " \t\r\n\v\f";

// The far cell of a block of `length` cells from `first` in `step`'s direction, wide enough for any length.
long long lastCell(int first, int length, int step)
{
    // The cast comes before the arithmetic, so the longest length cannot overflow an int: from
    // column 5, 5 + (2147483647 - 1) gives 2147483651.
    return first + step * (static_cast<long long>(length) - 1);
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(kSpace);
    // For blank text, substr would be called with npos and throw, so this case returns early.
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> splitAtCommas(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma is a field even when empty: "3,1,0,2," gives five fields, and
    // the fifth is reported as not a number rather than as missing.
    fields.push_back(line.substr(start));
    return fields;
}

// Extraction skips whole runs of whitespace, so unlike the comma split this one yields no empty
// fields.
std::vector<std::string> splitAtSpaces(const std::string& line)
{
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) {
        fields.push_back(word);
    }
    return fields;
}

} // namespace

BoardReader::BoardReader(std::string sourceName) : _sourceName(std::move(sourceName)) {}

bool BoardReader::read(std::istream& in)
{
    Block target;
    std::vector<Block> others;
    std::vector<Block> fixedBlocks;
    std::string rawLine;
    while (std::getline(in, rawLine)) {
        // Counted before the blank-line test, so that messages give the line's real position in
        // the input.
        ++_lineNumber;
        const std::string line = trimmed(rawLine);
        if (line.empty()) {
            continue;
        }
        // Decided once. A later line in the other form is not detected as such; it fails in the
        // parser already chosen.
        if (_format == Format::Unknown) {
            _format = line.find(',') != std::string::npos ? Format::StageLines : Format::ExportLines;
        }
        Piece piece{};
        const bool ok = _format == Format::StageLines ? readStageLine(line, piece) : readExportLine(line, piece);
        // place() indexes the cell grid without a range check, so it may run only after the parser
        // has confirmed that the whole block lies on the board.
        if (!ok || !place(piece)) {
            return false;
        }
        // Raised only after parsing, since readExportLine takes a count of 0 as the sign of the
        // first block. Raised before the id is used, so ids start at 1.
        ++_pieces;
        // A Block is anchored at its bottom cell, a Piece at its top: top row 1 with length 2
        // gives row 1 + 2 - 1 = 2.
        const int bottomRow = piece.dir == 'v' ? piece.row + piece.length - 1 : piece.row;
        const Block block(_pieces, bottomRow, piece.col, piece.length, piece.dir);
        if (piece.fixed) {
            fixedBlocks.push_back(block);
        } else if (piece.target) {
            target = block;
            _targetLine = _lineNumber;
        } else {
            others.push_back(block);
        }
    }
    if (_targetLine == 0) {
        // Clearing the line number makes fail() leave it out, as this fault belongs to no single
        // line.
        _lineNumber = 0;
        return fail(_pieces == 0 ? "no target: the input has no blocks"
                                 : "no target: no block has kind 2 (the player's car)");
    }

    std::vector<Block> blocks;
    blocks.reserve(others.size() + 1);
    blocks.push_back(target);
    blocks.insert(blocks.end(), others.begin(), others.end());
    _board.populateBoard(std::move(blocks));
    // Fixed blocks stand in the grid without joining the blocks, so the search never moves them.
    for (const Block& block : fixedBlocks) {
        _board.insert(block, -1);
    }
    return true;
}

bool BoardReader::readStageLine(const std::string& line, Piece& piece)
{
    const std::vector<std::string> fields = splitAtCommas(line);
    if (fields.size() < 5) {
        return fail("expected a stage line x,y,type,kind,length");
    }
    int x = 0;
    int y = 0;
    int type = 0;
    int kind = 0;
    int length = 0;
    if (!readNumber(fields[0], "field 1 (x)", x) || !readNumber(fields[1], "field 2 (y)", y) ||
        !readNumber(fields[2], "field 3 (type)", type) || !readNumber(fields[3], "field 4 (kind)", kind) ||
        !readNumber(fields[4], "field 5 (length)", length)) {
        return false;
    }
    if (type < 0 || type > 2) {
        return fail("type " + std::to_string(type) + " is not 0 (vertical), 1 (horizontal) or 2 (fixed)");
    }
    if (kind != 1 && kind != 2) {
        return fail("kind " + std::to_string(kind) + " is not 1 (obstacle) or 2 (the player's car)");
    }
    if (length < 1) {
        return fail("length " + std::to_string(length) + " is less than 1");
    }
    if (type == 2 && length != 1) {
        return fail("a fixed block covers one cell, not " + std::to_string(length));
    }
    // This also refuses a fixed player's car (type 2), so no stage piece is both fixed and target.
    if (kind == 2 && type != 0) {
        return fail("the player's car must be vertical (type 0) to leave through the bottom edge");
    }
    if (kind == 2 && _targetLine != 0) {
        return fail("a second player's car; the first is on line " + std::to_string(_targetLine));
    }
    if (x < 0 || x >= kBoardSize || y < 0 || y >= kBoardSize) {
        return fail("block off the board: column " + std::to_string(x) + ", row " + std::to_string(y) +
                    " (columns and rows run from 0 to 6)");
    }
    const bool horizontal = type == 1;
    const int start = horizontal ? x : y;
    // The anchor check above keeps start within 0 to 6, so the subtraction cannot overflow as
    // start + length could. From column 5 there is room for 7 - 5 = 2 cells, so length 3 fails.
    if (length > kBoardSize - start) {
        const std::string axis = horizontal ? "column " : "row ";
        return fail("block off the board: length " + std::to_string(length) + " from " + axis +
                    std::to_string(start) + " reaches " + axis + std::to_string(lastCell(start, length, 1)));
    }
    // A fixed block gets 'v' here; with its single cell, either direction covers the same place.
    piece = Piece{y, x, length, horizontal ? 'h' : 'v', type == 2, kind == 2};
    return true;
}

bool BoardReader::readExportLine(const std::string& line, Piece& piece)
{
    const std::vector<std::string> fields = splitAtSpaces(line);
    if (fields.size() != 4) {
        return fail("expected an export line \"row col length h|v\"");
    }
    int row = 0;
    int col = 0;
    int length = 0;
    if (!readNumber(fields[0], "field 1 (row)", row) || !readNumber(fields[1], "field 2 (col)", col) ||
        !readNumber(fields[2], "field 3 (length)", length)) {
        return false;
    }
    if (fields[3] != "h" && fields[3] != "v") {
        return fail("field 4 \"" + fields[3] + "\" is not h or v");
    }
    const bool horizontal = fields[3] == "h";
    const bool target = _pieces == 0;
    if (length < 1) {
        return fail("length " + std::to_string(length) + " is less than 1");
    }
    if (target && horizontal) {
        return fail("the target (the first block) must be vertical (v) to leave through the bottom edge");
    }
    if (row < 1 || row > kBoardSize || col < 1 || col > kBoardSize) {
        return fail("block off the board: row " + std::to_string(row) + ", col " + std::to_string(col) +
                    " (rows and columns run from 1 to 7)");
    }
    // A vertical block's row is its bottom cell, so it reaches up from there.
    if (horizontal && length > kBoardSize + 1 - col) {
        return fail("block off the board: length " + std::to_string(length) + " from col " + std::to_string(col) +
                    " reaches col " + std::to_string(lastCell(col, length, 1)));
    }
    // Row 2 has two cells up to the edge, so length 3 fails: it would reach row 2 - 2 = 0.
    if (!horizontal && length > row) {
        return fail("block off the board: length " + std::to_string(length) + " up from row " +
                    std::to_string(row) + " reaches row " + std::to_string(lastCell(row, length, -1)));
    }
    // Going from 1-based to 0-based and from bottom to top cell gives (row - 1) - (length - 1),
    // which is row - length. "7 1 3 v" has top row 4 and covers rows 4 to 6.
    const int topRow = horizontal ? row - 1 : row - length;
    piece = Piece{topRow, col - 1, length, horizontal ? 'h' : 'v', false, target};
    return true;
}

// from_chars accepts neither leading spaces nor a plus sign, hence the trimming first. It stops at
// the first character that does not fit, so "2x" parses as 2 and is refused only because stop
// falls short of the end.
bool BoardReader::readNumber(const std::string& field, const char* what, int& value)
{
    const std::string text = trimmed(field);
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (status == std::errc::result_out_of_range) {
        return fail(std::string(what) + " \"" + text + "\" is out of range");
    }
    if (status != std::errc() || stop != end) {
        return fail(std::string(what) + " \"" + text + "\" is not a number");
    }
    return true;
}

// Cells hold the line number of their block, not its id, so that a clash can name the earlier
// line. A clash may leave the first cells of the new block marked, which does not matter because
// read() then gives up.
bool BoardReader::place(const Piece& piece)
{
    const bool fromOne = _format == Format::ExportLines;
    for (int i = 0; i < piece.length; ++i) {
        const int row = piece.dir == 'h' ? piece.row : piece.row + i;
        const int col = piece.dir == 'h' ? piece.col + i : piece.col;
        int& owner = _lineOfCell[row][col];
        if (owner != 0) {
            // Each form names the cell in its own terms.
            const std::string cell = fromOne ? "row " + std::to_string(row + 1) + ", col " + std::to_string(col + 1)
                                             : "column " + std::to_string(col) + ", row " + std::to_string(row);
            return fail("two blocks on one cell: this block and the block of line " + std::to_string(owner) +
                        " both cover " + cell);
        }
        owner = _lineNumber;
    }
    return true;
}

// Returns false in every case, so that a check can report and leave in one statement.
bool BoardReader::fail(const std::string& what)
{
    _error = _sourceName + (_lineNumber > 0 ? ":" + std::to_string(_lineNumber) : std::string()) + ": " + what;
    return false;
}
