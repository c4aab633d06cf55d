#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

/// What the map pieces' hit tests share.
namespace PieceProbe {

/// Whether `p` lies in the rectangle twice `piece`'s bounding box, centred on its position, edges included.
inline bool containsPoint(const engine::Node& piece, engine::Vec2 p)
{
    const engine::Size box = piece.getBoundingBox().size;
    const engine::Vec2 at = piece.getPosition();
    return p.x >= at.x - box.width && p.x <= at.x + box.width && p.y >= at.y - box.height &&
           p.y <= at.y + box.height;
}

/// Whether `probe`'s box, centred on `centre`, intersects `other`.
inline bool overlaps(const engine::Node& probe, engine::Vec2 centre, const engine::Rect& other)
{
    const engine::Size box = probe.getBoundingBox().size;
    return engine::Rect(centre.x - box.width / 2, centre.y - box.height / 2, box.width, box.height)
        .intersectsRect(other);
}

} // namespace PieceProbe
