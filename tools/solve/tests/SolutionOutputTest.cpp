#include "SolutionOutput.h"

#include "Solver.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

// Target (id 1) in column 3, rows 2 and 3; a car of id 3 across its column in row 5, from column 2. The id 2
// stands for a fixed cell of the input that is not among the blocks.
Solver solvedTwoMoveBoard()
{
    Board start;
    start.populateBoard({Block(1, 3, 3, 2, 'v'), Block(3, 5, 2, 3, 'h')});
    start.insert(Block(2, 5, 1, 1, 'h'), -1);
    Solver solver(start);
    solver.solve(0);
    return solver;
}

TEST(SolutionOutputTest, MovesNameTheBlocksPlaceAndItsNewCellStartFirst)
{
    const Solver solver = solvedTwoMoveBoard();
    std::ostringstream out;
    writeSolutionMoves(solver.solutionSteps, out);
    // The car cannot go left past the fixed cell, so it slides right twice.
    EXPECT_EQ(out.str(), "2,3,5\n2,4,5\n");
}

TEST(SolutionOutputTest, VerticalMovesNameTheTopCell)
{
    // The car in row 5 (id 2) can only clear the target's column to the right, once the vertical car in
    // column 5 (id 3, rows 4 and 5) has moved up out of its way.
    Board start;
    start.populateBoard({Block(1, 3, 3, 2, 'v'), Block(2, 5, 2, 3, 'h'), Block(3, 5, 5, 2, 'v')});
    start.insert(Block(4, 5, 1, 1, 'h'), -1);
    Solver solver(start);
    solver.solve(0);
    std::ostringstream out;
    writeSolutionMoves(solver.solutionSteps, out);
    EXPECT_EQ(out.str(), "2,5,3\n1,3,5\n1,4,5\n");
}

TEST(SolutionOutputTest, BoardsArePrintedStartFirst)
{
    const Solver solver = solvedTwoMoveBoard();
    std::ostringstream captured;
    std::streambuf* previous = std::cout.rdbuf(captured.rdbuf());
    printSolutionBoards(solver.solutionSteps);
    std::cout.rdbuf(previous);
    const std::string text = captured.str();
    const size_t start = text.find("Start\n");
    const size_t step1 = text.find("Step 1\n");
    const size_t step2 = text.find("Step 2\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(step1, std::string::npos);
    ASSERT_NE(step2, std::string::npos);
    EXPECT_LT(start, step1);
    EXPECT_LT(step1, step2);
    EXPECT_EQ(text.find("Step 3"), std::string::npos);
    EXPECT_NE(text.find("Start\n0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 \n0 0 0 1 0 0 0 \n0 0 0 1 0 0 0 \n"
                        "0 0 0 0 0 0 0 \n0 2 3 3 3 0 0 \n"),
              std::string::npos);
}

} // namespace
