#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that holds other nodes: a page of a page view, and the base of the scroll view.
///
/// It takes no touches of its own and its anchor is its bottom-left corner. With clipping on, its children are drawn
/// only inside its rectangle, and touches outside the rectangle never reach the widgets inside it.
class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    bool clipsChildren() const override { return _clippingEnabled; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

private:
    bool _clippingEnabled = false;
};

} // namespace engine
