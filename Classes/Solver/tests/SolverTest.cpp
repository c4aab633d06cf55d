#include "Solver.h"

#include "BoardPicture.h"
#include "PublishedBoards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Car B must slide two cells either way to clear the target's column; the target and C only waste moves, and
// D, the last block, is the one depth-first search tries first.
const char* const kTwoMoves =
        "C......"
        "C......"
        "...A..."
        "...A..."
        "......."
        "..BBB.."
        "DD.....";

// Which block moved between two boards and in which direction; -1 when not exactly one block moved one cell.
struct Step {
    int blockIndex = -1;
    int direction = -1;
};

Step stepBetween(const Board& before, const Board& after)
{
    Step step;
    if (before.blocks.size() != after.blocks.size()) {
        return step;
    }
    for (size_t i = 0; i < before.blocks.size(); ++i) {
        const Block& a = before.blocks[i];
        const Block& b = after.blocks[i];
        if (a.row == b.row && a.col == b.col) {
            continue;
        }
        if (step.blockIndex != -1 || a.id != b.id || a.length != b.length || a.dir != b.dir) {
            return Step();
        }
        const int dRow = b.row - a.row;
        const int dCol = b.col - a.col;
        if (a.isHorizontal() && dRow == 0 && std::abs(dCol) == 1) {
            step.direction = dCol < 0 ? 0 : 1;
        } else if (!a.isHorizontal() && dCol == 0 && std::abs(dRow) == 1) {
            step.direction = dRow < 0 ? 2 : 3;
        } else {
            return Step();
        }
        step.blockIndex = static_cast<int>(i);
    }
    return step;
}

// Replays the solution from the start board: every step moves one block one cell where the board allowed it,
// links to the board before it, and the last board lets the target out.
void expectPlayableSolution(const Solver& solver, const Board& start)
{
    const std::vector<Board>& steps = solver.solutionSteps;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().getHash(), start.getHash());
    EXPECT_TRUE(steps.front().isCompleted());
    for (size_t k = steps.size() - 1; k > 0; --k) {
        const Board& before = steps[k];
        const Board& after = steps[k - 1];
        const Step step = stepBetween(before, after);
        ASSERT_NE(step.blockIndex, -1) << "board " << k - 1 << " is not one move from board " << k;
        ASSERT_TRUE(before.canMove(before.blocks[step.blockIndex], step.direction))
            << "illegal move into board " << k - 1;
        Board replayed = before;
        replayed.moveBlock(step.blockIndex, step.direction);
        ASSERT_EQ(replayed.getHash(), after.getHash()) << "grid of board " << k - 1;
        EXPECT_EQ(after.parentKey, before.boardKey) << "board " << k - 1;
    }
}

TEST(SolverTest, ConstructedSolverHoldsOnlyTheStartBoard)
{
    const Solver solver(boardFromPicture(kTwoMoves));
    EXPECT_EQ(solver.exploredCount, 0);
    EXPECT_TRUE(solver.visited.empty());
    EXPECT_TRUE(solver.solutionSteps.empty());
    ASSERT_EQ(solver.frontier.size(), 1u);
    EXPECT_EQ(solver.frontier.front().boardKey, "");
}

TEST(SolverTest, CompletedStartBoardIsTheWholeSolution)
{
    const Board start = boardFromPicture(
        "......."
        "..BB..."
        "......."
        "......."
        ".A....."
        ".A....."
        ".......");
    for (int mode : {0, 1}) {
        Solver solver(start);
        solver.solve(mode);
        ASSERT_EQ(solver.solutionSteps.size(), 1u) << "mode " << mode;
        EXPECT_EQ(solver.solutionSteps[0].getHash(), start.getHash());
        EXPECT_EQ(solver.exploredCount, 0);
        EXPECT_TRUE(solver.frontier.empty());
        EXPECT_TRUE(solver.visited.empty());
    }
}

TEST(SolverTest, FirstChildCompletedGivesItAndTheStartBoard)
{
    // Only the car in row 6 can move, and only to the right, which clears the target's column.
    const Board start = boardFromPicture(
        "......."
        "......."
        "......."
        "...x..."
        "...A..."
        "...A..."
        "..xBB..");
    for (int mode : {0, 1}) {
        Solver solver(start);
        solver.solve(mode);
        ASSERT_EQ(solver.solutionSteps.size(), 2u) << "mode " << mode;
        EXPECT_EQ(solver.exploredCount, 1);
        EXPECT_EQ(solver.solutionSteps[1].boardKey, "");
        EXPECT_EQ(solver.solutionSteps[1].getHash(), start.getHash());
        expectPlayableSolution(solver, start);
    }
}

// A fixed cell under the target's column: no solution, and 5 target places times 4 places of car B.
Board walledInBoard()
{
    return boardFromPicture(
        "......."
        "......."
        ".A....."
        ".A....."
        "......."
        "......."
        ".xBB...");
}

TEST(SolverTest, UnsolvableBoardEndsWithEveryPositionExpanded)
{
    // The start position is stored once under "" and once more under its own key, reached again by moving back.
    const Board start = walledInBoard();
    Solver solver(start);
    solver.solve(0);
    EXPECT_TRUE(solver.solutionSteps.empty());
    EXPECT_TRUE(solver.frontier.empty());
    EXPECT_EQ(solver.exploredCount, 0);
    EXPECT_EQ(solver.visited.size(), 5u * 4u + 1u);
    EXPECT_EQ(solver.visited.count(""), 1u);
    EXPECT_EQ(solver.visited.count(start.getHash()), 1u);
}

TEST(SolverTest, TheSearchStopsAtItsBoundOfBoardsExplored)
{
    const Board start = walledInBoard();
    Solver solver(start);
    solver.maxExplored = 7;
    solver.solve(0);
    EXPECT_TRUE(solver.stoppedAtBound);
    EXPECT_TRUE(solver.solutionSteps.empty());
    EXPECT_TRUE(solver.frontier.empty());
    EXPECT_EQ(solver.visited.size(), 7u);

    // A bound the search does not reach changes nothing.
    Solver unbound(start);
    unbound.maxExplored = 5u * 4u + 1u;
    unbound.solve(0);
    EXPECT_FALSE(unbound.stoppedAtBound);
    EXPECT_EQ(unbound.visited.size(), 5u * 4u + 1u);
}

TEST(SolverTest, ExpandingLeavesTheBoardAsItWas)
{
    // Car 2 overlaps the target at column 3, row 3 and holds that cell; trying the target's moves must not
    // hand the cell to the target. A fixed cell under the column keeps the search going to the end.
    Board start;
    start.populateBoard({Block(1, 3, 3, 2, 'v'), Block(2, 3, 2, 3, 'h')});
    start.insert(Block(3, 6, 3, 1, 'h'), -1);
    Solver solver(start);
    solver.solve(0);
    ASSERT_TRUE(solver.solutionSteps.empty());
    ASSERT_EQ(solver.visited.count(""), 1u);
    EXPECT_EQ(solver.visited[""].getHash(), start.getHash());
}

TEST(SolverTest, SolvingAgainReturnsAtOnce)
{
    const Board start = boardFromPicture(kTwoMoves);
    Solver solver(start);
    solver.solve(0);
    const size_t steps = solver.solutionSteps.size();
    const int explored = solver.exploredCount;
    solver.solve(0);
    EXPECT_EQ(solver.solutionSteps.size(), steps);
    EXPECT_EQ(solver.exploredCount, explored);
}

TEST(SolverTest, BreadthFirstFindsTheFewestMoves)
{
    const Board start = boardFromPicture(kTwoMoves);
    Solver solver(start);
    solver.solve(0);
    EXPECT_EQ(solver.solutionSteps.size(), 3u);
    expectPlayableSolution(solver, start);
}

TEST(SolverTest, DepthFirstReturnsAPlayableLongerSolution)
{
    const Board start = boardFromPicture(kTwoMoves);
    Solver solver(start);
    solver.solve(1);
    expectPlayableSolution(solver, start);
    EXPECT_GT(solver.solutionSteps.size(), 3u);
}

TEST(SolverTest, DepthFirstCanPassTheStartPositionTwice)
{
    // C's only first move is to the left, and depth-first search expands it first; from there the move back
    // reaches the start position under its own key, which "" does not shadow, and is expanded next.
    const Board start = boardFromPicture(
        "......."
        "......."
        "...A..."
        "...A..."
        "......."
        "..BBB.."
        ".....CC");
    Solver solver(start);
    solver.solve(1);
    expectPlayableSolution(solver, start);
    int startPositions = 0;
    for (const Board& board : solver.solutionSteps) {
        startPositions += board.getHash() == start.getHash() ? 1 : 0;
    }
    EXPECT_EQ(startPositions, 2);
}

struct SearchOrderCase {
    const char* name;
    int mode;
    size_t boards;
    int explored;
    Step firstMove;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SearchOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class SearchOrderTest : public testing::TestWithParam<SearchOrderCase> {};

// Which solution comes out, and how many boards were expanded before it, depend on the order moves are tried:
// blocks in order, each block's directions in increasing order, children queued at the back breadth-first and
// at the front depth-first. The counts come from a separate model of that order.
TEST_P(SearchOrderTest, TriesBlocksInOrderAndDirectionsIncreasing)
{
    const SearchOrderCase& c = GetParam();
    const Board start = boardFromPicture(kTwoMoves);
    Solver solver(start);
    solver.solve(c.mode);
    ASSERT_EQ(solver.solutionSteps.size(), c.boards);
    EXPECT_EQ(solver.exploredCount, c.explored);
    const size_t last = solver.solutionSteps.size() - 1;
    const Step first = stepBetween(solver.solutionSteps[last], solver.solutionSteps[last - 1]);
    EXPECT_EQ(first.blockIndex, c.firstMove.blockIndex);
    EXPECT_EQ(first.direction, c.firstMove.direction);
    expectPlayableSolution(solver, start);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOrderTest,
    testing::Values(
        // B, the third block, left twice: its left move is tried before its right one.
        SearchOrderCase{"BreadthFirst", 0, 3, 21, Step{2, 0}},
        // D, the last block, is expanded first, and moves right, its only way.
        SearchOrderCase{"DepthFirst", 1, 13, 12, Step{3, 1}},
        SearchOrderCase{"AnyOtherModeIsDepthFirst", 2, 13, 12, Step{3, 1}}),
    [](const testing::TestParamInfo<SearchOrderCase>& info) { return std::string(info.param.name); });

struct FixtureCase {
    const char* name;
    const char* picture;
    size_t breadthFirstBoards;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolverFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(SolverFixtureTest, BreadthFirstMatchesTheKnownOptimum)
{
    const Board start = boardFromPicture(GetParam().picture);
    ASSERT_GT(start.blocks.size(), 9u) << "the fixture is meant to need two-digit ids";
    Solver solver(start);
    solver.solve(0);
    EXPECT_EQ(solver.solutionSteps.size(), GetParam().breadthFirstBoards);
    EXPECT_GT(solver.exploredCount, 0);
    EXPECT_TRUE(solver.visited.empty());
    EXPECT_TRUE(solver.frontier.empty());
    expectPlayableSolution(solver, start);
}

TEST_P(SolverFixtureTest, DepthFirstSolutionIsPlayable)
{
    const Board start = boardFromPicture(GetParam().picture);
    Solver solver(start);
    solver.solve(1);
    expectPlayableSolution(solver, start);
    EXPECT_GE(solver.solutionSteps.size(), GetParam().breadthFirstBoards);
}

INSTANTIATE_TEST_SUITE_P(Published, SolverFixtureTest,
                         testing::Values(FixtureCase{"Steps80", kPublished80Steps, 81},
                                         FixtureCase{"Steps100", kPublished100Steps, 101}),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                             return std::string(info.param.name);
                         });

// Rows of one-cell cars from row 3 down, each row with one gap next to the target's column, under a one-cell
// target at the top: 25 blocks, two words of a packed position.
Board oneCellRows()
{
    std::vector<Block> blocks{Block(1, 0, 3, 1, 'v')};
    for (int row = 3; row < kBoardSize; ++row) {
        const int gap = row % 2 == 0 ? 2 : 4;
        for (int col = 0; col < kBoardSize; ++col) {
            if (col != gap) {
                blocks.emplace_back(static_cast<int>(blocks.size()) + 1, row, col, 1, 'h');
            }
        }
    }
    Board board;
    board.populateBoard(blocks);
    return board;
}

// 43 blocks, three words of a packed position: one-cell cars on every cell but the target's column under row 1
// and the cell right of the last car, which stands under the target and has to move there.
Board nearlyFullBoard()
{
    std::vector<Block> blocks{Block(1, 0, 3, 1, 'v')};
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const bool open = (col == 3 && row >= 1) || (row == 1 && col == 4);
            if (!open && !(row == 0 && col == 3)) {
                blocks.emplace_back(static_cast<int>(blocks.size()) + 1, row, col, 1, 'v');
            }
        }
    }
    blocks.emplace_back(static_cast<int>(blocks.size()) + 1, 1, 3, 1, 'h');
    Board board;
    board.populateBoard(blocks);
    return board;
}

// The same board with one more block, far off the board: it never shows in the grid and never moves, so the
// search is the same, but the board is searched as whole boards rather than packed positions.
Board withBlockOffTheBoard(const Board& start)
{
    Board board = start;
    board.populateBoard({Block(static_cast<int>(start.blocks.size()) + 2, 20, 0, 2, 'h')});
    return board;
}

struct PackedCase {
    const char* name;
    Board start;
    int words;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PackedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedSearchTest : public testing::TestWithParam<PackedCase> {};

TEST_P(PackedSearchTest, AgreesWithTheSearchOverWholeBoards)
{
    const Board& start = GetParam().start;
    ASSERT_TRUE(BoardLayout::fits(start));
    EXPECT_EQ(BoardLayout(start).words(), GetParam().words);
    for (int mode : {0, 1}) {
        Solver packed(start);
        packed.solve(mode);
        Solver whole(withBlockOffTheBoard(start));
        whole.solve(mode);
        ASSERT_FALSE(packed.solutionSteps.empty()) << "mode " << mode;
        EXPECT_EQ(packed.exploredCount, whole.exploredCount) << "mode " << mode;
        ASSERT_EQ(packed.solutionSteps.size(), whole.solutionSteps.size()) << "mode " << mode;
        for (size_t k = 0; k < packed.solutionSteps.size(); ++k) {
            const Board& a = packed.solutionSteps[k];
            const Board& b = whole.solutionSteps[k];
            EXPECT_EQ(a.getHash(), b.getHash()) << "mode " << mode << ", board " << k;
            EXPECT_EQ(a.boardKey, b.boardKey) << "mode " << mode << ", board " << k;
            EXPECT_EQ(a.parentKey, b.parentKey) << "mode " << mode << ", board " << k;
            EXPECT_EQ(a.blocks.size() + 1, b.blocks.size());
        }
        expectPlayableSolution(packed, start);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PackedSearchTest,
                         testing::Values(PackedCase{"OneWord", boardFromPicture(kPublished80Steps), 1},
                                         PackedCase{"TwoWords", oneCellRows(), 2},
                                         PackedCase{"ThreeWords", nearlyFullBoard(), 3}),
                         [](const testing::TestParamInfo<PackedCase>& info) { return std::string(info.param.name); });

TEST(SolverTest, BoardsQueuedButNotExpandedAreNotVisited)
{
    // Every position of the walled-in board: the target's bottom row 1 to 5, car B's left column 2 to 5.
    std::vector<std::string> keys;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 2; col <= 5; ++col) {
            Board board;
            board.populateBoard({Block(1, row, 1, 2, 'v'), Block(2, 6, col, 2, 'h')});
            board.insert(Block(3, 6, 1, 1, 'h'), -1);
            keys.push_back(board.getHash());
        }
    }
    Solver solver(walledInBoard());
    solver.maxExplored = 7;
    solver.solve(0);
    size_t visitedKeys = solver.visited.count("");
    for (const std::string& key : keys) {
        if (solver.visited.count(key) == 0) {
            EXPECT_EQ(solver.visited[key].getHash(), Board().getHash()) << "no board under an unvisited key";
            continue;
        }
        ++visitedKeys;
        const Board board = solver.visited[key];
        EXPECT_EQ(board.boardKey, key);
        EXPECT_EQ(board.getHash(), key);
        EXPECT_EQ(solver.visited.count(board.parentKey), 1u) << "its parent was expanded before it";
    }
    EXPECT_EQ(visitedKeys, 7u);
}

TEST(SolverTest, MovedInstanceLinksToItsParent)
{
    const Solver solver(boardFromPicture(kTwoMoves));
    Board parent = boardFromPicture(kTwoMoves);
    parent.boardKey = "parent-key";
    const Board child = solver.createMovedInstance(parent, 2, 0);
    EXPECT_EQ(child.parentKey, "parent-key");
    EXPECT_EQ(child.blocks[2].col, 1);
    EXPECT_EQ(child.grid[5][1], child.blocks[2].id);
    EXPECT_EQ(child.grid[5][4], 0);
    EXPECT_EQ(child.boardKey, child.getHash());
    EXPECT_EQ(parent.blocks[2].col, 2) << "the parent stays as it was";
}

} // namespace
