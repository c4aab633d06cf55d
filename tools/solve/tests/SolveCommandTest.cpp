// Runs the built solve program as its users do and checks exit codes and output.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What one run left behind; exitCode is -1 if the command did not exit normally.
struct SolveRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Gives an empty string for an empty file as well as for one that cannot be opened, so a test
// cannot tell the two apart.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A path of the running test's own, since CTest runs the tests of this program side by side, and other builds
// may run the same test at the same time (the process id tells them apart).
std::string testPath(const std::string& name)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix =
        std::to_string(getpid()) + "." + test->test_suite_name() + "." + test->name() + ".";
    // Parameterized tests have slashes in their names, as in "Cases/SolveBadInputTest", and a
    // slash would point into a directory that does not exist.
    for (char& c : prefix) {
        c = c == '/' ? '_' : c;
    }
    return testing::TempDir() + prefix + name;
}

std::string writeInput(const std::string& name, const std::string& text)
{
    const std::string path = testPath(name);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // solve starts.
    std::ofstream(path) << text;
    return path;
}

// Runs solve with the arguments and, when stdinText is given, that text on standard input.
SolveRun runSolve(const std::string& arguments, const std::string* stdinText = nullptr)
{
    const std::string outPath = testPath("out.txt");
    const std::string errPath = testPath("err.txt");
    // Without text, /dev/null gives the program an immediate end of input instead of leaving it to
    // wait on the terminal.
    const std::string inPath = stdinText != nullptr ? writeInput("stdin.txt", *stdinText) : "/dev/null";
    // The arguments go in unquoted so that one string can hold several of them; a caller that
    // passes a path therefore puts its own quotes around it.
    const std::string command =
        std::string("'") + SOLVE_PATH + "' " + arguments + " < '" + inPath + "' > '" + outPath + "' 2> '" + errPath + "'";
    const int status = std::system(command.c_str());
    // The exit status has a meaning only after a normal exit. Otherwise -1 is used, a value that
    // none of the tests expects.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both outputs are read here, before the files are removed below.
    SolveRun run{exitCode, readFile(outPath), readFile(errPath)};
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    // Only a file written by this call may be removed; otherwise inPath is /dev/null.
    if (stdinText != nullptr) {
        std::remove(inPath.c_str());
    }
    return run;
}

// The player's car in column 3, rows 2 and 3, with a car of three across its column in row 5 and a fixed
// cell on its left: two moves to the right free the way.
const std::string kTwoMoves = "3,2,0,2,2\n"
                              "2,5,1,1,3\n"
                              "1,5,2,1,1\n";

TEST(SolveCommandTest, SolvedBoardPrintsEveryBoardAndExitsZero)
{
    const std::string path = writeInput("two_moves.txt", kTwoMoves);
    const SolveRun run = runSolve("'" + path + "'");
    std::remove(path.c_str());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Start\n"), std::string::npos);
    EXPECT_NE(run.out.find("Step 2\n"), std::string::npos);
    EXPECT_NE(run.out.find("Solved in 2 moves; "), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(SolveCommandTest, MovesOptionWritesOneLinePerMoveFromStandardInput)
{
    const SolveRun run = runSolve("--moves", &kTwoMoves);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The blocking car is on the second line, so its place is 1. It covers columns 2 to 4 of row
    // 5; moving its left cell to 3 and then to 4 leaves it on columns 4 to 6, clear of column 3.
    EXPECT_EQ(run.out, "1,3,5\n1,4,5\nSolved in 2 moves; 8 boards explored.\n");
}

TEST(SolveCommandTest, DashReadsStandardInputAndDfsStillSolves)
{
    const SolveRun run = runSolve("--dfs --moves -", &kTwoMoves);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A depth-first solution need not be the shortest, so the number of moves is left open.
    EXPECT_NE(run.out.find("Solved in "), std::string::npos);
}

TEST(SolveCommandTest, ExportLinesAreReadToo)
{
    // The same layout as kTwoMoves, counted from 1: "4 4 2 v" is the target in column 3, rows 2
    // and 3. The export form has no fixed blocks, so the single cell on the left is movable here,
    // yet two moves to the right are still enough.
    const std::string exported = "4 4 2 v\n6 3 3 h\n6 2 1 h\n";
    const SolveRun run = runSolve("--moves", &exported);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Solved in 2 moves; "), std::string::npos) << run.out;
}

TEST(SolveCommandTest, UnsolvableBoardExitsOne)
{
    // The fixed cell in row 6 of column 3 closes the car's only way down.
    const std::string walledIn = "3,2,0,2,2\n3,6,2,1,1\n";
    const SolveRun run = runSolve("", &walledIn);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "No solution; 6 boards explored.\n");
}

TEST(SolveCommandTest, ASearchBeyondTheBoundStopsWithExitThree)
{
    // No way out (a fixed cell under the player's car) and half a million positions to try.
    const std::string large = "3,0,0,2,2\n3,6,2,1,1\n0,0,0,1,2\n1,0,0,1,2\n5,0,0,1,2\n6,0,0,1,2\n0,3,0,1,2\n"
                              "6,3,0,1,2\n1,3,1,1,2\n4,3,1,1,2\n0,6,1,1,2\n4,5,1,1,2\n2,4,0,1,2\n";
    // Both search orders must keep to the bound, and the count in the message must equal it
    // exactly.
    for (const char* search : {"", "--dfs "}) {
        const SolveRun run = runSolve(std::string(search) + "--max-boards 1000", &large);
        EXPECT_EQ(run.exitCode, 3) << search << run.err;
        EXPECT_EQ(run.out, "Stopped at the bound; 1000 boards explored.\n") << search;
        EXPECT_EQ(run.err, "") << search;
    }
    // A bound the search stays within changes nothing.
    const std::string walledIn = "3,2,0,2,2\n3,6,2,1,1\n";
    // The bound equals the count of the full search in the test above. A search that finishes
    // right at its bound must report no solution, not a stop.
    const SolveRun run = runSolve("--max-boards 6", &walledIn);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "No solution; 6 boards explored.\n");
}

// errorStart is only the beginning of the expected error, because command-line mistakes are
// followed by the usage text.
struct BadInvocationCase {
    const char* name;
    const char* arguments;
    const char* stdinText;
    const char* errorStart;
};

void PrintTo(const BadInvocationCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolveBadInputTest : public testing::TestWithParam<BadInvocationCase> {};

TEST_P(SolveBadInputTest, ExitsTwoWithAMessage)
{
    // A named string, because runSolve takes a pointer to the text.
    const std::string stdinText = GetParam().stdinText;
    const SolveRun run = runSolve(GetParam().arguments, &stdinText);
    EXPECT_EQ(run.exitCode, 2);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(run.err.rfind(GetParam().errorStart, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

// Faults of the board arrive through standard input and so name <stdin>; faults of the command
// line end the run before any input is read, so their text is empty. OffTheBoard reaches column 5
// + 3 - 1 = 7, one past the last. MissingFile passes the directory test and fails at the open, so
// its message ends with the system's own wording for the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveBadInputTest,
    testing::Values(
        BadInvocationCase{"NotANumber", "", "3,2,0,2,2\n2,five,1,1,3\n",
                          "solve: <stdin>:2: field 2 (y) \"five\" is not a number\n"},
        BadInvocationCase{"OffTheBoard", "", "3,2,0,2,2\n5,5,1,1,3\n",
                          "solve: <stdin>:2: block off the board: length 3 from column 5 reaches column 7\n"},
        BadInvocationCase{"TwoBlocksOnOneCell", "", "3,2,0,2,2\n3,3,1,1,2\n",
                          "solve: <stdin>:2: two blocks on one cell: this block and the block of line 1 both cover "
                          "column 3, row 3\n"},
        BadInvocationCase{"NoTarget", "", "2,5,1,1,3\n",
                          "solve: <stdin>: no target: no block has kind 2 (the player's car)\n"},
        BadInvocationCase{"UnknownOption", "--bfs", "", "solve: unknown option --bfs\nusage: solve"},
        BadInvocationCase{"BoundNotANumber", "--max-boards lots", "", "solve: --max-boards takes a whole number"},
        BadInvocationCase{"BoundZero", "--max-boards 0", "", "solve: --max-boards takes a whole number"},
        BadInvocationCase{"BoundMissing", "--max-boards", "", "solve: --max-boards takes a whole number"},
        BadInvocationCase{"TwoFiles", "a.txt b.txt", "", "solve: more than one input file\nusage: solve"},
        BadInvocationCase{"MissingFile", "/nonexistent/board.txt", "",
                          "solve: cannot open /nonexistent/board.txt: No such file or directory\n"},
        BadInvocationCase{"Directory", "/", "", "solve: cannot read /: it is a directory\n"}),
    [](const testing::TestParamInfo<BadInvocationCase>& info) { return std::string(info.param.name); });

TEST(SolveCommandTest, FileErrorsNameTheFile)
{
    const std::string path = writeInput("bad_board.txt", "3,2,0,2,2\n\n9,0,1,1,2\n");
    const SolveRun run = runSolve("'" + path + "'");
    std::remove(path.c_str());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "solve: " + path +
                           ":3: block off the board: column 9, row 0 (columns and rows run from 0 to 6)\n");
}

} // namespace
