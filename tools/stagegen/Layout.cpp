/*
 * Keeps the blocks of a board as a list together with a bit mask of the cells they cover. Every
 * change to a piece updates both, so that fits can test for overlap with one AND instead of
 * walking the list. The list runs player, obstacle cars, fixed blocks, and the count of fixed
 * blocks marks where the last group starts.
 */
#include "Layout.h"

#include <cassert>

Layout::Layout(int x, int y)
{
    Piece player;
    player.x = x;
    player.y = y;
    player.type = PieceType::Vertical;
    player.kind = PieceKind::Player;
    player.length = 2;
    assert(player.isInside());
    _pieces.push_back(player);
    _occupied = player.cells();
}

bool Layout::fits(const Piece& piece) const
{
    return piece.isInside() && (piece.cells() & _occupied) == 0;
}

void Layout::add(const Piece& piece)
{
    assert(fits(piece) && !piece.isPlayer());
    if (piece.isMovable()) {
        // Cars go in just before the fixed blocks: with the player, two cars and one fixed block,
        // a new car gets index 3 and the fixed block moves to 4. Indices held from before may
        // therefore be stale.
        _pieces.insert(_pieces.end() - static_cast<std::ptrdiff_t>(_fixedCount), piece);
    } else {
        _pieces.push_back(piece);
        ++_fixedCount;
    }
    _occupied |= piece.cells();
}

void Layout::remove(size_t index)
{
    assert(index > 0 && index < _pieces.size());
    if (!_pieces[index].isMovable()) {
        --_fixedCount;
    }
    _occupied &= ~_pieces[index].cells();
    _pieces.erase(_pieces.begin() + static_cast<std::ptrdiff_t>(index));
}

void Layout::moveTo(size_t index, int x, int y)
{
    Piece& piece = _pieces[index];
    // The piece's own cells are cleared first, since a slide by one cell overlaps the old position
    // and fits would otherwise reject it.
    _occupied &= ~piece.cells();
    piece.x = x;
    piece.y = y;
    assert(fits(piece));
    _occupied |= piece.cells();
}

Layout Layout::withSpots(const std::vector<int>& spots) const
{
    assert(spots.size() == movableCount());
    Layout moved = *this;
    // The mask is rebuilt piece by piece, so the assert compares each piece only with those
    // already placed. Fixed blocks lie past the end of spots and keep their position.
    moved._occupied = 0;
    for (size_t i = 0; i < moved._pieces.size(); ++i) {
        Piece& piece = moved._pieces[i];
        if (i < spots.size()) {
            (piece.type == PieceType::Vertical ? piece.y : piece.x) = spots[i];
        }
        assert(piece.isInside() && (piece.cells() & moved._occupied) == 0);
        moved._occupied |= piece.cells();
    }
    return moved;
}

Layout Layout::mirrored() const
{
    Layout image = *this;
    image._occupied = 0;
    for (Piece& piece : image._pieces) {
        piece = piece.mirrored();
        image._occupied |= piece.cells();
    }
    return image;
}

std::string Layout::line(size_t index, bool withId) const
{
    const Piece& piece = _pieces[index];
    std::string text = std::to_string(piece.x) + ',' + std::to_string(piece.y) + ','
        + std::to_string(static_cast<int>(piece.type)) + ',' + std::to_string(static_cast<int>(piece.kind)) + ','
        + std::to_string(piece.length);
    if (withId) {
        text += ',' + std::to_string(index);
    }
    return text;
}
