#pragma once

#include "engine/render/GLContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A player's SDL2 window with an OpenGL ES 2.0 context; its swaps do not wait for the display's refresh (the
/// program paces frames by the clock).
class WindowContext : public GLContext {
public:
    /// Opens a window of `pixelSize` titled `title` (SDL's video must be initialised); null (and one log line)
    /// when there is no display or no GL ES 2 context.
    static std::unique_ptr<WindowContext> create(const std::string& title, const Size& pixelSize);
    ~WindowContext() override;

    unsigned getFramebuffer() const override { return 0; }
    Size getPixelSize() const override;
    void present() override;
    bool isWindow() const override { return true; }

    SDL_Window* getWindow() const { return _window; }

private:
    WindowContext() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace engine
