/*
 * Turns boards into packed positions and back, with tables worked out once from the start board.
 * The constructor separates the fixed cells from the blocks and records, for each block at each
 * place on its line, bit masks of the cells that matter there. After that, occupancy and
 * completion are found by combining masks, without building a board. Packing, unpacking and the
 * table lookups share one numbering: block i sits in word i / BLOCKS_PER_WORD, at bit 3 * (i %
 * BLOCKS_PER_WORD). The constructor expects a board that passes fits.
 */
#include "BoardLayout.h"

#include <cassert>
#include <set>

namespace {

constexpr int kCells = kBoardSize * kBoardSize;

std::uint64_t cellBit(int row, int col)
{
    // The one has to be 64 bits wide because cell numbers go beyond 31. With a side of 7, row 2
    // and column 3 give bit 17.
    return std::uint64_t{1} << (row * kBoardSize + col);
}

// The block's place on its line: its column when horizontal, its bottom row when vertical.
int placeOf(const Block& block)
{
    return block.isHorizontal() ? block.col : block.row;
}

void setPlace(Block& block, int place)
{
    (block.isHorizontal() ? block.col : block.row) = place;
}

// The cells the block covers, or 0 when one of them is off the board.
std::uint64_t coveredCells(const Block& block)
{
    const Board board;
    std::uint64_t cells = 0;
    for (int i = 0; i < block.length; ++i) {
        const int row = block.isHorizontal() ? block.row : block.row - i;
        const int col = block.isHorizontal() ? block.col + i : block.col;
        if (!board.isOnBoard(row, col)) {
            return 0;
        }
        cells |= cellBit(row, col);
    }
    return cells;
}

// The cell Board::canMove reads for the move, or 0 when that cell is off the board.
std::uint64_t targetCell(const Block& block, int direction)
{
    const Board board;
    int row = block.row;
    int col = block.col;
    switch (direction) {
    case 0: col = block.col - 1; break;
    case 1: col = block.col + block.length; break;
    case 2: row = block.row - block.length; break;
    default: row = block.row + 1; break;
    }
    return board.isOnBoard(row, col) ? cellBit(row, col) : 0;
}

char keyCharacter(int value)
{
    // As Board::getHash writes a cell.
    return static_cast<char>('0' + value);
}

} // namespace

bool BoardLayout::fits(const Board& board)
{
    const int count = static_cast<int>(board.blocks.size());
    if (count == 0 || count > BLOCKS_PER_WORD * MAX_WORDS) {
        return false;
    }
    std::uint64_t taken = 0;
    // Starting with the empty cell's character also refuses an id whose character wraps round to
    // it, as 256 does with an 8-bit char.
    std::set<char> keys{keyCharacter(0)};
    for (const Block& block : board.blocks) {
        const std::uint64_t cells = block.length > 0 ? coveredCells(block) : 0;
        if (cells == 0 || (cells & taken) != 0 || block.id == 0 || !keys.insert(keyCharacter(block.id)).second) {
            return false;
        }
        taken |= cells;
        for (int cell = 0; cell < kCells; ++cell) {
            // A cell drawn with another value would make the grid differ from what unpack rebuilds
            // from the places.
            if ((cells >> cell & 1) != 0 && board.grid[cell / kBoardSize][cell % kBoardSize] != block.id) {
                return false;
            }
        }
    }
    return true;
}

BoardLayout::BoardLayout(const Board& start) : _fixed(start)
{
    assert(fits(start));
    // Rounds up: 21 blocks need one word, 22 need two.
    _words = (static_cast<int>(start.blocks.size()) + BLOCKS_PER_WORD - 1) / BLOCKS_PER_WORD;
    for (const Block& block : start.blocks) {
        // With every block erased, whatever is still non-zero belongs to no block, and the next
        // loop collects it as fixed.
        _fixed.insert(block, 0);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (_fixed.grid[cell / kBoardSize][cell % kBoardSize] != 0) {
            _fixedCells |= std::uint64_t{1} << cell;
        }
    }
    for (const Block& block : start.blocks) {
        // One entry more than there are places: three bits can hold 7, and that index then finds
        // an all-zero entry instead of running past the end.
        std::vector<BlockCells> places(kBoardSize + 1);
        for (int place = 0; place < kBoardSize; ++place) {
            Block moved = block;
            setPlace(moved, place);
            BlockCells& cells = places[place];
            cells.covered = coveredCells(moved);
            if (cells.covered == 0) {
                // The entry stays all zero where the block would stick out, as a vertical block of
                // length 3 does at rows 0 and 1.
                continue;
            }
            // Directions come in pairs, 0 and 1 or 2 and 3, so the second of the pair is always
            // the move that raises the place by one.
            const int firstDirection = block.isHorizontal() ? 0 : 2;
            cells.before = targetCell(moved, firstDirection);
            cells.after = targetCell(moved, firstDirection + 1);
            for (int row = moved.row + 1; row < kBoardSize; ++row) {
                cells.below |= cellBit(row, moved.col);
            }
        }
        _blocks.push_back(std::move(places));
    }
}

void BoardLayout::pack(const Board& board, std::uint64_t* out) const
{
    // The places are ORed in below, so bits left from an earlier position would corrupt them.
    std::fill(out, out + _words, std::uint64_t{0});
    for (int i = 0; i < static_cast<int>(board.blocks.size()); ++i) {
        out[i / BLOCKS_PER_WORD] |= static_cast<std::uint64_t>(placeOf(board.blocks[i]))
                                    << (3 * (i % BLOCKS_PER_WORD));
    }
}

Board BoardLayout::unpack(const std::uint64_t* position) const
{
    Board board = _fixed;
    for (int i = 0; i < static_cast<int>(board.blocks.size()); ++i) {
        // The shift binds tighter than the mask. Block 22 is read from word 1, bits 3 to 5.
        setPlace(board.blocks[i], static_cast<int>(position[i / BLOCKS_PER_WORD] >> (3 * (i % BLOCKS_PER_WORD)) & 7));
        board.insert(board.blocks[i], -1);
    }
    return board;
}

bool BoardLayout::packKey(const std::string& key, std::uint64_t* out) const
{
    // Checked first because the loop below indexes the key by cell number.
    if (key.size() != static_cast<size_t>(kCells)) {
        return false;
    }
    std::fill(out, out + _words, std::uint64_t{0});
    for (int i = 0; i < static_cast<int>(_blocks.size()); ++i) {
        // Only the block's own place gives its key character on every cell it covers: no other block has that
        // character, and a fixed cell that may have it is never covered.
        const char own = keyCharacter(_fixed.blocks[i].id);
        int found = -1;
        for (int place = 0; place < kBoardSize && found == -1; ++place) {
            std::uint64_t covered = _blocks[i][place].covered;
            bool matches = covered != 0 && (covered & _fixedCells) == 0;
            // Each round tests the lowest remaining cell and then clears its bit. The bit number
            // serves directly as the key index, since getHash writes cells in the same row-by-row
            // order.
            for (; covered != 0 && matches; covered &= covered - 1) {
                matches = key[__builtin_ctzll(covered)] == own;
            }
            found = matches ? place : -1;
        }
        if (found == -1) {
            return false;
        }
        out[i / BLOCKS_PER_WORD] |= static_cast<std::uint64_t>(found) << (3 * (i % BLOCKS_PER_WORD));
    }
    // Places that overlap, or a key with more in it than the blocks, give another key back.
    return unpack(out).getHash() == key;
}

std::uint64_t BoardLayout::occupied(const std::uint64_t* position) const
{
    std::uint64_t cells = _fixedCells;
    for (int i = 0; i < static_cast<int>(_blocks.size()); ++i) {
        cells |= _blocks[i][position[i / BLOCKS_PER_WORD] >> (3 * (i % BLOCKS_PER_WORD)) & 7].covered;
    }
    return cells;
}

bool BoardLayout::isCompleted(const std::uint64_t* position, std::uint64_t occupiedCells) const
{
    // Block 0 is the target, held in the lowest three bits of the first word. On the last row its
    // mask is 0, so the test passes whatever is occupied.
    return (occupiedCells & _blocks[0][position[0] & 7].below) == 0;
}
