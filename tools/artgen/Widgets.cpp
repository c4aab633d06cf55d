/*
 * Draws the toy-like parts that the pictures share: button bodies, panels, headers, board pieces
 * and icons, all as vector shapes on a Painter. Shapes gather in the current path until a fill or
 * stroke paints and clears it, so whatever is added between two paints comes out as one layer.
 * Layers go down back to front, typically shadow, dark side, face and highlight. The icons, except
 * the chevron, share one signature of centre, size and colour, so the button functions can take
 * them as arguments. Nothing is remembered between calls, and shapes that turn the painter restore
 * it afterwards.
 */
#include "Widgets.h"

#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace {

const Color glass = Color::bytes(190, 228, 250);
const Color glassEdge = Color::bytes(70, 96, 120);
const Color tyre = Color::bytes(48, 52, 60);

// How much of a button's dark side shows below its face: 9% of the height, held between 1.5 and 5.
// A body 38 high gets 3.42, one 54 high gets 4.86, and anything above about 55 gets 5.
double edgeDepth(double h)
{
    return std::clamp(h * 0.09, 1.5, 5.0);
}

} // namespace

// Four layers, each painted over the one before: a shadow reaching the full height, a dark side
// ending 1 higher, a face shorter by the edge depth, and a faint gloss on the upper part. The dark
// side shows only as the strip that the face leaves free at the bottom.
void Widgets::buttonBody(Painter& p, double x, double y, double w, double h, double radius, const Color& color)
{
    const double depth = edgeDepth(h);
    p.roundRect(x, y + 1, w, h - 1, radius);
    p.fill(Palette::shadow());
    p.roundRect(x, y, w, h - 1, radius);
    p.fill(color.darker(0.28));
    p.roundRect(x, y, w, h - 1 - depth, radius);
    p.fillVertical(color.lighter(0.18), color, y, y + h - depth);
    p.roundRect(x + radius * 0.5, y + 1.5, w - radius, (h - depth) * 0.38, radius * 0.7);
    p.fill(Color::bytes(255, 255, 255, 56));
}

// The button fills the whole picture apart from a margin of 1, so its size comes from the frame.
// The icon is called without a test and must be given, unlike in wordButton.
void Widgets::iconButton(Painter& p, const Color& color, const std::string& word, Icon icon, const Color& ink,
                         double roundness)
{
    const double w = p.width();
    const double h = p.height();
    buttonBody(p, 1, 1, w - 2, h - 2, std::min(w, h) * roundness, color);
    // The edge depth must be worked out from the same h - 2 that the body was drawn with, or icon
    // and word drift off the middle of the face. A 56 high button gives 54 - 4.86 = 49.14.
    const double face = h - 2 - edgeDepth(h - 2);
    if (word.empty()) {
        // Without a word the icon moves to the middle and grows from 50% to 60% of the face.
        icon(p, w / 2, 1 + face / 2, face * 0.6, ink);
        return;
    }
    icon(p, w / 2, 1 + face * 0.40, face * 0.5, ink);
    TextStyle style;
    style.size = face * 0.21;
    style.fill = ink;
    // White words get an outline so they read on any body colour; coloured words sit on a light body.
    if (ink.r > 0.9 && ink.g > 0.9 && ink.b > 0.9) {
        style.outline = color.darker(0.35);
        style.outlineWidth = style.size * 0.12;
    }
    style.maxWidth = w * 0.84;
    p.text(word, w / 2, 1 + face * 0.81, style);
}

// Icon and word are centred together as one group. The icon is optional: without one both its size
// and its space are 0, and the word alone is centred.
void Widgets::wordButton(Painter& p, const Color& color, const std::string& word, double textSize, Icon icon)
{
    const double w = p.width();
    const double h = p.height();
    buttonBody(p, 1, 1, w - 2, h - 2, std::min(w, h) * 0.32, color);
    const double face = h - 2 - edgeDepth(h - 2);
    TextStyle style;
    style.size = textSize;
    style.fill = Palette::white();
    style.outline = color.darker(0.35);
    style.outlineWidth = textSize * 0.1;
    style.weight = 0.06;
    const double iconSize = icon ? face * 0.5 : 0;
    const double iconSpace = icon ? iconSize * 1.35 : 0;
    // The icon's space comes off the word's limit, so the pair stays within 84% of the width. At
    // 200 x 52 the face is 45.5, the icon 22.75 and its space 30.7, which leaves 137.3 for the
    // word.
    style.maxWidth = w * 0.84 - iconSpace;
    // The measured width can exceed the limit, and centring on it would then push the group too
    // far left.
    const double textW = std::min(p.textWidth(word, style), style.maxWidth);
    const double left = w / 2 - (iconSpace + textW) / 2;
    if (icon) {
        icon(p, left + iconSize / 2, 1 + face / 2, iconSize, Palette::white());
    }
    p.text(word, left + iconSpace + textW / 2, 1 + face / 2, style);
}

// The box given includes the shadow: the panel itself ends 3 above the bottom, and the shadow
// shows in that strip.
void Widgets::panel(Painter& p, double x, double y, double w, double h, double radius, const Color& fill,
                    const Color& border, double borderWidth)
{
    p.roundRect(x, y + 3, w, h - 3, radius);
    p.fill(Color::bytes(0, 0, 0, 50));
    // A stroke lies half on either side of its path, so moving in by half the border keeps all of
    // it inside the box. A border of 2 on a width of 280 runs the path from 1 to 279.
    p.roundRect(x + borderWidth / 2, y + borderWidth / 2, w - borderWidth, h - 3 - borderWidth, radius);
    p.fillAndStroke(fill, border, borderWidth);
}

void Widgets::header(Painter& p, const Color& color)
{
    const double w = p.width();
    const double h = p.height();
    cairo_t* cr = p.cairo();
    // Square at the top, where it meets the picture's edge, and rounded at the two lower corners.
    // cairo_arc joins itself to the current point with a line, which draws the right side down to
    // the first corner.
    auto band = [&](double bottom, double radius) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, w, bottom - radius);
        cairo_arc(cr, w - radius, bottom - radius, radius, 0, M_PI / 2);
        cairo_line_to(cr, radius, bottom);
        cairo_arc(cr, radius, bottom - radius, radius, M_PI / 2, M_PI);
        cairo_close_path(cr);
    };
    // Three bands of falling height leave strips at the bottom: 3 of shadow, then 4 of dark edge.
    // For a 90 high header they end at 90, 87 and 83.
    band(h, 18);
    p.fill(Color::bytes(0, 0, 0, 50));
    band(h - 3, 18);
    p.fill(color.darker(0.25));
    band(h - 7, 16);
    p.fillVertical(color.lighter(0.15), color, 0, h - 7);
    // A row of soft dots along the band gives it the toy-like finish of the buttons.
    for (double x = 12; x < w; x += 24) {
        p.circle(x, 8, 2.2);
    }
    p.fill(Color::bytes(255, 255, 255, 50));
}

// x, y, w and h are the box as seen in the picture, whichever way the car lies. A vertical car
// faces down and a horizontal one faces right. All details are placed by `across` and `along`,
// where `along` runs from the rear at 0 to the front.
void Widgets::car(Painter& p, double x, double y, double w, double h, const Color& color, bool vertical)
{
    p.save();
    p.translate(x, y);
    double across = w;
    double along = h;
    if (!vertical) {
        // Drawn as a vertical car and turned a quarter, so the front ends up on the right.
        p.translate(0, h);
        // After this turn a point (a, l) lands at (l, h - a) in the box. For a car of 58 x 28 the
        // front, at l = 58, is therefore the right edge.
        p.rotate(-M_PI / 2);
        across = h;
        along = w;
    }
    const double m = 2.2;
    const double r = across * 0.3;
    // Tyres peek out at the sides.
    for (double ty : {along * 0.2, along * 0.8 - across * 0.26}) {
        // Each tyre is 4 wide, but the body painted next starts at 2.2 and hides all but the outer
        // 1.2.
        p.roundRect(m - 1.2, ty, 4, across * 0.26, 1.5);
        p.roundRect(across - m - 2.8, ty, 4, across * 0.26, 1.5);
    }
    p.fill(tyre);
    p.roundRect(m, m, across - 2 * m, along - 2 * m, r);
    p.fill(color.darker(0.3));
    // The same outline but 2 shorter, so a dark rim stays visible at the front end.
    p.roundRect(m, m, across - 2 * m, along - 2 * m - 2, r);
    p.fillVertical(color.lighter(0.12), color, m, along - m);
    // Rear window, roof, windscreen (the front is the far end).
    const double roofTop = along * 0.34;
    // The glass is placed from these two marks. At a length of 58 the roof spans 19.7 to 36.0, the
    // rear window lies in the 5.8 behind it and the windscreen in the 7.5 ahead.
    const double roofBottom = along * 0.62;
    p.polygon({{across * 0.24, roofTop - along * 0.1},
               {across * 0.76, roofTop - along * 0.1},
               {across * 0.8, roofTop},
               {across * 0.2, roofTop}});
    p.fillAndStroke(glass, glassEdge, 0.8);
    p.polygon({{across * 0.18, roofBottom},
               {across * 0.82, roofBottom},
               {across * 0.74, roofBottom + along * 0.13},
               {across * 0.26, roofBottom + along * 0.13}});
    p.fillAndStroke(glass, glassEdge, 0.8);
    p.roundRect(across * 0.2, roofTop + 1, across * 0.6, roofBottom - roofTop - 2, across * 0.12);
    p.fill(color.lighter(0.22));
    // Side windows along the roof.
    p.roundRect(across * 0.12, roofTop + 1, across * 0.06, roofBottom - roofTop - 2, 1);
    p.roundRect(across * 0.82, roofTop + 1, across * 0.06, roofBottom - roofTop - 2, 1);
    p.fill(glass.darker(0.1));
    // Headlights at the front, tail lights at the back.
    p.circle(across * 0.26, along - m - 4.5, across * 0.08);
    // Lights keep a fixed distance from the ends instead of scaling with the length, so short and
    // long vehicles match.
    p.circle(across * 0.74, along - m - 4.5, across * 0.08);
    p.fill(Color::bytes(255, 236, 150));
    p.roundRect(across * 0.16, m + 1.5, across * 0.16, 2.6, 1);
    p.roundRect(across * 0.68, m + 1.5, across * 0.16, 2.6, 1);
    p.fill(Color::bytes(200, 40, 40));
    p.restore();
}

// The direction also picks the model: vertical gives a truck, horizontal a bus. Several details
// have fixed sizes that suit a length of about three cells, such as 88 for cells of 28.
void Widgets::longVehicle(Painter& p, double x, double y, double w, double h, const Color& color, bool vertical)
{
    p.save();
    p.translate(x, y);
    double across = w;
    double along = h;
    if (!vertical) {
        p.translate(0, h);
        // The same quarter turn as in car, putting the front on the right.
        p.rotate(-M_PI / 2);
        across = h;
        along = w;
    }
    const double m = 2.2;
    for (double ty : {along * 0.12, along * 0.45, along * 0.82 - across * 0.22}) {
        p.roundRect(m - 1.2, ty, 4, across * 0.22, 1.5);
        p.roundRect(across - m - 2.8, ty, 4, across * 0.22, 1.5);
    }
    p.fill(tyre);
    if (vertical) {
        // A truck: a cargo box behind a cab, the cab at the front (bottom).
        const double cabTop = along * 0.66;
        p.roundRect(m, m, across - 2 * m, cabTop - m - 1, across * 0.14);
        p.fill(color.darker(0.3));
        p.roundRect(m, m, across - 2 * m, cabTop - m - 3, across * 0.14);
        p.fillVertical(color.lighter(0.45), color.lighter(0.3), m, cabTop);
        // The number of ribs follows the length. At 88 the cab starts at 58.1, so ribs stand at
        // 10.2, 19.2, 28.2, 37.2 and 46.2, and the next, at 55.2, is past the limit of 52.1.
        for (double sy = m + 8; sy < cabTop - 6; sy += 9) {
            p.roundRect(across * 0.18, sy, across * 0.64, 2.2, 1);
        }
        p.fill(color.lighter(0.12));
        p.roundRect(m, cabTop, across - 2 * m, along - cabTop - m, across * 0.3);
        p.fill(color.darker(0.3));
        p.roundRect(m, cabTop, across - 2 * m, along - cabTop - m - 2, across * 0.3);
        p.fillVertical(color.lighter(0.12), color, cabTop, along);
        // The windscreen sits 8 to 19 beyond the start of the cab, so the cab must be longer than
        // that. At 88 it has 29.9, but at 58 it would have only 19.7, and the glass would pass the
        // front of the body.
        p.polygon({{across * 0.18, cabTop + 8},
                   {across * 0.82, cabTop + 8},
                   {across * 0.74, cabTop + 19},
                   {across * 0.26, cabTop + 19}});
        p.fillAndStroke(glass, glassEdge, 0.8);
    } else {
        // A bus: one long body with a row of windows on the roof's edge.
        p.roundRect(m, m, across - 2 * m, along - 2 * m, across * 0.24);
        p.fill(color.darker(0.3));
        p.roundRect(m, m, across - 2 * m, along - 2 * m - 2, across * 0.24);
        p.fillVertical(color.lighter(0.12), color, m, along);
        // The roof panel runs on beneath the windscreen: at a length of 88 it ends at 71.8 while
        // the glass starts at 66. The windscreen must therefore be painted after it.
        p.roundRect(across * 0.22, m + 6, across * 0.56, along - 2 * m - 20, across * 0.12);
        p.fill(color.lighter(0.3));
        // Both rows of windows grow with the length, one pair every 12: five pairs at 88, from
        // 11.2 to 59.2.
        for (double sy = m + 9; sy < along - 26; sy += 12) {
            p.roundRect(across * 0.1, sy, across * 0.07, 8, 1);
            p.roundRect(across * 0.83, sy, across * 0.07, 8, 1);
        }
        p.fill(glass.darker(0.1));
        p.polygon({{across * 0.16, along - 22},
                   {across * 0.84, along - 22},
                   {across * 0.78, along - 11},
                   {across * 0.22, along - 11}});
        p.fillAndStroke(glass, glassEdge, 0.8);
    }
    p.circle(across * 0.26, along - m - 4.5, across * 0.08);
    p.circle(across * 0.74, along - m - 4.5, across * 0.08);
    p.fill(Color::bytes(255, 236, 150));
    p.restore();
}

// Three stacked blocks, each lighter than the last: a dark base, a body 2.5 shorter so that the
// base shows below it, and a raised top.
void Widgets::stone(Painter& p, double x, double y, double side)
{
    const Color base = Palette::stone();
    p.roundRect(x + 1, y + 1, side - 2, side - 2, side * 0.16);
    p.fill(base.darker(0.35));
    p.roundRect(x + 1, y + 1, side - 2, side - 4.5, side * 0.16);
    p.fillVertical(base.lighter(0.25), base, y, y + side);
    p.roundRect(x + side * 0.18, y + side * 0.16, side * 0.64, side * 0.56, side * 0.12);
    p.fillVertical(base.lighter(0.35), base.lighter(0.12), y, y + side * 0.7);
    // Cracks and grit, at fixed places so every build draws the same stone.
    cairo_t* cr = p.cairo();
    // No new path is started here, so this relies on the fill above having left the path empty.
    // The first crack forks at (0.4, 0.36), which is why the pen returns there.
    cairo_move_to(cr, x + side * 0.3, y + side * 0.18);
    cairo_line_to(cr, x + side * 0.4, y + side * 0.36);
    cairo_line_to(cr, x + side * 0.34, y + side * 0.5);
    cairo_move_to(cr, x + side * 0.4, y + side * 0.36);
    cairo_line_to(cr, x + side * 0.55, y + side * 0.42);
    cairo_move_to(cr, x + side * 0.72, y + side * 0.6);
    cairo_line_to(cr, x + side * 0.64, y + side * 0.7);
    p.stroke(base.darker(0.4), 1.0);
    // These points are fractions of the side, not positions: on a side of 28 the first lands 6.2
    // right and 21.8 down.
    for (const Point& dot : std::vector<Point>{{0.22, 0.78}, {0.7, 0.26}, {0.8, 0.82}, {0.5, 0.84}, {0.6, 0.55}}) {
        p.circle(x + side * dot.x, y + side * dot.y, 0.9);
    }
    p.fill(base.darker(0.3));
}

void Widgets::cells(Painter& p, double x, double y, int columns, int rows, double cell, double gap)
{
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            p.roundRect(x + c * (cell + gap) + 0.5, y + r * (cell + gap) + 0.5, cell - 1, cell - 1, cell * 0.14);
        }
    }
    p.fill(Palette::boardCell());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Shades the lower 45% of each cell, ending exactly at its bottom edge: for a cell of
            // 28 the cell spans 0.5 to 27.5 and the shade 15.4 to 27.5. The position formula must
            // match the loop above.
            p.roundRect(x + c * (cell + gap) + 0.5, y + r * (cell + gap) + cell * 0.55, cell - 1, cell * 0.45 - 0.5,
                        cell * 0.14);
        }
    }
    p.fill(Palette::boardCell().darker(0.04));
}

// The dark disc sits 8% lower and shows as a crescent under the face. It reaches 1.08 radii below
// the centre, so leave room for that at the bottom.
void Widgets::coin(Painter& p, double cx, double cy, double radius)
{
    const Color gold = Palette::gold();
    p.circle(cx, cy + radius * 0.08, radius);
    p.fill(gold.darker(0.35));
    p.circle(cx, cy, radius * 0.96);
    p.fillVertical(gold.lighter(0.3), gold, cy - radius, cy + radius);
    p.circle(cx, cy, radius * 0.7);
    p.stroke(gold.darker(0.18), radius * 0.1);
    // A raised bar in the middle, the usual mark of a game coin.
    p.roundRect(cx - radius * 0.14, cy - radius * 0.42, radius * 0.28, radius * 0.84, radius * 0.12);
    p.fill(gold.lighter(0.45));
    p.circle(cx - radius * 0.45, cy - radius * 0.45, radius * 0.16);
    p.fill(Color::bytes(255, 255, 255, 150));
}

void Widgets::padlock(Painter& p, double cx, double cy, double size, const Color& color)
{
    const double bodyW = size * 0.72;
    const double bodyH = size * 0.52;
    const double top = cy - size * 0.04;
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    // From pi to 2 pi the arc runs over the top, because y grows downwards. The two legs end 2
    // below the top of the body, which is painted later and hides their ends.
    cairo_arc(cr, cx, top, size * 0.22, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + size * 0.22, top + 2);
    cairo_move_to(cr, cx - size * 0.22, top + 2);
    cairo_line_to(cr, cx - size * 0.22, top);
    // A dark rim under the shackle and round the body keeps the lock readable on light and dark buttons.
    cairo_path_t* shackle = cairo_copy_path(cr);
    // Stroking clears the path, so a copy taken beforehand is put back for the second, thinner
    // stroke. The widths 0.17 and 0.1 leave a rim of 0.035 of the size on each side. The copy
    // belongs to this function and must be destroyed.
    p.stroke(color.darker(0.55), size * 0.17);
    cairo_append_path(cr, shackle);
    cairo_path_destroy(shackle);
    p.stroke(color.darker(0.1), size * 0.1);
    p.roundRect(cx - bodyW / 2, top, bodyW, bodyH, size * 0.1);
    // Stroked before the fill, which covers the inner half of the line and leaves 0.03 of the size
    // as a rim.
    p.stroke(color.darker(0.55), size * 0.06);
    p.roundRect(cx - bodyW / 2, top, bodyW, bodyH, size * 0.1);
    p.fillVertical(color.lighter(0.2), color, top, top + bodyH);
    p.circle(cx, top + bodyH * 0.4, size * 0.07);
    p.polygon({{cx - size * 0.035, top + bodyH * 0.45},
               {cx + size * 0.035, top + bodyH * 0.45},
               {cx + size * 0.05, top + bodyH * 0.75},
               {cx - size * 0.05, top + bodyH * 0.75}});
    p.fill(color.darker(0.5));
}

// Ten corners 36 degrees apart, starting straight up, lie in turn on the full radius and on 45% of
// it. The outline is centred on the edge, so it reaches beyond `radius`.
void Widgets::star(Painter& p, double cx, double cy, double radius, const Color& fill, const Color& outline)
{
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? radius : radius * 0.45;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    p.polygon(points);
    p.fillAndStroke(fill, outline, radius * 0.14);
}

// Length is measured along the direction and thickness across it, so a downward arrow takes its
// length from the picture's height. The shaft is half as thick as the head.
void Widgets::arrow(Painter& p, double cx, double cy, double length, double thickness, Direction direction,
                    const Color& fill, const Color& outline)
{
    p.save();
    p.translate(cx, cy);
    // The shape is drawn pointing right, and y grows downwards, so the entries turn it left,
    // right, up and down. They are looked up by the number of the direction, so their order must
    // follow that enum.
    const double turns[] = {M_PI, 0, -M_PI / 2, M_PI / 2};
    p.rotate(turns[static_cast<int>(direction)]);
    // The head takes at most half the length, so short arrows keep a shaft. For length 34 and
    // thickness 26 it is min(17, 41.6) = 17.
    const double head = std::min(length * 0.5, thickness * 1.6);
    const double half = length / 2;
    p.polygon({{-half, -thickness / 4},
               {half - head, -thickness / 4},
               {half - head, -thickness / 2},
               {half, 0},
               {half - head, thickness / 2},
               {half - head, thickness / 4},
               {-half, thickness / 4}});
    p.fillAndStroke(fill, outline, thickness * 0.12);
    p.restore();
}

// The ring covers 324 degrees and leaves a gap of 36 near the top. The arrowhead is placed from
// the arc's starting angle, so changing that angle means changing it in all three places.
void Widgets::iconRetry(Painter& p, double cx, double cy, double size, const Color& color)
{
    const double r = size * 0.36;
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.45);
    p.stroke(color, size * 0.14);
    const double ax = cx + r * std::cos(-M_PI * 0.35);
    const double ay = cy + r * std::sin(-M_PI * 0.35);
    p.polygon({{ax - size * 0.2, ay - size * 0.06},
               {ax + size * 0.12, ay - size * 0.16},
               {ax + size * 0.06, ay + size * 0.16}});
    p.fill(color);
}

void Widgets::iconUndo(Painter& p, double cx, double cy, double size, const Color& color)
{
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.2, cy - size * 0.14);
    cairo_line_to(cr, cx + size * 0.08, cy - size * 0.14);
    // Centre and radius are chosen so the half circle meets both lines: 0.08 - 0.22 = -0.14 is the
    // height of the upper one and 0.08 + 0.22 = 0.3 that of the lower.
    cairo_arc(cr, cx + size * 0.08, cy + size * 0.08, size * 0.22, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, cx - size * 0.1, cy + size * 0.3);
    p.stroke(color, size * 0.14);
    p.polygon({{cx - size * 0.42, cy - size * 0.14},
               {cx - size * 0.16, cy - size * 0.36},
               {cx - size * 0.16, cy + size * 0.08}});
    p.fill(color);
}

void Widgets::iconPause(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.roundRect(cx - size * 0.3, cy - size * 0.34, size * 0.2, size * 0.68, size * 0.05);
    p.roundRect(cx + size * 0.1, cy - size * 0.34, size * 0.2, size * 0.68, size * 0.05);
    p.fill(color);
}

void Widgets::iconBulb(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.circle(cx, cy - size * 0.1, size * 0.28);
    p.polygon({{cx - size * 0.16, cy + size * 0.08},
               {cx + size * 0.16, cy + size * 0.08},
               {cx + size * 0.12, cy + size * 0.26},
               {cx - size * 0.12, cy + size * 0.26}});
    p.fill(color);
    // Gaps of 0.03 of the size separate the two base rings from the bulb and from each other; they
    // blur together in very small icons.
    p.roundRect(cx - size * 0.13, cy + size * 0.29, size * 0.26, size * 0.07, size * 0.03);
    p.roundRect(cx - size * 0.1, cy + size * 0.39, size * 0.2, size * 0.07, size * 0.03);
    p.fill(color);
}

// A single open line forms the handle, the front slope and the rail under the basket. The filled
// basket and wheels are laid over and below it.
void Widgets::iconCart(Painter& p, double cx, double cy, double size, const Color& color)
{
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.44, cy - size * 0.3);
    cairo_line_to(cr, cx - size * 0.3, cy - size * 0.3);
    cairo_line_to(cr, cx - size * 0.16, cy + size * 0.14);
    cairo_line_to(cr, cx + size * 0.3, cy + size * 0.14);
    p.stroke(color, size * 0.09);
    p.polygon({{cx - size * 0.27, cy - size * 0.2},
               {cx + size * 0.42, cy - size * 0.2},
               {cx + size * 0.32, cy + size * 0.08},
               {cx - size * 0.18, cy + size * 0.08}});
    p.fill(color);
    p.circle(cx - size * 0.12, cy + size * 0.3, size * 0.08);
    p.circle(cx + size * 0.24, cy + size * 0.3, size * 0.08);
    p.fill(color);
}

void Widgets::iconSpeaker(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.polygon({{cx - size * 0.42, cy - size * 0.13},
               {cx - size * 0.24, cy - size * 0.13},
               {cx - size * 0.02, cy - size * 0.36},
               {cx - size * 0.02, cy + size * 0.36},
               {cx - size * 0.24, cy + size * 0.13},
               {cx - size * 0.42, cy + size * 0.13}});
    p.fill(color);
    cairo_t* cr = p.cairo();
    for (double r : {size * 0.2, size * 0.36}) {
        cairo_new_path(cr);
        // Each wave needs its own path, since cairo would link a second arc to the first with a
        // line. The outer wave ends at 0.02 + 0.36 + half its line width = 0.42, matching the 0.42
        // on the left.
        cairo_arc(cr, cx + size * 0.02, cy, r, -M_PI / 3.5, M_PI / 3.5);
        p.stroke(color, size * 0.08);
    }
}

// The body has the same corners as in iconSpeaker, so on and off look like one speaker. Change
// both together.
void Widgets::iconSpeakerOff(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.polygon({{cx - size * 0.42, cy - size * 0.13},
               {cx - size * 0.24, cy - size * 0.13},
               {cx - size * 0.02, cy - size * 0.36},
               {cx - size * 0.02, cy + size * 0.36},
               {cx - size * 0.24, cy + size * 0.13},
               {cx - size * 0.42, cy + size * 0.13}});
    p.fill(color);
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, cx + size * 0.1, cy - size * 0.16);
    cairo_line_to(cr, cx + size * 0.42, cy + size * 0.16);
    cairo_move_to(cr, cx + size * 0.42, cy - size * 0.16);
    cairo_line_to(cr, cx + size * 0.1, cy + size * 0.16);
    p.stroke(color, size * 0.09);
}

void Widgets::iconShare(Painter& p, double cx, double cy, double size, const Color& color)
{
    const Point a = {cx + size * 0.26, cy - size * 0.28};
    const Point b = {cx - size * 0.26, cy};
    const Point c = {cx + size * 0.26, cy + size * 0.28};
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    p.stroke(color, size * 0.08);
    // The dots go on after the lines and cover their ends and the bend.
    for (const Point& node : {a, b, c}) {
        p.circle(node.x, node.y, size * 0.13);
    }
    p.fill(color);
}

// The arc runs from just below the left side over the top to the lower right, and the closing line
// brings the hook back to the middle above the dot.
void Widgets::iconQuestion(Painter& p, double cx, double cy, double size, const Color& color)
{
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - size * 0.14, size * 0.2, M_PI * 1.05, M_PI * 2.35);
    cairo_line_to(cr, cx, cy + size * 0.12);
    p.stroke(color, size * 0.12);
    p.circle(cx, cy + size * 0.34, size * 0.08);
    p.fill(color);
}

// One outline, with the doorway as a notch in its lower edge, so the button colour shows through
// the door.
void Widgets::iconHome(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.polygon({{cx, cy - size * 0.4},
               {cx + size * 0.42, cy - size * 0.02},
               {cx + size * 0.3, cy - size * 0.02},
               {cx + size * 0.3, cy + size * 0.36},
               {cx + size * 0.08, cy + size * 0.36},
               {cx + size * 0.08, cy + size * 0.12},
               {cx - size * 0.08, cy + size * 0.12},
               {cx - size * 0.08, cy + size * 0.36},
               {cx - size * 0.3, cy + size * 0.36},
               {cx - size * 0.3, cy - size * 0.02},
               {cx - size * 0.42, cy - size * 0.02}});
    p.fill(color);
}

// Counting from -1 to 1 puts the middle cell on the centre. The whole grid is 2 * 0.29 + 0.22 =
// 0.8 of the size wide.
void Widgets::iconGrid(Painter& p, double cx, double cy, double size, const Color& color)
{
    const double cell = size * 0.22;
    const double step = size * 0.29;
    for (int r = -1; r <= 1; ++r) {
        for (int c = -1; c <= 1; ++c) {
            p.roundRect(cx + c * step - cell / 2, cy + r * step - cell / 2, cell, cell, cell * 0.25);
        }
    }
    p.fill(color);
}

// Reaches 0.36 to the right but only 0.26 to the left: a triangle's weight lies near its flat
// side, so an evenly centred one would look shifted left.
void Widgets::iconPlay(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.polygon({{cx - size * 0.26, cy - size * 0.36}, {cx + size * 0.36, cy}, {cx - size * 0.26, cy + size * 0.36}});
    p.fill(color);
}

void Widgets::iconCheck(Painter& p, double cx, double cy, double size, const Color& color)
{
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.34, cy);
    cairo_line_to(cr, cx - size * 0.1, cy + size * 0.26);
    cairo_line_to(cr, cx + size * 0.36, cy - size * 0.26);
    p.stroke(color, size * 0.16);
}

// Both bars go into one stroke, so a see-through colour is no denser where they cross.
void Widgets::iconCross(Painter& p, double cx, double cy, double size, const Color& color)
{
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - size * 0.28, cy - size * 0.28);
    cairo_line_to(cr, cx + size * 0.28, cy + size * 0.28);
    cairo_move_to(cr, cx + size * 0.28, cy - size * 0.28);
    cairo_line_to(cr, cx - size * 0.28, cy + size * 0.28);
    p.stroke(color, size * 0.16);
}

void Widgets::iconBack(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.polygon({{cx - size * 0.42, cy},
               {cx - size * 0.02, cy - size * 0.34},
               {cx - size * 0.02, cy - size * 0.13},
               {cx + size * 0.4, cy - size * 0.13},
               {cx + size * 0.4, cy + size * 0.13},
               {cx - size * 0.02, cy + size * 0.13},
               {cx - size * 0.02, cy + size * 0.34}});
    p.fill(color);
}

void Widgets::iconGift(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.roundRect(cx - size * 0.34, cy - size * 0.08, size * 0.68, size * 0.44, size * 0.04);
    p.roundRect(cx - size * 0.4, cy - size * 0.24, size * 0.8, size * 0.16, size * 0.04);
    p.fill(color);
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, cx - size * 0.12, cy - size * 0.3, size * 0.1, 0, 2 * M_PI);
    // Without a new sub-path cairo would draw a line from the first loop of the bow to the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + size * 0.12, cy - size * 0.3, size * 0.1, 0, 2 * M_PI);
    p.stroke(color, size * 0.07);
}

// The body ends at 0.18 and the lens starts at 0.2, and this thin gap keeps the two shapes apart.
void Widgets::iconVideo(Painter& p, double cx, double cy, double size, const Color& color)
{
    p.roundRect(cx - size * 0.42, cy - size * 0.28, size * 0.6, size * 0.56, size * 0.1);
    p.polygon({{cx + size * 0.2, cy - size * 0.08},
               {cx + size * 0.44, cy - size * 0.24},
               {cx + size * 0.44, cy + size * 0.24},
               {cx + size * 0.2, cy + size * 0.08}});
    p.fill(color);
}

// An open stroked angle drawn pointing right, then turned. The extra direction argument means it
// cannot be passed to the button functions as an icon.
void Widgets::iconChevron(Painter& p, double cx, double cy, double size, Direction direction, const Color& color)
{
    p.save();
    p.translate(cx, cy);
    // The same table as in arrow, with the same dependence on the order of the directions.
    const double turns[] = {M_PI, 0, -M_PI / 2, M_PI / 2};
    p.rotate(turns[static_cast<int>(direction)]);
    cairo_t* cr = p.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 0.14, -size * 0.3);
    cairo_line_to(cr, size * 0.18, 0);
    cairo_line_to(cr, -size * 0.14, size * 0.3);
    p.stroke(color, size * 0.16);
    p.restore();
}
