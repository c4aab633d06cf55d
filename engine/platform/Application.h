#pragma once

namespace engine {

/// The base of the game's application delegate.
///
/// Constructing the delegate registers it as the one application of the process; the host program then calls
/// `applicationDidFinishLaunching()` once and the other two handlers when the app leaves the screen and returns.
class Application {
public:
    /// The registered application, or null when none exists.
    static Application* getInstance();
    /// Deletes the registered application, which must have been made with `new`: the host calls it when the run
    /// ends. Nothing happens when none is registered.
    static void destroyInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Unregisters the application.
    virtual ~Application();

    /// Sets up the game and runs its first scene; false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app leaves the screen (focus lost).
    virtual void applicationDidEnterBackground() = 0;
    /// The app is back on the screen.
    virtual void applicationWillEnterForeground() = 0;

protected:
    /// Registers this object as the application, in place of any earlier one (which is logged).
    Application();
};

} // namespace engine
