/*
 * Turns a stage's text lines into the object groups of a tile map. layout() first puts each line
 * through parse() and check(), collecting the pieces and their roles; the map's groups are
 * replaced only once all lines have passed, so a refused stage leaves the map as it was. The
 * second half relies on what the first has proved: the first piece is the player's car and each
 * piece lies inside the board. Positions come from cellObject(), in whole hundredths derived from
 * BoardGeometry.
 */
#include "StageLayout.h"

#include "BoardGeometry.h"
#include "Game/Data/PuzzleRules.h"

#include <cstdio>
#include <sstream>

namespace {

/// `units` design units in hundredths, the map's own measure.
constexpr int hundredths(double units)
{
    // The cast cuts toward zero, so a half is first added away from zero; without it a product
    // that lands a hair under 4155 in binary would become 4154.
    return static_cast<int>(units * 100 + (units < 0 ? -0.5 : 0.5));
}

// The builder centres the map on the board frame, so a cell's corner lies the grid's offset from the map's middle,
// where the pictures have it too. In hundredths: the corner of cell (0, 0), the cell pitch, the cell side and the extra length
// of the goal's edges.
constexpr int kLeft = hundredths(TileMapDocument::kColumns * TileMapDocument::kTileSide / 2.0 -
                                 BoardGeometry::gridLeftOfCentre);
constexpr int kTop = hundredths(TileMapDocument::kRows * TileMapDocument::kTileSide / 2.0 -
                                BoardGeometry::gridAboveCentre);
constexpr int kPitch = hundredths(BoardGeometry::cellSide + BoardGeometry::cellGap);
constexpr int kSide = hundredths(BoardGeometry::cellSide);
constexpr int kExtra = 210;
constexpr int kBoardCells = PuzzleRules::BOARD_SIDE;

// The order matters: layout() compares roles with < to make sure that the lines run player, cars,
// fixed blocks.
enum class Role { Player, Car, Fixed };

struct Piece {
    int x;
    int y;
    int type;
    int kind;
    int length;
};

// (c, r) is the piece's top-left cell. It may lie outside the board, as the walls need: column -1
// gives x = 1490 - 4155 = -2665.
TileMapDocument::Object cellObject(const std::string& name, int c, int r, int cells = 1, bool vertical = false)
{
    TileMapDocument::Object o;
    o.name = name;
    o.x = kLeft + kPitch * c;
    o.y = kTop + kPitch * r;
    // Each cell counts with its gap and the last gap is taken off again: 2 cells give 2 * 4155 -
    // 155 = 8155. This is the exact length, where pieceLength() rounds the picture's to 81.5.
    const int length = kPitch * cells - (kPitch - kSide);
    o.width = vertical ? kSide : length;
    o.height = vertical ? length : kSide;
    return o;
}

// x and y stay 0: the goal's "2" and "3" carry a size, not a place on the board.
TileMapDocument::Object rectangle(const std::string& name, int width, int height)
{
    TileMapDocument::Object o;
    o.name = name;
    o.width = width;
    o.height = height;
    return o;
}

// Takes six whole numbers with commas between them. White space around a number is let through,
// and so are negative numbers, which check() judges later. After a false return `fields` may be
// partly filled.
bool parse(const std::string& line, int fields[6])
{
    std::istringstream in(line);
    for (int i = 0; i < 6; ++i) {
        if (!(in >> fields[i])) return false;
        char comma = 0;
        if (i < 5 && (!(in >> comma) || comma != ',')) return false;
    }
    // Anything but white space after the sixth number, such as a seventh field, fails the line.
    std::string rest;
    return !(in >> rest);
}

/// The reason `piece` cannot stand in a map, or "" when it can; `role` is what it is.
std::string check(const Piece& piece, Role& role)
{
    if (piece.kind == 2) {
        role = Role::Player;
        if (piece.type != 0 || piece.length != 2) return "the player's car must be vertical and 2 long (x,y,0,2,2)";
    } else if (piece.kind != 1) {
        return "the kind must be 1 (obstacle) or 2 (player)";
    } else if (piece.type == 2) {
        role = Role::Fixed;
        if (piece.length != 1) return "a fixed block must be 1 long";
    } else if (piece.type == 0 || piece.type == 1) {
        role = Role::Car;
        if (piece.length != 2 && piece.length != 3) return "a car must be 2 or 3 long";
    } else {
        return "the type must be 0 (vertical), 1 (horizontal) or 2 (fixed)";
    }
    // The last cell covered. A horizontal car of 3 at column 5 ends at 5 + 2 = 7, past the last
    // column 6, and is refused; a fixed block ends where it starts.
    const int endX = piece.x + (piece.type == 1 ? piece.length - 1 : 0);
    const int endY = piece.y + (piece.type == 0 ? piece.length - 1 : 0);
    if (piece.x < 0 || piece.y < 0 || endX >= kBoardCells || endY >= kBoardCells) {
        return "it covers a cell outside columns and rows 0 to 6";
    }
    return {};
}

} // namespace

std::string StageLayout::mapFileName(int stage)
{
    char name[32];
    // %03d pads but does not cut: stage 7 gives "stage_007", stage 1000 would give four digits.
    std::snprintf(name, sizeof name, "maps/stage_%03d.tmx", stage);
    return name;
}

bool StageLayout::layout(int stage, const std::vector<std::string>& lines, TileMapDocument& map, std::string& error)
{
    std::vector<Piece> pieces;
    std::vector<Role> roles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto refuse = [&](const std::string& reason) {
            error = "stage " + std::to_string(stage) + ", line " + std::to_string(i + 1) + " \"" + lines[i] +
                    "\": " + reason;
            return false;
        };
        int f[6];
        if (!parse(lines[i], f)) return refuse("not six comma-separated whole numbers");
        if (f[5] != static_cast<int>(i)) return refuse("the sixth field must be the line's index " + std::to_string(i));
        const Piece piece{f[0], f[1], f[2], f[3], f[4]};
        Role role = Role::Car;
        const std::string reason = check(piece, role);
        if (!reason.empty()) return refuse(reason);
        // This has to be its own test: two player's cars have equal roles, which the order test
        // below would let pass.
        if (role == Role::Player && !roles.empty()) return refuse("a second player's car, or one after other pieces");
        if (!roles.empty() && role < roles.back()) return refuse("lines must run player, cars, fixed blocks");
        if (role != Role::Player && roles.empty()) return refuse("the first line must be the player's car");
        pieces.push_back(piece);
        roles.push_back(role);
    }
    if (pieces.empty()) {
        error = "stage " + std::to_string(stage) + ": no player's car";
        return false;
    }

    // Safe to index, because an empty stage has returned above and the first line was accepted
    // only as the player's car.
    const int exitColumn = pieces[0].x;
    map.groups.clear();

    TileMapDocument::Group grid{"grid", {}};
    for (int r = 0; r < kBoardCells; ++r) {
        for (int c = 0; c < kBoardCells; ++c) grid.objects.push_back(cellObject(std::to_string(7 * r + c), c, r));
    }

    TileMapDocument::Group goal{"goal", {}};
    goal.objects.push_back(cellObject("1", exitColumn, kBoardCells));
    goal.objects.push_back(rectangle("2", kSide, kExtra));
    goal.objects.push_back(rectangle("3", kExtra, kSide));

    TileMapDocument::Group enemy{"enemy", {}};
    TileMapDocument::Group block{"block", {}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Fixed blocks share the "block" group with the walls, so "visible" is what tells the two
        // apart: "1" here, "0" for a wall.
        if (roles[i] == Role::Fixed) {
            TileMapDocument::Object o = cellObject("", p.x, p.y);
            o.visible = "1";
            block.objects.push_back(o);
            continue;
        }
        const bool vertical = p.type == 0;
        const char* name = roles[i] == Role::Player ? "0" : vertical ? (p.length == 2 ? "1" : "2")
                                                                      : (p.length == 2 ? "3" : "4");
        TileMapDocument::Object o = cellObject(name, p.x, p.y, p.length, vertical);
        o.properties.push_back({"upndown", "bool", vertical ? "true" : "false"});
        enemy.objects.push_back(o);
    }

    // The walls: nothing else stops a car at the board's edge. Below the player's column the exit stays open.
    auto wall = [&](int c, int r) {
        TileMapDocument::Object o = cellObject("", c, r);
        o.visible = "0";
        block.objects.push_back(o);
    };
    // 7 walls above, 14 at the sides and 6 below make 27. The four corner cells outside the board
    // get none.
    for (int c = 0; c < kBoardCells; ++c) wall(c, -1);
    for (int r = 0; r < kBoardCells; ++r) {
        wall(-1, r);
        wall(kBoardCells, r);
    }
    for (int c = 0; c < kBoardCells; ++c) {
        if (c != exitColumn) wall(c, kBoardCells);
    }

    map.groups = {grid, goal, enemy, block};
    return true;
}
