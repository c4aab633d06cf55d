/*
 * Adds the play screen's pictures to the caller's list: background, board, pieces, buttons, level
 * titles and explosion steps, spread over two sheets. addFrames paints nothing itself; it stores a
 * sheet, a name, a size and a callback that draws with whatever Painter it is given. Composite
 * pictures have their own draw functions, while pieces and plain buttons go straight to Widgets.
 * Callbacks capture level and frame numbers by value, since they can run after the loops that made
 * them have ended.
 */
#include "PlayArt.h"

#include "BoardGeometry.h"
#include "Palette.h"
#include "Widgets.h"

#include <cmath>

namespace {

const char* mainSheet = "main_gameimage.plist";
const char* spareSheet = "main_gameimage3.plist";

using BoardGeometry::cellGap;
using BoardGeometry::cellSide;
using BoardGeometry::gridAboveCentre;
using BoardGeometry::gridLeftOfCentre;
using BoardGeometry::gridSide;

// The frame is 307 x 319: 8.4 of rail left of the grid, 8.3 above it and 21.4 below, where the exit opens.
constexpr double frameWidth = 307;
constexpr double frameHeight = 319;

// Works from frameWidth and frameHeight rather than the painter's size, so addFrames has to
// register the picture with these same constants. The layers go from back to front: shadow, rail,
// highlight, floor, opening, cells, arrows.
void drawBoardFrame(Painter& p)
{
    const double gx = frameWidth / 2 - gridLeftOfCentre;
    const double gy = frameHeight / 2 - gridAboveCentre;
    const double floorMargin = 3;
    const Color rail = Palette::boardWood();

    // The shadow is the rail's shape moved down by 2, so only a thin edge of it shows along the
    // bottom.
    p.roundRect(0, 2, frameWidth, frameHeight - 2, 14);
    p.fill(Color::bytes(0, 0, 0, 45));
    p.roundRect(0, 0, frameWidth, frameHeight - 2, 14);
    p.fillVertical(rail.lighter(0.15), rail.darker(0.1), 0, frameHeight);
    p.roundRect(1.5, 1.5, frameWidth - 3, frameHeight - 5, 13);
    p.stroke(Color::bytes(255, 255, 255, 50), 1.2);

    // The floor runs out through the bottom rail: the exit, open under every column.
    const double floorX = gx - floorMargin;
    const double floorY = gy - floorMargin;
    const double floorW = gridSide + 2 * floorMargin;
    const double exitTop = gy + gridSide + floorMargin;
    // The extra 6 equals the corner radius. It puts the rounded lower corners below exitTop, where
    // the opening paints over them, so the floor's sides run straight into the exit.
    p.roundRect(floorX, floorY, floorW, exitTop - floorY + 6, 6);
    p.fill(Palette::boardFloor());
    // The opening: the side rails stop and the floor fades out past the bottom edge.
    cairo_set_operator(p.cairo(), CAIRO_OPERATOR_SOURCE);
    p.roundRect(floorX, exitTop, floorW, frameHeight - exitTop, 0);
    p.fillVertical(Palette::boardFloor(), Palette::boardFloor().withAlpha(0.15), exitTop, frameHeight);
    // Put back before anything else is drawn, because later translucent colours must blend with
    // what lies beneath.
    cairo_set_operator(p.cairo(), CAIRO_OPERATOR_OVER);
    Widgets::cells(p, gx, gy, 7, 7, cellSide, cellGap);

    const double arrowsY = (gy + gridSide + frameHeight) / 2;
    for (int c = 0; c < 7; ++c) {
        // Columns repeat every cellSide + cellGap; half a cell more gives the column's middle.
        Widgets::iconChevron(p, gx + c * (cellSide + cellGap) + cellSide / 2, arrowsY, 13, Direction::Down,
                             Palette::boardCell().darker(0.25));
    }
}

void drawLevelTitle(Painter& p, int level)
{
    const Color color = Palette::level(level);
    const double w = p.width();
    const double h = p.height();
    const double band = 54;
    p.roundRect(2, 4, w - 4, h - 6, 16);
    p.fill(Color::bytes(0, 0, 0, 45));
    p.roundRect(2, 2, w - 4, h - 6, 16);
    p.fill(Palette::white());
    // The clip gives the square-cornered band the card's rounded top. It is lifted again before
    // the border, which would otherwise be cut at the card's edge.
    p.save();
    p.roundRect(2, 2, w - 4, h - 6, 16);
    cairo_clip(p.cairo());
    p.roundRect(0, 0, w, band, 0);
    p.fillVertical(color.lighter(0.15), color, 0, band);
    p.roundRect(0, band - 3, w, 3, 0);
    p.fill(color.darker(0.2));
    p.restore();
    // Inset by a further 1.5, half the line width, so the stroke's outer edge falls on the card's
    // edge at 2.
    p.roundRect(3.5, 3.5, w - 7, h - 9, 15);
    p.stroke(color, 3);

    TextStyle style;
    style.size = 27;
    style.fill = Palette::white();
    style.outline = color.darker(0.35);
    style.outlineWidth = 2.2;
    style.weight = 0.07;
    p.text("LEVEL " + std::to_string(level), w / 2, band / 2 + 2, style);
    Widgets::star(p, 18, band / 2 + 2, 6, Palette::gold(), color.darker(0.3));
    Widgets::star(p, w - 18, band / 2 + 2, 6, Palette::gold(), color.darker(0.3));
}

void drawHintButton(Painter& p)
{
    // The coin count is written over the lower right corner, so the bulb keeps to the left and a dark badge
    // holds the number.
    const Color color = Color::bytes(236, 164, 28);
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, 11, color);
    Widgets::iconBulb(p, 15, 26, 22, Palette::white());
    TextStyle style;
    style.size = 8.5;
    style.fill = Palette::white();
    style.outline = color.darker(0.35);
    style.outlineWidth = 1;
    p.text("HINT", w / 2, 10, style);
    // Ends at x = 44 and y = 38.5, inside the 46 by 46 picture, and is drawn last so that it lies
    // over the button.
    p.roundRect(28.5, 23.5, 15.5, 15, 6);
    p.fillAndStroke(Color::bytes(34, 62, 104, 210), Palette::white(), 1.2);
}

void drawExplosion(Painter& p, int frame)
{
    // Eight steps of a burst: a flash, a growing ring with sparks, then fading smoke.
    const double t = (frame - 1) / 7.0;
    const double cx = p.width() / 2;
    const double cy = p.height() / 2;
    const double ring = 8 + 17 * t;
    // The last step still shows a wisp of smoke, so the animation does not end on an empty frame.
    const double fade = 1 - 0.8 * t;
    if (frame <= 3) {
        // The flash shrinks through radii 11, 8 and 5.
        p.circle(cx, cy, 14 - 3 * frame);
        p.fill(Color::bytes(255, 250, 210, static_cast<uint8_t>(230 * fade)));
    }
    p.circle(cx, cy, ring);
    p.stroke(Palette::orange().withAlpha(0.9 * fade), 6 * fade + 1);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4 + 0.3;
        // Keeps the sparks just beyond the ring's radius: 11.2 from the centre at first and 26.5
        // at the end, where the picture's edge is 32 away.
        const double r = ring * 0.9 + 4;
        Widgets::star(p, cx + r * std::cos(angle), cy + r * std::sin(angle), 3.5 * fade + 1,
                      Palette::gold().withAlpha(fade), Palette::orange().withAlpha(fade));
    }
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * M_PI / 5;
        // The five puffs share one path and one fill, so their translucent overlaps do not add up.
        p.circle(cx + ring * 0.5 * std::cos(angle), cy + ring * 0.5 * std::sin(angle), 5 + 6 * t);
    }
    p.fill(Color::bytes(150, 150, 160, static_cast<uint8_t>(110 * fade)));
}

} // namespace

void PlayArt::drawBackground(Painter& p)
{
    const double w = p.width();
    const double h = p.height();
    p.roundRect(0, 0, w, h, 0);
    p.fillVertical(Color::bytes(222, 244, 250), Color::bytes(184, 226, 240), 0, h);
    // Soft diagonal stripes and a dotted grid: a quiet, toy-like backdrop that never competes with the board.
    cairo_t* cr = p.cairo();
    // Each line climbs at 45 degrees from the bottom edge to the top. Starting at -h makes the
    // first one end in the top-left corner, so the left side is covered too. Steps of 36 put the
    // stripes about 25.5 apart, measured across them, for a line width of 12.
    for (double x = -h; x < w; x += 36) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    p.stroke(Color::bytes(255, 255, 255, 70), 12);
    for (double y = 10; y < h; y += 40) {
        for (double x = 10; x < w; x += 40) {
            p.circle(x, y, 1.6);
        }
    }
    p.fill(Color::bytes(120, 180, 210, 60));
}

void PlayArt::addFrames(std::vector<FrameSpec>& frames)
{
    // Unscaled and centred on screen: 320 x 720 covers every portrait screen up to 9:20.25.
    frames.push_back({mainSheet, "main_back.png", 320, 720, [](Painter& p) { drawBackground(p); }});
    frames.push_back({mainSheet, "main_back_frame.png", frameWidth, frameHeight, drawBoardFrame});

    // Takes the picture's size from BoardGeometry by its name, so a change to the piece sizes
    // there reaches the pictures; the callbacks draw to p.width() and p.height() for the same
    // reason. The frames list is held by reference, which works because piece is used only during
    // this call.
    auto piece = [&](const char* name, std::function<void(Painter&)> draw) {
        const BoardGeometry::PieceSize size = BoardGeometry::pieceSize(name);
        frames.push_back({mainSheet, name, size.width, size.height, std::move(draw)});
    };
    piece("main_player.png",
          [](Painter& p) { Widgets::car(p, 0, 0, p.width(), p.height(), Palette::playerRed(), true); });
    piece("main_enemy_1.png", [](Painter& p) { Widgets::car(p, 0, 0, p.width(), p.height(), Palette::sky(), true); });
    piece("main_enemy_2.png",
          [](Painter& p) { Widgets::longVehicle(p, 0, 0, p.width(), p.height(), Palette::green(), true); });
    piece("main_enemy_3.png", [](Painter& p) {
        Widgets::car(p, 0, 0, p.width(), p.height(), Color::bytes(240, 176, 40), false);
    });
    piece("main_enemy_4.png",
          [](Painter& p) { Widgets::longVehicle(p, 0, 0, p.width(), p.height(), Palette::purple(), false); });
    piece("main_enemy_5.png", [](Painter& p) { Widgets::stone(p, 0, 0, p.width()); });

    // The play layer's buttons: 46 high, so that two of them with their gap fit beside the 112-high title.
    frames.push_back({mainSheet, "main_btn_retry.png", 46, 46,
                      [](Painter& p) { Widgets::iconButton(p, Palette::orange(), "RETRY", Widgets::iconRetry); }});
    frames.push_back({mainSheet, "main_btn_back.png", 46, 46,
                      [](Painter& p) { Widgets::iconButton(p, Palette::sky(), "UNDO", Widgets::iconUndo); }});
    frames.push_back({mainSheet, "main_btn_pause.png", 46, 46,
                      [](Painter& p) { Widgets::iconButton(p, Palette::slate(), "PAUSE", Widgets::iconPause); }});
    frames.push_back({mainSheet, "main_btn_help.png", 46, 46, drawHintButton});
    frames.push_back({mainSheet, "main_btn_shop_2.png", 46, 46,
                      [](Painter& p) { Widgets::iconButton(p, Palette::green(), "SHOP", Widgets::iconCart); }});

    frames.push_back({mainSheet, "main_popup_btn_y.png", 90, 40,
                      [](Painter& p) { Widgets::wordButton(p, Palette::green(), "YES", 17, Widgets::iconCheck); }});
    frames.push_back({mainSheet, "main_popup_btn_n.png", 90, 40, [](Painter& p) {
                          Widgets::wordButton(p, Color::bytes(222, 90, 78), "NO", 17, Widgets::iconCross);
                      }});
    frames.push_back({mainSheet, "hint_btn_close.png", 100, 36,
                      [](Painter& p) { Widgets::wordButton(p, Palette::slate(), "CLOSE", 15, Widgets::iconCross); }});
    frames.push_back({mainSheet, "main_btn_select.png", 120, 50,
                      [](Painter& p) { Widgets::wordButton(p, Palette::sky(), "STAGES", 17, Widgets::iconGrid); }});
    frames.push_back({mainSheet, "main_btn_backgame.png", 120, 50,
                      [](Painter& p) { Widgets::wordButton(p, Palette::green(), "RESUME", 17, Widgets::iconPlay); }});

    // These are the levels Palette::level has colours for; any other number would come out black.
    for (int level = 1; level <= 10; ++level) {
        frames.push_back({mainSheet, "main_title_" + std::to_string(level) + ".png", 176, 112,
                          [level](Painter& p) { drawLevelTitle(p, level); }});
    }

    // The count goes with the divisor 7 in drawExplosion; changing one means changing the other.
    for (int frame = 1; frame <= 8; ++frame) {
        frames.push_back({spareSheet, "main_effect_" + std::to_string(frame) + ".png", 64, 64,
                          [frame](Painter& p) { drawExplosion(p, frame); }});
    }
    // Same size as the hint frame, which the tile-map layer lays over it.
    frames.push_back({spareSheet, "blackFrame.png", 316, 446, [](Painter& p) {
                          // Radius 0 gives square corners, so the black reaches the whole picture.
                          p.roundRect(0, 0, p.width(), p.height(), 0);
                          p.fill(Color::bytes(0, 0, 0));
                      }});
}
