#pragma once

#include "engine/render/FrameBuffer.h"
#include "engine/render/GLContext.h"

#include <memory>

namespace engine {

/// A GL ES 2 context on EGL's Mesa surfaceless platform (llvmpipe where there is no GPU) that draws into a
/// framebuffer object of the frame size. Needs no display and no X server: tests, CI and `--headless` runs use it.
class HeadlessContext : public GLContext {
public:
    /// Makes the context current with a framebuffer of `pixelSize`; null (and one log line) when EGL has no
    /// surfaceless platform or the framebuffer cannot be made.
    static std::unique_ptr<HeadlessContext> create(const Size& pixelSize);
    ~HeadlessContext() override;

    unsigned getFramebuffer() const override { return _frameBuffer.getName(); }
    Size getPixelSize() const override;
    /// Ends the frame as a swap would: what was drawn is handed to the driver (flushed), nothing is shown.
    void present() override;
    bool isWindow() const override { return false; }

private:
    HeadlessContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
    FrameBuffer _frameBuffer;
};

} // namespace engine
