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
    _clipRect = (parentTransform * getNodeToParentTransform()).apply(Rect(Vec2::ZERO, getContentSize()));
    _clipBegin.init(getGlobalZOrder());
    _clipBegin.func = [this, renderer] { renderer->setScissor(&_clipRect); };
    renderer->addCommand(&_clipBegin);
    Widget::visit(renderer, parentTransform, parentFlags);
    _clipEnd.init(getGlobalZOrder());
    _clipEnd.func = [renderer] { renderer->setScissor(nullptr); };
    renderer->addCommand(&_clipEnd);
}

} // namespace engine
