#pragma once

#include "Board.h"
#include "VisitedBoards.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

/// Searches one-cell moves from a start board to a board whose target can leave through the bottom edge.
/// Every field is the caller's to read once `solve` has returned.
class Solver {
public:
    int exploredCount = 0;             // entries of `visited` when the solution was found
    VisitedBoards visited;             // expanded boards by boardKey; emptied once a solution is built
    std::deque<Board> frontier;        // boards waiting to be expanded: the start board until `solve` runs
    std::vector<Board> solutionSteps;  // final board first, start board last; empty when there is none
    std::size_t maxExplored = 0;       // the search stops once this many boards are expanded; 0: no bound
    bool stoppedAtBound = false;       // set when it did, with no solution found

    /// The start board is expected with both keys empty, as `Board::populateBoard` leaves a fresh board.
    explicit Solver(Board start);

    /// Mode 0 searches breadth-first (fewest moves); any other mode depth-first.
    void solve(int mode);
    /// The board one move of parent's block blockIndex away, linked to parent by its parentKey.
    Board createMovedInstance(const Board& parent, int blockIndex, int direction) const;
    /// Follows parentKey from finalBoard back to the start board into `solutionSteps`.
    void constructSolutionSteps(Board finalBoard);

private:
    // Over packed positions of Words machine words, for a start board that `BoardLayout` fits.
    template <int Words>
    void breadthFirst();
    template <int Words>
    void depthFirst();
    // Builds the solution when the position (packed, with its occupied cells and its parent's entry) lets the
    // target out, or stops at the bound: whether the search ends here.
    bool endsAt(const std::uint64_t* position, std::uint64_t occupied, std::uint32_t parent);
    // Over whole boards, for any other start board.
    void searchBoards(int mode);
};
