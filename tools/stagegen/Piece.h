#pragma once

#include "Game/Data/PuzzleRules.h"

#include <cstdint>

/// Columns and rows of the board.
constexpr int kBoardSide = PuzzleRules::BOARD_SIDE;
/// Top row of the player's two-cell car once it stands in the bottom row: the stage is cleared there.
constexpr int kExitRow = PuzzleRules::EXIT_ROW - 1;

/// The numbers are the ones the stage files store.
enum class PieceType { Vertical = 0, Horizontal = 1, Fixed = 2 };
enum class PieceKind { Obstacle = 1, Player = 2 };

/// One block of a stage. (x, y) is the anchor cell: the left cell of a horizontal block, the top cell of a
/// vertical one; x counts columns from the left, y rows from the top.
struct Piece {
    int x = 0;
    int y = 0;
    PieceType type = PieceType::Fixed;
    PieceKind kind = PieceKind::Obstacle;
    int length = 1;

    bool isMovable() const { return type != PieceType::Fixed; }
    bool isPlayer() const { return kind == PieceKind::Player; }
    bool isInside() const
    {
        const int lastX = type == PieceType::Horizontal ? x + length - 1 : x;
        const int lastY = type == PieceType::Vertical ? y + length - 1 : y;
        return x >= 0 && y >= 0 && lastX < kBoardSide && lastY < kBoardSide;
    }
    /// The cells the piece covers, bit y * 7 + x for cell (x, y); the piece must be inside the board.
    uint64_t cells() const
    {
        const int step = type == PieceType::Vertical ? kBoardSide : 1;
        uint64_t mask = 0;
        for (int i = 0; i < length; ++i) {
            mask |= uint64_t{1} << (y * kBoardSide + x + i * step);
        }
        return mask;
    }
    /// The same piece seen in a mirror standing beside the board: columns swap left and right.
    Piece mirrored() const
    {
        Piece image = *this;
        const int width = type == PieceType::Horizontal ? length : 1;
        image.x = kBoardSide - x - width;
        return image;
    }
    bool operator==(const Piece& other) const
    {
        return x == other.x && y == other.y && type == other.type && kind == other.kind && length == other.length;
    }
};
