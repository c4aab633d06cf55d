/*
 * Turns shapes and text into cairo calls in design units. The path methods only add to the
 * context's current path; the fill and stroke methods paint that path and leave it empty, so a
 * caller builds a path first and a new one for the next paint. Text goes through a Pango layout,
 * which is measured for its width and then converted to a path, so that letters can be outlined
 * and thickened like other shapes.
 */
#include "Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Layouts made with the private font map; the caller owns the result.
PangoLayout* makeLayout(cairo_t* cr, const FontLibrary& fonts, const std::string& utf8, double size,
                        TextAlign align = TextAlign::Centre)
{
    PangoContext* context = pango_font_map_create_context(fonts.fontMap());
    // No hinting: the same outlines at every scale and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Unrounded metrics let a text's width follow its size in proportion, which the shrinking in
    // text() relies on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_update_context(cr, context);

    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, fonts.family().c_str());
    // An absolute size, so 16 means 16 design units with no conversion from points.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Indexed by TextAlign, so the order must follow that enum. No layout width is set, so the
    // alignment only shifts shorter lines against the widest one.
    const PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, alignments[static_cast<int>(align)]);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

} // namespace

// Both cr and fonts are borrowed and must outlive the painter.
Painter::Painter(cairo_t* cr, const FontLibrary& fonts, double width, double height)
    : _cr(cr), _fonts(fonts), _width(width), _height(height)
{
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

void Painter::roundRect(double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the arcs overlap: 20 by 10 with r = 8 is
    // drawn with 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the previous point to this shape.
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(_cr);
}

void Painter::circle(double cx, double cy, double r)
{
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(_cr);
}

void Painter::polygon(const std::vector<Point>& points)
{
    if (points.empty()) {
        return;
    }
    cairo_move_to(_cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(_cr, points[i].x, points[i].y);
    }
    cairo_close_path(_cr);
}

void Painter::setColor(const Color& color)
{
    cairo_set_source_rgba(_cr, color.r, color.g, color.b, color.a);
}

void Painter::fill(const Color& color)
{
    setColor(color);
    cairo_fill(_cr);
}

void Painter::fillVertical(const Color& top, const Color& bottom, double y0, double y1)
{
    // Above y0 and below y1 the end colours simply continue.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(_cr, gradient);
    cairo_fill(_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::stroke(const Color& color, double lineWidth)
{
    setColor(color);
    cairo_set_line_width(_cr, lineWidth);
    cairo_stroke(_cr);
}

void Painter::fillAndStroke(const Color& fillColor, const Color& strokeColor, double lineWidth)
{
    setColor(fillColor);
    cairo_fill_preserve(_cr);
    stroke(strokeColor, lineWidth);
}

// Gives the logical width of the widest line; outline, weight and maxWidth are not counted.
double Painter::textWidth(const std::string& utf8, const TextStyle& style)
{
    PangoLayout* layout = makeLayout(_cr, _fonts, utf8, style.size);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void Painter::text(const std::string& utf8, double x, double cy, const TextStyle& requested)
{
    TextStyle style = requested;
    if (style.maxWidth > 0) {
        const double natural = textWidth(utf8, style);
        if (natural > style.maxWidth) {
            // Only ever shrinks: 300 wide against a limit of 240 gives 0.8, so size 15 becomes 12.
            // The weight is a fraction of the size and follows by itself.
            const double shrink = style.maxWidth / natural;
            style.size *= shrink;
            style.outlineWidth *= shrink;
        }
    }
    PangoLayout* layout = makeLayout(_cr, _fonts, utf8, style.size, style.align);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double w = static_cast<double>(logical.width) / PANGO_SCALE;
    const double h = static_cast<double>(logical.height) / PANGO_SCALE;
    double left = x - w / 2;
    if (style.align == TextAlign::Left) {
        left = x;
    } else if (style.align == TextAlign::Right) {
        left = x - w;
    }

    cairo_save(_cr);
    // cairo_save does not cover the path, so one left by the caller is dropped here; otherwise it
    // would be painted along with the letters.
    cairo_new_path(_cr);
    cairo_move_to(_cr, left - static_cast<double>(logical.x) / PANGO_SCALE, cy - h / 2);
    pango_cairo_layout_path(_cr, layout);
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        setColor(style.outline);
        // A stroke is centred on the letter's edge, so half of it falls outside. Size 20, outline
        // 2.5 and weight 0.08 give 6.6: 3.3 outside, of which the weight stroke later covers 0.8,
        // leaving 2.5 visible.
        cairo_set_line_width(_cr, style.outlineWidth * 2 + style.size * style.weight);
        cairo_stroke_preserve(_cr);
    }
    setColor(style.fill);
    cairo_fill_preserve(_cr);
    if (style.weight > 0) {
        cairo_set_line_width(_cr, style.size * style.weight);
        cairo_stroke(_cr);
    }
    // With weight 0 the fill above has kept the path, so it is cleared here.
    cairo_new_path(_cr);
    cairo_restore(_cr);
    g_object_unref(layout);
}
