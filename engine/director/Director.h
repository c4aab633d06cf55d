#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/events/TouchInput.h"
#include "engine/scene/NodeServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

/// Runs the scenes: one frame per `mainLoop(dt)`, with the scheduler, the action manager and the event dispatcher.
///
/// Time advances only through `mainLoop`. Scene changes asked for during a frame take effect at the start of the
/// next one: the old scene exits and (when replaced) is cleaned up and released, then the new one enters.
class Director : public Ref, public NodeServices {
public:
    /// The director of the process, made on first use.
    static Director* getInstance();
    /// Whether a director exists now (without making one).
    static bool hasInstance();
    /// Ends the director: the scenes exit and are cleaned up, every action, timer and listener goes and the
    /// autorelease pool is drained, then the key-value store (when open) is flushed. The next `getInstance()`
    /// makes a fresh director.
    static void destroyInstance();

    GLView* getOpenGLView() const { return _view; }
    void setOpenGLView(GLView* view);
    /// The window size in design units (the design size fitted to the frame by the view's policy).
    Size getWinSize() const override;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Texture pixels per design unit.
    float getContentScaleFactor() const override { return _contentScaleFactor; }
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    double getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    bool isDisplayStats() const { return _displayStats; }
    void setDisplayStats(bool display) { _displayStats = display; }

    void runWithScene(Scene* scene);
    /// Replaces the running scene at the start of the next frame (runs it when none runs).
    void replaceScene(Scene* scene);
    /// Puts `scene` over the running one, which exits but is kept.
    void pushScene(Scene* scene);
    /// Goes back to the scene under the running one.
    void popScene();
    /// The scene that runs now, or null before the first frame and after the director ends.
    Scene* getRunningScene() const { return _runningScene; }

    /// Stops timers, per-frame updates and actions; touches and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    /// While the animation is stopped, frames do nothing.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    Scheduler* getScheduler() const override { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    NodeActions* getNodeActions() const override;
    EventDispatcher* getEventDispatcher() const override { return _eventDispatcher; }
    NodeListeners* getNodeListeners() const override;
    TouchInput& getTouchInput() { return *_touchInput; }
    /// Where frames are drawn; null draws nothing (frames still update and visit the scene).
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const override { return _renderer; }
    /// The textures loaded from files, made on first use; ends with the director.
    TextureCache* getTextureCache() override;

    using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;
    /// Captures the next frame drawn into the PNG file `fileName` of the writable folder (an absolute path is
    /// used as it is), replacing an earlier file, then calls `afterCaptured` in that frame, after its drawing.
    /// Without a renderer, or when the file cannot be written, the capture fails.
    void captureScreen(CaptureCallback afterCaptured, const std::string& fileName);

    /// One frame of `dt` seconds: scene change, timers and actions, drawing, then the autorelease pool drained.
    /// The scene is visited every frame but drawn only when what it shows differs from the last drawn frame (or
    /// when a capture, `drawNextFrame` or `setDrawEveryFrame` asks for it).
    void mainLoop(float dt);
    std::uint64_t getTotalFrames() const { return _totalFrames; }
    /// Whether the last frame was drawn: a frame that was not leaves the framebuffer as it was, and a window
    /// keeps showing it (it is not presented).
    bool isFrameDrawn() const { return _frameDrawn; }
    /// The frames drawn since the director began.
    std::uint64_t getDrawnFrames() const { return _drawnFrames; }
    /// Draws the next frame even when nothing changed (a window that was exposed or resized).
    void drawNextFrame() { _drawNextFrame = true; }
    /// Draws every frame, as for measuring what drawing costs; off by default.
    void setDrawEveryFrame(bool every) { _drawEveryFrame = every; }
    bool isDrawEveryFrame() const { return _drawEveryFrame; }

private:
    Director();
    ~Director() override;
    void setNextScene();
    void setNext(Scene* scene, bool cleanupRunning);
    void end();
    void finishCaptures();

    GLView* _view = nullptr;
    Renderer* _renderer = nullptr;
    TextureCache* _textureCache = nullptr;
    std::vector<std::pair<CaptureCallback, std::string>> _captures;
    float _contentScaleFactor = 1;
    double _animationInterval = 1.0 / 60;
    bool _displayStats = false;

    Vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _cleanupRunningScene = false;

    bool _paused = false;
    bool _animating = true;
    std::uint64_t _totalFrames = 0;
    std::uint64_t _drawnFrames = 0;
    bool _frameDrawn = false;
    bool _drawNextFrame = false;
    bool _drawEveryFrame = false;

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;
    std::unique_ptr<TouchInput> _touchInput;
};

} // namespace engine
