/*
 * Breaks dots, thick segments and polygons into triangles and hands them to the renderer each
 * frame. The shapes build on each other: a polygon's border is made of segments, and a segment
 * ends in dots. draw() works on a copy of the stored vertices, which it transforms, fades and
 * premultiplies, so the shapes stay as they were added until clear().
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Create.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <numeric>

namespace engine {

namespace {

// Segments of a full circle; enough for round ends and dots to look round at the sizes the game draws.
constexpr int kCircleSegments = 24;
constexpr float kTwoPi = 6.28318530718f;

Color4B toBytes(const Color4F& c)
{
    auto byte = [](float v) {
        // Clamping comes before scaling, since 1.2 * 255 = 306 would not fit a byte. In range, 0.5
        // gives 127.5, rounded to 128.
        return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
    };
    return Color4B(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

} // namespace

DrawNode* DrawNode::create()
{
    return createAutoreleased<DrawNode>();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    Color4B bytes = toBytes(color);
    for (const Vec2* p : {&a, &b, &c}) {
        Vertex vertex;
        vertex.x = p->x;
        vertex.y = p->y;
        vertex.color = bytes;
        _vertices.push_back(vertex);
    }
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    // Each step is 15 degrees, so a dot is a fan of 24 triangles around its centre, or 72
    // vertices.
    const float step = kTwoPi / kCircleSegments;
    for (int i = 0; i < kCircleSegments; ++i) {
        Vec2 a = position + Vec2(std::cos(step * i), std::sin(step * i)) * radius;
        Vec2 b = position + Vec2(std::cos(step * (i + 1)), std::sin(step * (i + 1))) * radius;
        addTriangle(position, a, b, color);
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    Vec2 along = to - from;
    float length = along.length();
    // Equal ends have no direction, and the division by length would fail, so such a segment is
    // left as its dots alone.
    if (length > 0) {
        // A quarter turn of the direction, scaled to the radius: along (3, 4) has length 5, so
        // radius 10 gives side (-8, 6).
        Vec2 side = Vec2(-along.y, along.x) * (radius / length);
        addTriangle(from + side, from - side, to + side, color);
        addTriangle(to + side, from - side, to - side, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (!vertices || count < 3) return;
    // A fan from the first corner, which fills correctly only a convex outline. Five corners give
    // three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < count; ++i) addTriangle(vertices[0], vertices[i], vertices[i + 1], fillColor);
    if (borderWidth > 0) {
        for (int i = 0; i < count; ++i) {
            // The modulo joins the last corner to the first. Half the width is the radius, so the
            // border lies half inside and half outside the edge.
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, borderColor);
        }
    }
}

void DrawNode::clear()
{
    _vertices.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || _vertices.empty()) return;
    GLProgram* program = getProgramToDrawWith(renderer, GLProgram::SHADER_POSITION_COLOR);
    std::uint8_t opacity = getDisplayedOpacity();
    std::vector<Vertex> vertices(_vertices);
    for (Vertex& vertex : vertices) {
        Vec2 p = transform.apply(Vec2(vertex.x, vertex.y));
        vertex.x = p.x;
        vertex.y = p.y;
        std::uint8_t alpha = static_cast<std::uint8_t>(vertex.color.a * opacity / 255);
        vertex.color = premultipliedColor(Color3B(vertex.color.r, vertex.color.g, vertex.color.b), alpha);
    }
    std::vector<std::uint16_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    renderer->addTriangles(getGlobalZOrder(), program, nullptr, vertices.data(), vertices.size(), indices.data(),
                           indices.size());
}

} // namespace engine
