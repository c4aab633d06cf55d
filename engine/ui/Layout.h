#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that holds other nodes: a page of a page view, and the base of the scroll view.
///
/// It takes no touches of its own and its anchor is its bottom-left corner. With clipping on, touches outside its
/// rectangle never reach the widgets inside it. Drawing is not clipped yet, as the renderer has no scissor: once it
/// has one, `Layout` overrides `visit` to draw its children inside a scissor over `getWindowRect()`.
class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    bool clipsChildren() const override { return _clippingEnabled; }

private:
    bool _clippingEnabled = false;
};

} // namespace engine
