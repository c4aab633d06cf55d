#pragma once

#include "Color.h"
#include "FontLibrary.h"

#include <cairo.h>

#include <string>
#include <vector>

/// Where a text's x coordinate lies on the text: its left edge, its middle or its right edge.
enum class TextAlign { Left, Centre, Right };

/// How a text is set: size in design units, fill, an optional outline around the letters, and extra weight
/// (the font has a single weight, so bold is drawn as a thin stroke in the fill colour).
struct TextStyle {
    double size = 12;
    Color fill = {1, 1, 1, 1};
    Color outline = {0, 0, 0, 0};
    double outlineWidth = 0;
    double weight = 0.04;
    TextAlign align = TextAlign::Centre;
    /// When more than 0, a wider text is set smaller until it fits this width.
    double maxWidth = 0;
};

struct Point {
    double x;
    double y;
};

/// Draws one picture in design units (y down from the picture's top-left corner) onto a cairo context that
/// already maps design units to the picture's pixels.
class Painter {
public:
    Painter(cairo_t* cr, const FontLibrary& fonts, double width, double height);

    double width() const { return _width; }
    double height() const { return _height; }
    cairo_t* cairo() const { return _cr; }

    // Paths: each adds to the current path.
    void roundRect(double x, double y, double w, double h, double r);
    void circle(double cx, double cy, double r);
    void polygon(const std::vector<Point>& points);

    /// Fills the current path and clears it.
    void fill(const Color& color);
    /// Fills the current path with a top-to-bottom gradient between y0 and y1, and clears it.
    void fillVertical(const Color& top, const Color& bottom, double y0, double y1);
    /// Strokes the current path with round joins and clears it.
    void stroke(const Color& color, double lineWidth);
    /// Fills the current path, then strokes it, and clears it.
    void fillAndStroke(const Color& fillColor, const Color& strokeColor, double lineWidth);

    /// Sets a text with its vertical middle at `cy`; `x` is its left edge, middle or right edge by the style.
    /// Lines split at '\n' line up the same way.
    void text(const std::string& utf8, double x, double cy, const TextStyle& style);
    /// The width of a text in a style, without drawing it.
    double textWidth(const std::string& utf8, const TextStyle& style);

    void save() { cairo_save(_cr); }
    void restore() { cairo_restore(_cr); }
    void translate(double x, double y) { cairo_translate(_cr, x, y); }
    void rotate(double radians) { cairo_rotate(_cr, radians); }
    void scale(double sx, double sy) { cairo_scale(_cr, sx, sy); }

private:
    void setColor(const Color& color);

    cairo_t* _cr;
    const FontLibrary& _fonts;
    double _width;
    double _height;
};
