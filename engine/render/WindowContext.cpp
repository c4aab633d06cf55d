/*
 * Opens an SDL window with a double-buffered GL ES 2 context and presents its frames. Creation
 * goes from attributes to window to context, and each step needs the one before. A failure returns
 * early and leaves the cleanup to the destructor, which accepts a window without a context or
 * neither.
 */
#include "engine/render/WindowContext.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

namespace engine {

std::unique_ptr<WindowContext> WindowContext::create(const std::string& title, const Size& pixelSize)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<WindowContext> context(new WindowContext());
    context->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(pixelSize.width), static_cast<int>(pixelSize.height),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!context->_window) {
        log("WindowContext: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    context->_context = SDL_GL_CreateContext(context->_window);
    if (!context->_context) {
        log("WindowContext: cannot create a GL ES 2 context: %s", SDL_GetError());
        return nullptr;
    }
    // The host paces frames by the clock at 60 a second; a display's refresh need not be 60 Hz.
    if (SDL_GL_SetSwapInterval(0) != 0) log("WindowContext: cannot turn vsync off: %s", SDL_GetError());
    // Reached only when window and context both exist; SDL_GL_CreateContext has already made the
    // context current on this thread.
    context->becameCurrent();
    return context;
}

WindowContext::~WindowContext()
{
    // The context goes before the window it was created for.
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
}

Size WindowContext::getPixelSize() const
{
    int width = 0;
    int height = 0;
    // Asks for the drawable's size in pixels, which can differ from the window's size in screen
    // units.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void WindowContext::present()
{
    SDL_GL_SwapWindow(_window);
}

} // namespace engine
