#pragma once

#include "Painter.h"

/// Which way an arrow or a chevron points.
enum class Direction { Left, Right, Up, Down };

/// A small one-colour picture drawn centred on (cx, cy), about `size` across.
using Icon = void (*)(Painter& p, double cx, double cy, double size, const Color& color);

/// The recurring pieces of the game's look, drawn with a painter: button bodies, panels, cars, stone, coins,
/// locks, stars and the small white icons on buttons. Sizes and positions are in design units.
class Widgets {
public:
    /// A raised button body: a face with a soft highlight over a darker lower edge.
    static void buttonBody(Painter& p, double x, double y, double w, double h, double radius, const Color& color);
    /// A button filling the whole picture: an icon above a short word (or the icon alone when the word is
    /// empty), in `ink`; `roundness` is the corner radius as a share of the shorter side (0.5 is round).
    static void iconButton(Painter& p, const Color& color, const std::string& word, Icon icon,
                           const Color& ink = {1, 1, 1, 1}, double roundness = 0.24);
    /// A wide button filling the whole picture, with a word and an optional icon left of it.
    static void wordButton(Painter& p, const Color& color, const std::string& word, double textSize,
                           Icon icon = nullptr);
    /// A card with a soft drop shadow, a fill and a border.
    static void panel(Painter& p, double x, double y, double w, double h, double radius, const Color& fill,
                      const Color& border, double borderWidth);
    /// A header band across the whole picture width, rounded at the bottom.
    static void header(Painter& p, const Color& color);

    /// A car seen from above, filling the rectangle, its front towards the bottom (vertical) or the right.
    static void car(Painter& p, double x, double y, double w, double h, const Color& color, bool vertical);
    /// A three-cell truck (vertical) or bus (horizontal), filling the rectangle.
    static void longVehicle(Painter& p, double x, double y, double w, double h, const Color& color, bool vertical);
    /// A fixed stone block filling the square.
    static void stone(Painter& p, double x, double y, double side);
    /// A board cell area of `columns` x `rows` cells of side `cell` with `gap` between them, from (x, y).
    static void cells(Painter& p, double x, double y, int columns, int rows, double cell, double gap);

    static void coin(Painter& p, double cx, double cy, double radius);
    static void padlock(Painter& p, double cx, double cy, double size, const Color& color);
    static void star(Painter& p, double cx, double cy, double radius, const Color& fill, const Color& outline);
    /// A thick arrow of `length` along its direction, centred on (cx, cy).
    static void arrow(Painter& p, double cx, double cy, double length, double thickness, Direction direction,
                      const Color& fill, const Color& outline);

    // Icons: centred on (cx, cy), about `size` across, in one colour.
    static void iconRetry(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconUndo(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconPause(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconBulb(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconCart(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconSpeaker(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconSpeakerOff(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconShare(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconQuestion(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconHome(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconGrid(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconPlay(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconCheck(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconCross(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconBack(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconGift(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconVideo(Painter& p, double cx, double cy, double size, const Color& color);
    static void iconChevron(Painter& p, double cx, double cy, double size, Direction direction, const Color& color);
};
