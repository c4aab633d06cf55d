/*
 * Feeds literal text to the reader and judges accepted input by the blocks, ids and grid cells it
 * leaves, and rejected input by the exact error message. The tests share one helper that names the
 * source "board.txt", which is why the expected messages start with that name. Rejected inputs
 * form a table run by a single parameterized test, so a new fault needs only a new row.
 */
#include "BoardReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct ReadOutcome {
    bool ok;
    std::string error;
    Board board;
};

// Makes a fresh reader for each text, because line and block counts carry on from one read to the
// next. The outcome holds its own board and error, as the reader ends with this function.
ReadOutcome readText(const std::string& text)
{
    std::istringstream in(text);
    BoardReader reader("board.txt");
    const bool ok = reader.read(in);
    return {ok, reader.error(), reader.board()};
}

// The car stands on the third line to show that it is moved to the front, and its line has a sixth
// field to show that extra fields are accepted.
TEST(BoardReaderTest, StageLinesPutThePlayersCarFirstAndFixedBlocksInTheGridOnly)
{
    // An obstacle, a fixed cell, the player's car (top cell at column 3, row 1) and a second obstacle.
    const ReadOutcome read = readText("2,5,1,1,3\n"
                                      "6,6,2,1,1\n"
                                      "3,1,0,2,2,0\n"
                                      "0,0,0,1,2\n");
    ASSERT_TRUE(read.ok) << read.error;
    const Board& board = read.board;
    // Four lines give three movable blocks. The fixed cell still uses up id 2, so the blocks carry
    // ids 3, 1 and 4 in that order.
    ASSERT_EQ(board.blocks.size(), 3u);
    const Block& target = board.blocks[0];
    EXPECT_EQ(target.id, 3) << "ids follow the block lines, so the car keeps its place 2";
    EXPECT_FALSE(target.isHorizontal());
    // Top row 1 and length 2 put the bottom cell at 1 + 2 - 1 = 2.
    EXPECT_EQ(target.row, 2) << "a vertical block is anchored at its bottom cell";
    EXPECT_EQ(target.col, 3);
    EXPECT_EQ(board.blocks[1].id, 1);
    EXPECT_TRUE(board.blocks[1].isHorizontal());
    EXPECT_EQ(board.blocks[1].row, 5);
    EXPECT_EQ(board.blocks[1].col, 2);
    EXPECT_EQ(board.blocks[2].id, 4);
    EXPECT_EQ(board.blocks[2].row, 1);
    // The grid is indexed by row first, then column, and holds the id of the block's input line.
    EXPECT_EQ(board.grid[6][6], 2) << "the fixed cell";
    EXPECT_EQ(board.grid[1][3], 3);
    EXPECT_EQ(board.grid[2][3], 3);
    // The obstacle starts at column 2 with length 3, so this is its last cell.
    EXPECT_EQ(board.grid[5][4], 1);
    EXPECT_EQ(board.boardKey, "");
    EXPECT_EQ(board.parentKey, "");
}

// "7 1 3 v" has its bottom cell at zero-based row 6 and column 0 and reaches up to row 4, the cell
// checked in the grid. "1 5 2 h" covers columns 4 and 5 of row 0.
TEST(BoardReaderTest, ExportLinesTakeTheFirstBlockAsTarget)
{
    const ReadOutcome read = readText("7 1 3 v\n"
                                      "1 5 2 h\n");
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.board.blocks.size(), 2u);
    EXPECT_EQ(read.board.blocks[0].row, 6);
    EXPECT_EQ(read.board.blocks[0].col, 0);
    EXPECT_EQ(read.board.blocks[0].length, 3);
    EXPECT_EQ(read.board.grid[4][0], 1);
    EXPECT_EQ(read.board.grid[0][4], 2);
    EXPECT_EQ(read.board.grid[0][5], 2);
}

TEST(BoardReaderTest, BlankLinesSpacesAndLineFeedsWithCarriageReturnsAreAllowed)
{
    // getline leaves the carriage return on each line, and trimming removes it. The leading blank
    // line must be skipped before the form is chosen: having no comma, it would otherwise select
    // export lines.
    const ReadOutcome read = readText("\r\n  3, 1, 0, 2, 2 \r\n\n 0,0,1,1,2\r\n\n");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.board.blocks.size(), 2u);
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct BadInputCase {
    const char* name;
    const char* text;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, failures would show the case as raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoardReaderBadInputTest : public testing::TestWithParam<BadInputCase> {};

// Compares the whole message, so a change of wording in the reader must be matched in the table.
TEST_P(BoardReaderBadInputTest, NamesTheLineAndWhatIsWrong)
{
    const ReadOutcome read = readText(GetParam().text);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardReaderBadInputTest,
    testing::Values(
        BadInputCase{"FieldNotANumber", "3,1,0,2,2\n0,a,1,1,2\n", "board.txt:2: field 2 (y) \"a\" is not a number"},
        BadInputCase{"EmptyField", "3,1,0,2,\n", "board.txt:1: field 5 (length) \"\" is not a number"},
        BadInputCase{"NumberWithTail", "3,1,0,2,2x\n", "board.txt:1: field 5 (length) \"2x\" is not a number"},
        BadInputCase{"NumberOutOfRange", "3,99999999999,0,2,2\n",
                     "board.txt:1: field 2 (y) \"99999999999\" is out of range"},
        BadInputCase{"TooFewFields", "3,1,0,2\n", "board.txt:1: expected a stage line x,y,type,kind,length"},
        BadInputCase{"AnchorOffTheBoard", "3,1,0,2,2\n7,0,1,1,2\n",
                     "board.txt:2: block off the board: column 7, row 0 (columns and rows run from 0 to 6)"},
        BadInputCase{"NegativeAnchor", "3,-1,0,2,2\n",
                     "board.txt:1: block off the board: column 3, row -1 (columns and rows run from 0 to 6)"},
        BadInputCase{"HorizontalRunsOffTheRight", "3,1,0,2,2\n5,0,1,1,3\n",
                     "board.txt:2: block off the board: length 3 from column 5 reaches column 7"},
        BadInputCase{"VerticalRunsOffTheBottom", "3,6,0,2,2\n",
                     "board.txt:1: block off the board: length 2 from row 6 reaches row 7"},
        BadInputCase{"LongestLengthRunsOffTheRight", "3,1,0,2,2\n5,0,1,1,2147483647\n",
                     "board.txt:2: block off the board: length 2147483647 from column 5 reaches column 2147483651"},
        BadInputCase{"LongestLengthRunsOffTheBottom", "3,6,0,2,2147483647\n",
                     "board.txt:1: block off the board: length 2147483647 from row 6 reaches row 2147483652"},
        BadInputCase{"TwoBlocksOnOneCell", "3,1,0,2,2\n\n2,2,1,1,2\n",
                     "board.txt:3: two blocks on one cell: this block and the block of line 1 both cover column 3, "
                     "row 2"},
        BadInputCase{"FixedOnACar", "0,0,1,1,3\n2,0,2,1,1\n3,1,0,2,2\n",
                     "board.txt:2: two blocks on one cell: this block and the block of line 1 both cover column 2, "
                     "row 0"},
        BadInputCase{"NoPlayersCar", "0,0,1,1,2\n", "board.txt: no target: no block has kind 2 (the player's car)"},
        BadInputCase{"EmptyInput", "\n  \n", "board.txt: no target: the input has no blocks"},
        BadInputCase{"SecondPlayersCar", "3,1,0,2,2\n5,1,0,2,2\n",
                     "board.txt:2: a second player's car; the first is on line 1"},
        BadInputCase{"HorizontalPlayersCar", "3,1,1,2,2\n",
                     "board.txt:1: the player's car must be vertical (type 0) to leave through the bottom edge"},
        BadInputCase{"UnknownType", "3,1,3,2,2\n", "board.txt:1: type 3 is not 0 (vertical), 1 (horizontal) or 2 (fixed)"},
        BadInputCase{"UnknownKind", "3,1,0,0,2\n", "board.txt:1: kind 0 is not 1 (obstacle) or 2 (the player's car)"},
        BadInputCase{"ZeroLength", "3,1,0,2,0\n", "board.txt:1: length 0 is less than 1"},
        BadInputCase{"LongFixedBlock", "3,1,0,2,2\n0,0,2,1,2\n", "board.txt:2: a fixed block covers one cell, not 2"},
        BadInputCase{"ExportFormatLineAmongStageLines", "3,1,0,2,2\n1 1 2 h\n",
                     "board.txt:2: expected a stage line x,y,type,kind,length"},
        BadInputCase{"ExportFieldNotANumber", "7 1 3 v\n1 x 2 h\n", "board.txt:2: field 2 (col) \"x\" is not a number"},
        BadInputCase{"ExportBadDirection", "7 1 3 v\n1 1 2 d\n", "board.txt:2: field 4 \"d\" is not h or v"},
        BadInputCase{"ExportWrongFieldCount", "7 1 3\n", "board.txt:1: expected an export line \"row col length h|v\""},
        BadInputCase{"ExportOffTheBoard", "7 1 3 v\n8 1 2 h\n",
                     "board.txt:2: block off the board: row 8, col 1 (rows and columns run from 1 to 7)"},
        BadInputCase{"ExportVerticalRunsOffTheTop", "2 1 3 v\n",
                     "board.txt:1: block off the board: length 3 up from row 2 reaches row 0"},
        BadInputCase{"ExportHorizontalRunsOffTheRight", "7 1 3 v\n1 6 3 h\n",
                     "board.txt:2: block off the board: length 3 from col 6 reaches col 8"},
        BadInputCase{"ExportLongestLengthRunsOffTheRight", "7 1 3 v\n1 6 2147483647 h\n",
                     "board.txt:2: block off the board: length 2147483647 from col 6 reaches col 2147483652"},
        BadInputCase{"ExportLongestLengthRunsOffTheTop", "7 1 2147483647 v\n",
                     "board.txt:1: block off the board: length 2147483647 up from row 7 reaches row -2147483639"},
        BadInputCase{"ExportTwoBlocksOnOneCell", "7 1 3 v\n5 1 2 h\n",
                     "board.txt:2: two blocks on one cell: this block and the block of line 1 both cover row 5, col 1"},
        BadInputCase{"ExportHorizontalTarget", "1 1 2 h\n",
                     "board.txt:1: the target (the first block) must be vertical (v) to leave through the bottom "
                     "edge"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

} // namespace
