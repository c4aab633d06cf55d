#pragma once

#include "Piece.h"

#include <cstddef>
#include <string>
#include <vector>

/// The blocks of one stage in the order the stage files list them: the player's car first, then the
/// obstacle cars, then the fixed blocks (the order the tile-map converter writes, which the hint ids refer to).
class Layout {
public:
    /// A board holding only the player's car, vertical and two cells long, with its top cell at (x, y).
    Layout(int x, int y);

    const std::vector<Piece>& pieces() const { return _pieces; }
    size_t movableCount() const { return _pieces.size() - _fixedCount; }
    size_t fixedCount() const { return _fixedCount; }
    uint64_t occupied() const { return _occupied; }

    /// Whether the piece is inside the board and covers no cell that another piece covers.
    bool fits(const Piece& piece) const;
    /// Adds an obstacle car or a fixed block where it fits, keeping the line order.
    void add(const Piece& piece);
    /// Removes the piece at that line; the player's car (line 0) stays.
    void remove(size_t index);
    /// Puts the piece at that line on another anchor cell; the caller checked that it fits there.
    void moveTo(size_t index, int x, int y);

    /// The same blocks with each movable one, in line order, at that coordinate along its axis (its row when
    /// vertical, its column when horizontal); the blocks must not overlap there.
    Layout withSpots(const std::vector<int>& spots) const;
    Layout mirrored() const;

    /// The stage-file line of the piece at that line: "x,y,type,kind,length", followed by ",index" when
    /// withId is set (tile-map stages carry their piece id).
    std::string line(size_t index, bool withId) const;

private:
    std::vector<Piece> _pieces;
    size_t _fixedCount = 0;
    uint64_t _occupied = 0;
};
