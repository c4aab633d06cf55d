#include "engine/ui/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"

#include <SDL.h>

#include <cstdio>
#include <system_error>
#include <thread>

namespace engine {

namespace {

struct LastShown {
    std::string message;
    std::string title;
};

LastShown& lastShown()
{
    static LastShown last;
    return last;
}

/// On the phone the alert does not stop the game. SDL's message box blocks its caller until the player closes it
/// (on X11 it runs in a child process that the caller waits for), so the waiting happens on a thread of its own
/// that owns copies of the texts, and the engine thread goes on drawing frames.
void showSystemMessageBox(const std::string& message, const std::string& title)
{
    try {
        std::thread([message, title] {
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0) {
                // The engine's log sink belongs to the engine thread; standard error is safe from here.
                std::fprintf(stderr, "MessageBox: the system message box failed: %s\n", SDL_GetError());
            }
        }).detach();
    } catch (const std::system_error& error) {
        log("MessageBox: no thread for the system message box: %s", error.what());
    }
}

} // namespace

void MessageBox::show(const std::string& message, const std::string& title)
{
    lastShown() = LastShown{message, title};
    log("MessageBox: title \"%s\", message \"%s\"", title.c_str(), message.c_str());
    GLContext* context = GLContext::getCurrent();
    if (context && context->isWindow()) showSystemMessageBox(message, title);
}

const std::string& MessageBox::getLastMessage()
{
    return lastShown().message;
}

const std::string& MessageBox::getLastTitle()
{
    return lastShown().title;
}

void MessageBox::clearLastShown()
{
    lastShown() = LastShown{};
}

} // namespace engine
