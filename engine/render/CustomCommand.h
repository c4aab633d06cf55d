#pragma once

#include <functional>

namespace engine {

/// Code that runs in the render pass, in order with the drawing of nodes (by global z, then as queued).
///
/// A node keeps the command as a member, sets it up in `draw` and hands it to `Renderer::addCommand`; the renderer
/// calls `func` later in the same frame, with the GL state of the engine's drawing left as it is and no vertex or
/// index buffer bound, and sets its own state again afterwards.
class CustomCommand {
public:
    void init(float globalZOrder) { _globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return _globalZOrder; }

    std::function<void()> func;

private:
    float _globalZOrder = 0;
};

} // namespace engine
