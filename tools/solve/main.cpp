// solve: finds the moves that let the player's car out of a board, for people checking stages and hints.

#include "BoardReader.h"
#include "SolutionOutput.h"
#include "Solver.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The usage text spells out these values for callers, so the two must change together.
const int kExitSolved = 0;
const int kExitNoSolution = 1;
const int kExitBadInput = 2;
const int kExitStopped = 3;

// About 35 bytes a board explored breadth-first and 100 depth-first, with the boards still queued: the default
// keeps the search well under 1 GB.
const std::size_t kDefaultMaxBoards = 5000000;

const char* const kUsage =
    "usage: solve [--dfs] [--moves] [--max-boards N] [FILE]\n"
    "Reads a board from FILE, or from standard input when FILE is absent or \"-\": stage lines\n"
    "\"x,y,type,kind,length\" or the solver's export lines \"row col length h|v\".\n"
    "  --dfs     search depth-first (a solution, not the shortest); breadth-first otherwise\n"
    "  --moves   one line \"block,x,y\" per move instead of a printout of every board\n"
    "  --max-boards N  stop after exploring N boards (default 5000000, under 1 GB)\n"
    "Exit status: 0 solved, 1 no solution, 2 bad input, 3 stopped at the bound or out of memory.\n";

// The digit test comes first because strtoull by itself would skip leading spaces, accept a sign
// and turn "-1" into a huge number. On failure the bound is left as it was.
bool readBound(const std::string& text, std::size_t& bound)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value == 0) return false;
    bound = static_cast<std::size_t>(value);
    return true;
}

int usageError(const std::string& what)
{
    std::cerr << "solve: " << what << '\n' << kUsage;
    return kExitBadInput;
}

} // namespace

int main(int argc, char** argv)
{
    bool depthFirst = false;
    bool movesOnly = false;
    std::size_t maxBoards = kDefaultMaxBoards;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dfs") {
            depthFirst = true;
        } else if (arg == "--moves") {
            movesOnly = true;
        } else if (arg == "--max-boards") {
            // The test for a missing value must come first, as ++i would otherwise step past the
            // last argument. The increment also keeps the loop from reading the number as a file
            // name.
            if (i + 1 == argc || !readBound(argv[++i], maxBoards)) {
                return usageError("--max-boards takes a whole number of boards from 1");
            }
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            // Help ends the run at once, so arguments after it are not checked.
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" has size 1 and falls through to the path, where it means standard input.
            return usageError("unknown option " + arg);
        } else if (!path.empty()) {
            return usageError("more than one input file");
        } else {
            path = arg;
        }
    }

    const bool fromStandardInput = path.empty() || path == "-";
    BoardReader reader(fromStandardInput ? "<stdin>" : path);
    bool read = false;
    if (fromStandardInput) {
        read = reader.read(std::cin);
    } else {
        std::error_code ignored;
        // On some platforms a directory opens like a file and only reading fails, which would look
        // like input without blocks. The error_code overload does not throw, so a missing path
        // gives false and is reported by the open below.
        if (std::filesystem::is_directory(path, ignored)) {
            std::cerr << "solve: cannot read " << path << ": it is a directory\n";
            return kExitBadInput;
        }
        std::ifstream file(path);
        if (!file) {
            std::cerr << "solve: cannot open " << path << ": " << std::strerror(errno) << '\n';
            return kExitBadInput;
        }
        read = reader.read(file);
    }
    if (!read) {
        std::cerr << "solve: " << reader.error() << '\n';
        return kExitBadInput;
    }

    Solver solver(reader.board());
    solver.maxExplored = maxBoards;
    try {
        solver.solve(depthFirst ? 1 : 0);
    } catch (const std::bad_alloc&) {
        // Taken before the solver is replaced, since the replacement drops the visited boards.
        const std::size_t explored = solver.visited.size();
        solver = Solver(Board()); // frees the search's memory for the message
        std::cout << "Out of memory; " << explored << " boards explored.\n";
        return kExitStopped;
    }
    // Tested before the empty solution, so that a search cut short is not reported as proof that
    // no solution exists.
    if (solver.stoppedAtBound) {
        std::cout << "Stopped at the bound; " << solver.visited.size() << " boards explored.\n";
        return kExitStopped;
    }
    if (solver.solutionSteps.empty()) {
        std::cout << "No solution; " << solver.visited.size() << " boards explored.\n";
        return kExitNoSolution;
    }
    if (movesOnly) {
        writeSolutionMoves(solver.solutionSteps, std::cout);
    } else {
        printSolutionBoards(solver.solutionSteps);
    }
    // The steps include the start board, so three boards are two moves. The list is not empty
    // here, so the unsigned subtraction cannot wrap.
    std::cout << "Solved in " << solver.solutionSteps.size() - 1 << " moves; " << solver.exploredCount
              << " boards explored.\n";
    return kExitSolved;
}
