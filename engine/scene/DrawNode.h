#pragma once

#include "engine/base/Color.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Shapes drawn in the node's own space: thick segments with round ends, dots and filled polygons.
///
/// Colours are straight (not premultiplied) `Color4F`; the node's displayed opacity multiplies them.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A segment `radius` wide on each side of the line from `from` to `to`, with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// A filled circle.
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    /// A convex polygon filled with `fillColor`, outlined `borderWidth` wide (0 for none) in `borderColor`.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    /// Removes every shape.
    void clear();

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);

    std::vector<Vertex> _vertices; // three a triangle, in the node's space, straight colours
};

} // namespace engine
