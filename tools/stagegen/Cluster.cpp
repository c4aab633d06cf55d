/*
 * Explores all positions reachable by sliding cars and measures how far each is from a solved one.
 * The constructor precomputes cell masks for every spot of every car, then explore lists positions
 * and edges, and measureDistances searches that graph backwards from the solved positions. The
 * queries afterwards only read these tables. A position is one integer holding each movable car's
 * spot, and its index in the list identifies it everywhere else.
 */
#include "Cluster.h"

#include "PositionTable.h"

#include <algorithm>
#include <cassert>

namespace {

// Distances are stored in bytes, with 255 reserved as the marker, so real distances stop at 254.
constexpr uint8_t kUnreached = UINT8_MAX;

} // namespace

Cluster::Cluster(const Layout& start, size_t maxPositions) : _start(start)
{
    // 21 cars of 3 bits use 63 bits; one more would not fit.
    assert(start.movableCount() <= kMaxMovable);
    for (const Piece& piece : start.pieces()) {
        if (!piece.isMovable()) {
            _fixedCells |= piece.cells();
            _mirrorFixedCells |= piece.mirrored().cells();
            continue;
        }
        MovablePiece movable;
        movable.type = piece.type;
        movable.player = piece.isPlayer();
        // On a side of 7, a car of length 3 has spots 0 to 4.
        movable.lastSpot = kBoardSide - piece.length;
        Piece moved = piece;
        for (int spot = 0; spot <= movable.lastSpot; ++spot) {
            (piece.type == PieceType::Vertical ? moved.y : moved.x) = spot;
            const Piece image = moved.mirrored();
            movable.cells[spot] = moved.cells();
            movable.anchor[spot] = uint64_t{1} << (moved.y * kBoardSide + moved.x);
            // The mirror image is stored under the original spot, so picture can look up both
            // views with the same index.
            movable.mirrorCells[spot] = image.cells();
            movable.mirrorAnchor[spot] = uint64_t{1} << (image.y * kBoardSide + image.x);
        }
        _movable.push_back(movable);
    }
    explore(maxPositions);
    // A cut-off exploration has no complete edge table, so distances stay empty and must not be
    // queried.
    if (_outcome != Outcome::TooLarge) {
        measureDistances();
    }
}

uint64_t Cluster::occupied(uint64_t position) const
{
    uint64_t cells = _fixedCells;
    for (size_t i = 0; i < _movable.size(); ++i) {
        cells |= _movable[i].cells[spot(position, i)];
    }
    return cells;
}

void Cluster::explore(size_t maxPositions)
{
    uint64_t startPosition = 0;
    for (size_t i = 0; i < _movable.size(); ++i) {
        // This relies on the layout listing movable pieces before fixed ones, since index i serves
        // both lists. Spots 2 and 5 of two cars pack into 2 + 5 * 8 = 42.
        const Piece& piece = _start.pieces()[i];
        const int at = piece.type == PieceType::Vertical ? piece.y : piece.x;
        startPosition |= static_cast<uint64_t>(at) << (3 * i);
    }
    PositionTable table(_positions);
    _positions.push_back(startPosition);
    table.addLast();

    // Edges are appended to one shared list, so link may only be called for the position being
    // expanded.
    auto link = [&](uint64_t next) {
        uint32_t index = table.find(next);
        if (index == PositionTable::kMissing) {
            index = static_cast<uint32_t>(_positions.size());
            _positions.push_back(next);
            table.addLast();
        }
        _edges.push_back(index);
    };

    // The position list doubles as the search queue and grows inside this loop, which is why it is
    // walked by index.
    for (size_t k = 0; k < _positions.size(); ++k) {
        // A cluster of exactly maxPositions still passes, because every position found is checked
        // here before its expansion.
        if (_positions.size() > maxPositions) {
            _outcome = Outcome::TooLarge;
            return;
        }
        _edgeStart.push_back(static_cast<uint32_t>(_edges.size()));
        // A copy, because link may reallocate the list.
        const uint64_t position = _positions[k];
        const uint64_t cells = occupied(position);
        for (size_t i = 0; i < _movable.size(); ++i) {
            const MovablePiece& piece = _movable[i];
            const int at = spot(position, i);
            // The car's own cells are taken out, or it would block itself.
            const uint64_t others = cells & ~piece.cells[at];
            const uint64_t without = position & ~(uint64_t{7} << (3 * i));
            // Stopping at the first blocked spot keeps a car from jumping over another. Each free
            // spot on the way is a single move: from 2 with 0 to 4 free, the edges go to 1, 0, 3
            // and 4.
            for (int to = at - 1; to >= 0 && (piece.cells[to] & others) == 0; --to) {
                link(without | static_cast<uint64_t>(to) << (3 * i));
            }
            for (int to = at + 1; to <= piece.lastSpot && (piece.cells[to] & others) == 0; ++to) {
                link(without | static_cast<uint64_t>(to) << (3 * i));
            }
        }
    }
    // Closes the edge range of the last position, so that k + 1 is valid for every k.
    _edgeStart.push_back(static_cast<uint32_t>(_edges.size()));
}

void Cluster::measureDistances()
{
    _distance.assign(_positions.size(), kUnreached);
    std::vector<uint32_t> queue;
    queue.reserve(_positions.size());
    for (size_t k = 0; k < _positions.size(); ++k) {
        // Piece 0 must be the player's car.
        if (spot(_positions[k], 0) == kExitRow) {
            _distance[k] = 0;
            queue.push_back(static_cast<uint32_t>(k));
        }
    }
    // Slides are reversible, so one solved position is enough for every position to get a
    // distance; with none, hardest stays -1.
    if (queue.empty()) {
        _outcome = Outcome::Unsolvable;
        return;
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t k = queue[head];
        for (uint32_t e = _edgeStart[k]; e < _edgeStart[k + 1]; ++e) {
            const uint32_t next = _edges[e];
            // The queue runs in order of distance, so the first visit gives the shortest one.
            if (_distance[next] == kUnreached) {
                // More than 254 moves cannot happen on a 7 x 7 board in practice; clamp rather than wrap.
                _distance[next] = static_cast<uint8_t>(std::min(_distance[k] + 1, kUnreached - 1));
                queue.push_back(next);
            }
        }
    }
    _outcome = Outcome::Solvable;
    _hardest = 0;
    for (size_t k = 0; k < _positions.size(); ++k) {
        // The strict comparison keeps the first of equally hard positions.
        if (_distance[k] > _hardest) {
            _hardest = _distance[k];
            _hardestPosition = k;
        }
    }
}

std::vector<size_t> Cluster::positionsAt(int distance) const
{
    std::vector<size_t> found;
    for (size_t k = 0; k < _distance.size(); ++k) {
        if (_distance[k] == distance) {
            found.push_back(k);
        }
    }
    return found;
}

Layout Cluster::layout(size_t position) const
{
    std::vector<int> spots;
    for (size_t i = 0; i < _movable.size(); ++i) {
        spots.push_back(spot(_positions[position], i));
    }
    return _start.withSpots(spots);
}

std::vector<HintMove> Cluster::shortestSolution(size_t position) const
{
    assert(_outcome == Outcome::Solvable);
    std::vector<HintMove> moves;
    size_t current = position;
    while (_distance[current] > 0) {
        for (uint32_t e = _edgeStart[current]; e < _edgeStart[current + 1]; ++e) {
            const uint32_t next = _edges[e];
            // Each step takes the first edge that comes one move closer, so the same position
            // gives the same solution every time.
            if (_distance[next] + 1 != _distance[current]) {
                continue;
            }
            // Neighbours differ in one car's three bits, and never in none. If car 4 goes from
            // spot 4 to 6, the XOR is binary 010 shifted by 12, the lowest set bit is 13, and 13 /
            // 3 gives 4.
            const uint64_t changed = _positions[current] ^ _positions[next];
            const size_t line = static_cast<size_t>(__builtin_ctzll(changed)) / 3;
            const Piece& piece = _start.pieces()[line];
            HintMove move;
            move.line = line;
            move.x = piece.type == PieceType::Horizontal ? spot(_positions[next], line) : piece.x;
            move.y = piece.type == PieceType::Vertical ? spot(_positions[next], line) : piece.y;
            moves.push_back(move);
            current = next;
            break;
        }
    }
    return moves;
}

BoardPicture Cluster::picture(uint64_t position, bool mirror) const
{
    BoardPicture seen;
    seen.fixed = mirror ? _mirrorFixedCells : _fixedCells;
    for (size_t i = 0; i < _movable.size(); ++i) {
        const MovablePiece& piece = _movable[i];
        const int at = spot(position, i);
        const uint64_t cells = mirror ? piece.mirrorCells[at] : piece.cells[at];
        if (piece.player) {
            seen.player |= cells;
            continue;
        }
        (piece.type == PieceType::Vertical ? seen.vertical : seen.horizontal) |= cells;
        // Cells alone cannot tell a car of 2 followed by a car of 3 from the reverse order in the
        // same five cells; the anchors can. The player's cells have their own field and need none.
        seen.anchors |= mirror ? piece.mirrorAnchor[at] : piece.anchor[at];
    }
    return seen;
}

BoardPicture Cluster::canonicalPicture() const
{
    // The start is always in the list, even when exploration was cut off, but only a full
    // exploration makes the minimum independent of the start.
    BoardPicture smallest = picture(_positions[0], false);
    for (uint64_t position : _positions) {
        smallest = std::min({smallest, picture(position, false), picture(position, true)});
    }
    return smallest;
}
