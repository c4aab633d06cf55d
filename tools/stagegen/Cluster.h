#pragma once

#include "BoardPicture.h"
#include "HintMove.h"
#include "Layout.h"

#include <cstdint>
#include <vector>

/// Every position that slides can reach from a start layout, with each position's distance to the nearest
/// solved one (the player's car in the bottom row). A move slides one car any number of free cells along its
/// axis, so moves are reversible and the distances are those of a breadth-first search from all solved positions.
class Cluster {
public:
    enum class Outcome { Solvable, Unsolvable, TooLarge };

    /// At most this many blocks can move: a position packs three bits per movable block into 64 bits.
    static constexpr size_t kMaxMovable = 21;

    /// Explores from start; gives up with TooLarge once more than maxPositions positions are found.
    Cluster(const Layout& start, size_t maxPositions);

    Outcome outcome() const { return _outcome; }
    /// Positions found; position 0 is the start.
    size_t size() const { return _positions.size(); }
    /// The fewest moves from the hardest position to a solved one; -1 unless Solvable.
    int hardest() const { return _hardest; }
    /// The first position, in the order they were found, that needs `hardest()` moves.
    size_t hardestPosition() const { return _hardestPosition; }
    int distance(size_t position) const { return _distance[position]; }
    /// Every position that needs exactly that many moves, in the order they were found.
    std::vector<size_t> positionsAt(int distance) const;
    Layout layout(size_t position) const;
    /// A shortest solution from the position: each move one slide into free cells, the last one the player's
    /// car into the bottom row.
    std::vector<HintMove> shortestSolution(size_t position) const;
    /// The smallest picture among all positions and their mirror images: the same for every position of this
    /// cluster and of its mirror image, and different for every other cluster.
    BoardPicture canonicalPicture() const;

private:
    struct MovablePiece {
        PieceType type = PieceType::Vertical;
        bool player = false;
        int lastSpot = 0; // the largest anchor coordinate along the axis
        uint64_t cells[kBoardSide] = {};
        uint64_t anchor[kBoardSide] = {};
        uint64_t mirrorCells[kBoardSide] = {};
        uint64_t mirrorAnchor[kBoardSide] = {};
    };

    static int spot(uint64_t position, size_t piece) { return static_cast<int>((position >> (3 * piece)) & 7); }
    uint64_t occupied(uint64_t position) const;
    void explore(size_t maxPositions);
    void measureDistances();
    BoardPicture picture(uint64_t position, bool mirror) const;

    Layout _start;
    uint64_t _fixedCells = 0;
    uint64_t _mirrorFixedCells = 0;
    std::vector<MovablePiece> _movable;
    std::vector<uint64_t> _positions;
    std::vector<uint32_t> _edgeStart; // edges of position k: _edges[_edgeStart[k]] up to _edges[_edgeStart[k + 1]]
    std::vector<uint32_t> _edges;
    std::vector<uint8_t> _distance;
    Outcome _outcome = Outcome::Unsolvable;
    int _hardest = -1;
    size_t _hardestPosition = 0;
};
