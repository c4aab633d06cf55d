/*
 * Checks BoardLayout, which packs block positions into 64-bit words, against the plain Board and
 * Solver code. A board has to pass fits before a layout is built from it; the layout then packs,
 * unpacks and lists moves for that board. Boards are compared by getHash, so agreement means every
 * grid cell has the same key character.
 */
#include "BoardLayout.h"

#include "BoardPicture.h"
#include "PublishedBoards.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct FitsCase {
    const char* name;
    std::vector<Block> blocks;
    bool fits;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FitsCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoardLayoutFitsTest : public testing::TestWithParam<FitsCase> {};

TEST_P(BoardLayoutFitsTest, TellsBoardsWhoseGridFollowsFromTheirBlocks)
{
    Board board;
    board.populateBoard(GetParam().blocks);
    board.insert(Block(99, 6, 6, 1, 'h'), -1); // a fixed cell changes nothing
    EXPECT_EQ(BoardLayout::fits(board), GetParam().fits);
}

// Blocks are given as id, row, column, length and axis; a vertical block's row is its bottom one.
// In Overlap both blocks claim row 3, column 3. PartlyAboveTheBoard has its bottom in row 0 and so
// its top in row -1, and PastTheRightEdge covers columns 6 and 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardLayoutFitsTest,
    testing::Values(FitsCase{"SeparateBlocks", {Block(1, 3, 3, 2, 'v'), Block(2, 5, 0, 3, 'h')}, true},
                    FitsCase{"NoBlocks", {}, false},
                    FitsCase{"Overlap", {Block(1, 3, 3, 2, 'v'), Block(2, 3, 2, 3, 'h')}, false},
                    FitsCase{"PartlyAboveTheBoard", {Block(1, 0, 3, 2, 'v')}, false},
                    FitsCase{"PastTheRightEdge", {Block(1, 1, 6, 2, 'h')}, false},
                    FitsCase{"NoLength", {Block(1, 3, 3, 2, 'v'), Block(2, 5, 0, 0, 'h')}, false},
                    FitsCase{"IdZeroLooksEmpty", {Block(1, 3, 3, 2, 'v'), Block(0, 5, 0, 2, 'h')}, false},
                    // '0' + 257 and '0' + 1 are the same key character.
                    FitsCase{"SameKeyCharacter", {Block(1, 3, 3, 2, 'v'), Block(257, 5, 0, 2, 'h')}, false}),
    [](const testing::TestParamInfo<FitsCase>& info) { return std::string(info.param.name); });

TEST(BoardLayoutTest, ABlockCoveredByAnotherValueInTheGridDoesNotFit)
{
    Board board;
    board.populateBoard({Block(1, 3, 3, 2, 'v'), Block(2, 5, 0, 2, 'h')});
    // Block 2 covers columns 0 and 1 of row 5. Writing the grid directly leaves the block list
    // alone, so the two no longer agree.
    board.grid[5][1] = 7;
    EXPECT_FALSE(BoardLayout::fits(board));
}

TEST(BoardLayoutTest, PacksAndUnpacksBoardsAndKeys)
{
    const Board start = boardFromPicture(kPublished80Steps);
    ASSERT_TRUE(BoardLayout::fits(start));
    const BoardLayout layout(start);
    std::uint64_t position[BoardLayout::MAX_WORDS];
    layout.pack(start, position);
    const Board unpacked = layout.unpack(position);
    EXPECT_EQ(unpacked.getHash(), start.getHash());
    ASSERT_EQ(unpacked.blocks.size(), start.blocks.size());

    std::uint64_t fromKey[BoardLayout::MAX_WORDS];
    ASSERT_TRUE(layout.packKey(start.getHash(), fromKey));
    // This board packs into a single word, so comparing word 0 compares the whole position.
    EXPECT_EQ(fromKey[0], position[0]);

    std::string noPosition = start.getHash();
    // The first cell belongs to car B, id 2, so its '2' turns into '0' and B seems to cover two
    // cells instead of three.
    noPosition[0] = noPosition[0] == '0' ? '1' : '0';
    EXPECT_FALSE(layout.packKey(noPosition, fromKey)) << "a cell the blocks do not explain";
    EXPECT_FALSE(layout.packKey(noPosition.substr(1), fromKey)) << "a key of another length";
}

TEST(BoardLayoutTest, MovesComeInTheOrderAndWithTheGridsOfTheBoardRules)
{
    const Board start = boardFromPicture(kPublished100Steps);
    const BoardLayout layout(start);
    const Solver solver(start);
    std::vector<std::string> expected;
    for (size_t i = 0; i < start.blocks.size(); ++i) {
        // Directions 0 and 1 are left and right, 2 and 3 up and down, so each block tries only the
        // two along its axis.
        const int first = start.blocks[i].isHorizontal() ? 0 : 2;
        for (int direction = first; direction <= first + 1; ++direction) {
            if (start.canMove(start.blocks[i], direction)) {
                expected.push_back(solver.createMovedInstance(start, static_cast<int>(i), direction).getHash());
            }
        }
    }
    std::uint64_t position[BoardLayout::MAX_WORDS];
    layout.pack(start, position);
    std::vector<std::string> moves;
    layout.forEachMove<1>(position, layout.occupied(position), [&](const std::uint64_t* child, int) {
        moves.push_back(layout.unpack(child).getHash());
    });
    // Without this, two empty lists would compare equal and the test would prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(moves, expected);
}

} // namespace
