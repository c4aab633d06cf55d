#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Layer.h"

namespace engine {

/// A layer filled with one colour; its position is its bottom-left corner.
class LayerColor : public Layer {
public:
    /// A transparent black layer of the window's size.
    static LayerColor* create();
    /// A layer of the window's size in `color` (its alpha is the layer's opacity).
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;
};

} // namespace engine
