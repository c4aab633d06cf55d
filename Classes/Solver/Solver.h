#pragma once

#include "Board.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

/// Searches one-cell moves from a start board to a board whose target can leave through the bottom edge.
/// Every field is the caller's to read once `solve` has returned.
class Solver {
public:
    int exploredCount = 0;             // entries of `visited` when the solution was found
    std::map<std::string, Board> visited; // expanded boards by boardKey; emptied once a solution is built
    std::deque<Board> frontier;          // boards waiting to be expanded
    std::vector<Board> solutionSteps;    // final board first, start board last; empty when there is none
    std::size_t maxExplored = 0;         // the search stops once this many boards are expanded; 0: no bound
    bool stoppedAtBound = false;         // set when it did, with no solution found

    /// The start board is expected with both keys empty, as `Board::populateBoard` leaves a fresh board.
    explicit Solver(Board start);

    /// Mode 0 searches breadth-first (fewest moves); any other mode depth-first.
    void solve(int mode);
    /// The board one move of parent's block blockIndex away, linked to parent by its parentKey.
    Board createMovedInstance(const Board& parent, int blockIndex, int direction) const;
    /// Follows parentKey from finalBoard back to the start board into `solutionSteps`.
    void constructSolutionSteps(Board finalBoard);
};
