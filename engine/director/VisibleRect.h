#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

/// The edges, centre and corners of the director's visible area, in design units. Each call reads the director
/// afresh, so the answers follow a changed design resolution.
class VisibleRect {
public:
    static Rect getVisibleRect();
    /// Middle of the left edge.
    static Vec2 left();
    static Vec2 right();
    /// Middle of the top edge.
    static Vec2 top();
    static Vec2 bottom();
    static Vec2 center();
    static Vec2 leftTop();
    static Vec2 rightTop();
    static Vec2 leftBottom();
    static Vec2 rightBottom();
};

} // namespace engine
