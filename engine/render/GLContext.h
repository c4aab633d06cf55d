#pragma once

#include "engine/base/Size.h"

#include <memory>
#include <string>

namespace engine {

/// An OpenGL ES 2 context and the framebuffer that frames are drawn into.
///
/// Two kinds exist: a player's SDL2 window (`WindowContext`) and a headless context on EGL's Mesa surfaceless
/// platform that draws into a framebuffer object (`HeadlessContext`). The renderer sees only this interface.
class GLContext {
public:
    virtual ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    /// The context made current last, or null when none lives.
    static GLContext* getCurrent();

    /// The framebuffer object that frames go to (0 for a window's own buffers).
    virtual unsigned getFramebuffer() const = 0;
    /// The size of that framebuffer in pixels.
    virtual Size getPixelSize() const = 0;
    /// Ends the frame drawn since the last call: a window swaps its buffers, headless flushes the driver's queue.
    virtual void present() = 0;
    /// Whether frames reach a screen (false for headless).
    virtual bool isWindow() const = 0;

protected:
    GLContext() = default;
    /// Marks this context as the current one and logs the GL renderer string the first time.
    void becameCurrent();
};

} // namespace engine
