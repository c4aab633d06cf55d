/*
 * Checks how a Block reads its direction letter, moves by one cell, refuses to cross the board's
 * edge and prints itself. The move cases form a table run through one parameterized test, which
 * compares the position afterwards whether or not the move threw.
 */
#include "Block.h"

#include "CoutCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Has to match the frame that throwError puts around its messages, since the error text is
// compared whole.
const std::string kFrame = "\n\n===========================\n\n";

TEST(BlockTest, OnlyHMakesAHorizontalBlock)
{
    EXPECT_TRUE(Block(1, 0, 0, 2, 'h').isHorizontal());
    EXPECT_FALSE(Block(1, 0, 0, 2, 'v').isHorizontal());
    // The comparison is case-sensitive, and letters other than 'h' give a vertical block with dir
    // 1.
    EXPECT_FALSE(Block(1, 0, 0, 2, 'H').isHorizontal());
    EXPECT_EQ(Block(1, 0, 0, 2, 'x').dir, 1);
}

TEST(BlockTest, DefaultIsAllZero)
{
    const Block block;
    EXPECT_EQ(block.id, 0);
    EXPECT_EQ(block.row, 0);
    EXPECT_EQ(block.col, 0);
    EXPECT_EQ(block.length, 0);
    EXPECT_EQ(block.dir, 0);
}

struct MoveCase {
    const char* name;
    Block block;
    int direction;
    int expectedRow;
    int expectedCol;
    const char* error; // nullptr when the move is allowed
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class BlockMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(BlockMoveTest, MovesOneCellOrThrowsAtTheEdge)
{
    const MoveCase& c = GetParam();
    // GetParam returns a const reference, so the move is made on a copy and the original remains
    // for comparison.
    Block block = c.block;
    if (c.error == nullptr) {
        block.move(c.direction);
    } else {
        try {
            block.move(c.direction);
            // Reached when move returns normally; FAIL records the failure and leaves the test
            // body at once.
            FAIL() << "no throw";
        } catch (const std::string& text) {
            EXPECT_EQ(text, kFrame + c.error + " Block ID: " + std::to_string(c.block.id) + kFrame);
        }
    }
    // Checked after a throw as well: a refused move must leave the block where it was.
    EXPECT_EQ(block.row, c.expectedRow);
    EXPECT_EQ(block.col, c.expectedCol);
    EXPECT_EQ(block.length, c.block.length);
    EXPECT_EQ(block.dir, c.block.dir);
}

// A block's col is its left cell and its row its bottom cell. Length 2 at column 5 therefore
// already touches column 6, as does length 3 at column 4, while a vertical block of length 2 in
// row 1 has its top in row 0. Moves across a block's axis and unknown directions are ignored
// without an error. The case names become part of the test names, so they must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Edges, BlockMoveTest,
    testing::Values(
        MoveCase{"LeftInside", Block(2, 3, 1, 2, 'h'), 0, 3, 0, nullptr},
        MoveCase{"LeftAtColumn0", Block(2, 3, 0, 2, 'h'), 0, 3, 0, "Block cannot move LEFT."},
        MoveCase{"RightInside", Block(2, 3, 4, 2, 'h'), 1, 3, 5, nullptr},
        MoveCase{"RightAtEdge", Block(2, 3, 5, 2, 'h'), 1, 3, 5, "Block cannot move RIGHT."},
        MoveCase{"RightLength3AtEdge", Block(7, 0, 4, 3, 'h'), 1, 0, 4, "Block cannot move RIGHT."},
        MoveCase{"UpInside", Block(3, 5, 2, 2, 'v'), 2, 4, 2, nullptr},
        MoveCase{"UpTopCellInRow0", Block(4, 1, 2, 2, 'v'), 2, 1, 2, "Block cannot move up."},
        MoveCase{"UpLength3TopCellInRow0", Block(4, 2, 6, 3, 'v'), 2, 2, 6, "Block cannot move up."},
        MoveCase{"DownInside", Block(3, 5, 2, 2, 'v'), 3, 6, 2, nullptr},
        MoveCase{"DownAtRow6", Block(3, 6, 2, 2, 'v'), 3, 6, 2, "Block cannot move down."},
        MoveCase{"HorizontalIgnoresUp", Block(2, 3, 1, 2, 'h'), 2, 3, 1, nullptr},
        MoveCase{"HorizontalIgnoresDown", Block(2, 6, 1, 2, 'h'), 3, 6, 1, nullptr},
        MoveCase{"VerticalIgnoresLeft", Block(3, 5, 0, 2, 'v'), 0, 5, 0, nullptr},
        MoveCase{"VerticalIgnoresRight", Block(3, 5, 6, 2, 'v'), 1, 5, 6, nullptr},
        MoveCase{"UnknownDirection", Block(3, 5, 2, 2, 'v'), 4, 5, 2, nullptr}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Compares the exact line, including the line end and dir printed as a number rather than a
// letter.
TEST(BlockTest, PrintWritesOneLine)
{
    CoutCapture capture;
    Block(12, 5, 2, 3, 'v').print();
    EXPECT_EQ(capture.text(), "id: 12 - row: 5 - col: 2 - length: 3 - dir: 1\n");
}

} // namespace
