/*
 * Draws a layer as one solid quad, reading colour, opacity and size from the node on each draw, so
 * later changes to them show without further set-up. The init functions all end in the one that
 * takes a width and height.
 */
#include "engine/ui/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/render/Vertex.h"
#include "engine/scene/NodeServices.h"

namespace engine {

LayerColor* LayerColor::create()
{
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size window = NodeServices::get().getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Sets the window's size, so it must run before the requested size is set.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer) return;
    const Size& size = getContentSize();
    // The corners run bottom-left, bottom-right, top-left, top-right; the coordinates not assigned
    // below are the zero edges.
    Vertex quad[4];
    quad[1].x = quad[3].x = size.width;  // the right corners
    quad[2].y = quad[3].y = size.height; // the top corners
    drawQuad(renderer, transform, nullptr, quad, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace engine
