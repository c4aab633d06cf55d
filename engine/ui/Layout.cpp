/*
 * Wraps the normal widget visit in a pair of clip commands when clipping is on, and otherwise
 * passes straight through to `Widget`.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"

namespace engine {

Layout* Layout::create()
{
    return createAutoreleased<Layout>();
}

bool Layout::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!_clippingEnabled || !renderer || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The content rectangle goes through this node's transform first, then the parent's.
    const Rect clipRect = (parentTransform * getNodeToParentTransform()).apply(Rect(Vec2::ZERO, getContentSize()));
    renderer->addClip(getGlobalZOrder(), &clipRect);
    Widget::visit(renderer, parentTransform, parentFlags);
    // Ends the clip; without it, what is drawn later would be clipped too.
    renderer->addClip(getGlobalZOrder(), nullptr);
}

} // namespace engine
