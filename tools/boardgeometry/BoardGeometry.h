#pragma once

#include <cmath>
#include <string>

/// The board's geometry in design units, shared by the pictures (artgen) and the tile maps and body shapes
/// (mapgen), so that a car's picture, its map rectangle and its body always agree.
namespace BoardGeometry {

// Cells of 40 with gaps of 1.55; the grid's top-left corner is 145.1 left of and 151.2 above the frame's centre.
constexpr double cellSide = 40;
constexpr double cellGap = 1.55;
constexpr double gridLeftOfCentre = 145.1;
constexpr double gridAboveCentre = 151.2;
constexpr double gridSide = 7 * cellSide + 6 * cellGap;

/// Piece pictures cover their cells: 40 across and 41.55 n - 1.55 along, rounded to whole pixels at two pixels
/// per design unit.
inline double pieceLength(int cells)
{
    return std::round(2 * ((cellSide + cellGap) * cells - cellGap)) / 2;
}

/// The size of one piece picture.
struct PieceSize {
    double width;
    double height;
};

/// The picture sizes of the cars and the stone, by frame name: "main_player.png", "main_enemy_1.png" (vertical,
/// 2 cells), "main_enemy_2.png" (vertical, 3), "main_enemy_3.png" (horizontal, 2), "main_enemy_4.png"
/// (horizontal, 3) and "main_enemy_5.png" (one cell). Any other name gives (0, 0).
inline PieceSize pieceSize(const std::string& frame)
{
    struct Entry {
        const char* frame;
        int cellsAcross;
        int cellsUp;
    };
    static const Entry table[] = {
        {"main_player.png", 1, 2},  {"main_enemy_1.png", 1, 2}, {"main_enemy_2.png", 1, 3},
        {"main_enemy_3.png", 2, 1}, {"main_enemy_4.png", 3, 1}, {"main_enemy_5.png", 1, 1},
    };
    for (const Entry& entry : table) {
        if (frame == entry.frame) return {pieceLength(entry.cellsAcross), pieceLength(entry.cellsUp)};
    }
    return {0, 0};
}

} // namespace BoardGeometry
