/*
 * Pins down the rules of Board: how blocks are written to the grid, when they may move, when the
 * board counts as completed, and what its key, export and printout look like. Most tests build a
 * board through boardWith and then read the grid or compare keys. The block list and the grid are
 * separate state that populateBoard and moveBlock have to keep in step, so several tests look at
 * both.
 */
#include "Board.h"

#include "CoutCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

Board boardWith(const std::vector<Block>& blocks)
{
    Board board;
    board.populateBoard(blocks);
    return board;
}

struct CanMoveCase {
    const char* name;
    Block block;
    int direction;
    bool probesACell;  // false: the answer is false without looking at any cell
    // Both are placeholders when probesACell is false; the test does not read them then.
    int probeRow;
    int probeCol;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CanMoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class CanMoveTest : public testing::TestWithParam<CanMoveCase> {};

// The block stands alone, so the first answer depends only on its axis and the board's edges.
// Filling just the probed cell must then turn a yes into a no, which shows that this cell is the
// one consulted.
TEST_P(CanMoveTest, AsksExactlyTheCellAhead)
{
    const CanMoveCase& c = GetParam();
    Board board = boardWith({c.block});
    EXPECT_EQ(board.canMove(c.block, c.direction), c.probesACell);
    if (c.probesACell) {
        board.grid[c.probeRow][c.probeCol] = 9;
        EXPECT_FALSE(board.canMove(c.block, c.direction)) << "a block in the probed cell must stop the move";
    }
}

// A vertical block at row 5 with length 2 covers rows 4 and 5, so up asks row 3 and down asks row
// 6. A horizontal one at column 2 with length 3 covers columns 2 to 4, so right asks column 5. At
// column 5 with length 2 it already ends in column 6, the last one.
INSTANTIATE_TEST_SUITE_P(
    Probes, CanMoveTest,
    testing::Values(
        CanMoveCase{"VerticalUpAsksAboveTopCell", Block(3, 5, 2, 2, 'v'), 2, true, 3, 2},
        CanMoveCase{"VerticalDownAsksBelowBottomCell", Block(3, 5, 2, 2, 'v'), 3, true, 6, 2},
        CanMoveCase{"VerticalDownFromRow6", Block(3, 6, 2, 2, 'v'), 3, false, 0, 0},
        CanMoveCase{"VerticalUpFromTopRow", Block(3, 1, 2, 2, 'v'), 2, false, 0, 0},
        CanMoveCase{"VerticalLeft", Block(3, 5, 2, 2, 'v'), 0, false, 0, 0},
        CanMoveCase{"VerticalRight", Block(3, 5, 2, 2, 'v'), 1, false, 0, 0},
        CanMoveCase{"HorizontalLeftAsksBeforeLeftEnd", Block(2, 3, 4, 2, 'h'), 0, true, 3, 3},
        CanMoveCase{"HorizontalRightAsksAfterRightEnd", Block(2, 3, 2, 3, 'h'), 1, true, 3, 5},
        CanMoveCase{"HorizontalRightAtColumn5Length2", Block(2, 3, 5, 2, 'h'), 1, false, 0, 0},
        CanMoveCase{"HorizontalLeftFromColumn0", Block(2, 3, 0, 2, 'h'), 0, false, 0, 0},
        CanMoveCase{"HorizontalUp", Block(2, 3, 2, 2, 'h'), 2, false, 0, 0},
        CanMoveCase{"HorizontalDown", Block(2, 3, 2, 2, 'h'), 3, false, 0, 0}),
    [](const testing::TestParamInfo<CanMoveCase>& info) { return std::string(info.param.name); });

TEST(BoardTest, PopulateWritesBlocksInOrderAndLaterOnesWin)
{
    // Block 1 covers rows 3 and 4 of column 3, block 2 columns 2 to 4 of row 4. They share row 4,
    // column 3, where the later block's id stays.
    const Board board = boardWith({Block(1, 4, 3, 2, 'v'), Block(2, 4, 2, 3, 'h')});
    ASSERT_EQ(board.blocks.size(), 2u);
    EXPECT_EQ(board.grid[3][3], 1);
    EXPECT_EQ(board.grid[4][2], 2);
    EXPECT_EQ(board.grid[4][3], 2);
    EXPECT_EQ(board.grid[4][4], 2);
}

TEST(BoardTest, InsertSkipsCellsOffTheBoard)
{
    Board board;
    // With -1 the block's own id is written; any other value used here, such as the 8 below, is
    // written in place of the id.
    board.insert(Block(5, 1, 6, 3, 'v'), -1);  // rows -1 to 1
    board.insert(Block(6, 6, 5, 3, 'h'), 8);    // columns 5 to 7
    EXPECT_EQ(board.grid[0][6], 5);
    EXPECT_EQ(board.grid[1][6], 5);
    EXPECT_EQ(board.grid[6][5], 8);
    EXPECT_EQ(board.grid[6][6], 8);
}

TEST(BoardTest, MoveBlockClearsTheOldCellsAndWritesTheNewOnes)
{
    Board board = boardWith({Block(1, 4, 3, 2, 'v'), Block(2, 6, 0, 2, 'h')});
    // The first argument is an index into blocks, not an id. Direction 3 moves the target from
    // rows 3 and 4 to rows 4 and 5, so row 3 has to be cleared while row 4 keeps its 1.
    board.moveBlock(0, 3);
    board.moveBlock(1, 1);
    EXPECT_EQ(board.blocks[0].row, 5);
    EXPECT_EQ(board.grid[3][3], 0);
    EXPECT_EQ(board.grid[4][3], 1);
    EXPECT_EQ(board.grid[5][3], 1);
    EXPECT_EQ(board.blocks[1].col, 1);
    EXPECT_EQ(board.grid[6][0], 0);
    EXPECT_EQ(board.grid[6][2], 2);
}

TEST(BoardTest, IllegalMoveThrowsAndLeavesTheBoardAsItWas)
{
    const Board before = boardWith({Block(1, 4, 3, 2, 'v'), Block(2, 6, 5, 2, 'h')});
    Board board = before;
    // Block 2 already reaches column 6, so a step to the right would leave the board. The
    // exception is a std::string, which a handler for std::exception does not catch.
    EXPECT_THROW(board.moveBlock(1, 1), std::string);
    EXPECT_EQ(board.blocks[1].col, 5);
    EXPECT_EQ(board.getHash(), before.getHash()) << "the block's cells must be written back";
    EXPECT_EQ(board.grid[6][5], 2);
    EXPECT_EQ(board.grid[6][6], 2);
}

struct CompletionCase {
    const char* name;
    std::vector<Block> blocks;
    bool completed;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CompletionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompletionTest : public testing::TestWithParam<CompletionCase> {};

// The first block in the list is the target, so the order of a case's blocks matters.
TEST_P(CompletionTest, NothingMayStandBelowTheTarget)
{
    EXPECT_EQ(boardWith(GetParam().blocks).isCompleted(), GetParam().completed);
}

// A target at row 4 covers rows 3 and 4, so rows 5 and 6 of column 3 must be empty. In
// BlockedRightBelow the other car covers exactly those two cells. With the target in row 6 no cell
// is left to check, so the car in row 5 is irrelevant.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    testing::Values(
        CompletionCase{"ColumnBelowEmpty", {Block(1, 4, 3, 2, 'v')}, true},
        CompletionCase{"TargetInRow6", {Block(1, 6, 3, 2, 'v'), Block(2, 5, 4, 3, 'h')}, true},
        CompletionCase{"BlockedInRow6", {Block(1, 4, 3, 2, 'v'), Block(2, 6, 2, 2, 'h')}, false},
        CompletionCase{"BlockedRightBelow", {Block(1, 4, 3, 2, 'v'), Block(2, 6, 3, 2, 'v')}, false},
        CompletionCase{"OtherColumnsDoNotMatter",
                       {Block(1, 4, 3, 2, 'v'), Block(2, 6, 4, 3, 'h'), Block(3, 6, 2, 3, 'v')},
                       true},
        CompletionCase{"BlocksAboveDoNotMatter", {Block(1, 4, 3, 2, 'v'), Block(2, 2, 3, 2, 'v')}, true},
        // Column 7 lies off the board; reading its cell in row 5 would read row 6's first cell, which car 2 holds.
        CompletionCase{"TargetOffTheBoardReadsNoCellThere", {Block(1, 4, 7, 2, 'v'), Block(2, 6, 0, 2, 'h')}, true},
        CompletionCase{"NoBlocks", {}, false}),
    [](const testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

TEST(BoardTest, TargetOfABoardWithoutBlocksIsAnEmptyBlock)
{
    const Block target = Board().getTargetBlock();
    EXPECT_EQ(target.id, 0);
    EXPECT_EQ(target.length, 0);
}

TEST(BoardTest, TargetIsTheFirstBlock)
{
    // The target is chosen by position: id 7 comes first and wins over id 1.
    const Board board = boardWith({Block(7, 4, 3, 2, 'v'), Block(1, 0, 0, 2, 'h')});
    EXPECT_EQ(board.getTargetBlock().id, 7);
}

TEST(BoardHashTest, EmptyGridIs49Zeros)
{
    EXPECT_EQ(Board().getHash(), std::string(49, '0'));
}

TEST(BoardHashTest, SingleDigitIdsGiveTheGridsDecimalDigits)
{
    // Ids up to 9 map to their own digit, so the key can be rebuilt from the grid, read row by
    // row.
    const Board board = boardWith({Block(1, 4, 3, 2, 'v'), Block(2, 0, 0, 3, 'h'), Block(9, 6, 6, 3, 'v')});
    std::string digits;
    for (const auto& row : board.grid) {
        for (int value : row) {
            digits += std::to_string(value);
        }
    }
    EXPECT_EQ(board.getHash(), digits);
}

TEST(BoardHashTest, OneAndTwelveDifferFromElevenAndTwo)
{
    // Plain decimal concatenation writes "112" for both rows.
    const Board oneTwelve = boardWith({Block(1, 2, 0, 1, 'h'), Block(12, 2, 1, 1, 'h')});
    // Each cell takes one character, '0' plus the id: 12 becomes '<' and 11 becomes ';'. The two
    // rows therefore start with "1<" and ";2", and both keys stay 49 characters long.
    const Board elevenTwo = boardWith({Block(11, 2, 0, 1, 'h'), Block(2, 2, 1, 1, 'h')});
    EXPECT_NE(oneTwelve.getHash(), elevenTwo.getHash());
    EXPECT_EQ(oneTwelve.getHash().size(), 49u);
    EXPECT_EQ(elevenTwo.getHash().size(), 49u);
}

TEST(BoardTest, ExportWritesOneLinePerBlockCountingFrom1)
{
    // Rows and columns are written one higher than stored and the id is left out: row 6, column 0,
    // length 3 becomes "7 1 3 v".
    const Board board = boardWith({Block(1, 6, 0, 3, 'v'), Block(2, 0, 4, 2, 'h'), Block(3, 3, 6, 2, 'v')});
    const std::string path = testing::TempDir() + "solver_board_export.txt";
    {
        // The stream's scope ends before the file is read, so its buffered text has been written
        // out by then.
        std::ofstream out(path);
        board.exportToFile(out);
    }
    std::stringstream text;
    // The temporary stream lives until the end of this statement, so the file is closed again
    // before it is removed.
    text << std::ifstream(path).rdbuf();
    std::remove(path.c_str());
    EXPECT_EQ(text.str(), "7 1 3 v\n1 5 2 h\n4 7 2 v\n");
}

TEST(BoardTest, PrintFramesTheTitleAndTheGrid)
{
    // Id 12 shows that values are printed in decimal without padding, each followed by a space,
    // even the last in a row.
    const Board board = boardWith({Block(1, 1, 0, 2, 'v'), Block(12, 6, 5, 2, 'h')});
    CoutCapture capture;
    board.print("Start");
    const std::string rule = "\n===========================\n\n";
    EXPECT_EQ(capture.text(), rule + "Start\n"
                                     "1 0 0 0 0 0 0 \n"
                                     "1 0 0 0 0 0 0 \n"
                                     "0 0 0 0 0 0 0 \n"
                                     "0 0 0 0 0 0 0 \n"
                                     "0 0 0 0 0 0 0 \n"
                                     "0 0 0 0 0 0 0 \n"
                                     "0 0 0 0 0 12 12 \n" +
                                  rule);
}

} // namespace
