#pragma once

// Headless test harness for everything built on the engine.
//
// A Harness builds a fresh director with a view of the chosen frame size and design resolution, steps frames
// with an exact dt (time moves only when a test says so), sends touches through the real touch input and event
// dispatcher at window points (design units, origin bottom-left), and tears the director down again, draining
// the autorelease pool, so that each test starts from nothing:
//
//     engine::testing::Harness harness;              // 640 x 1136 frame, 320 x 480 design, fixed width
//     harness.runScene(MyScene::create());           // runs it and steps the first frame
//     harness.tap({160, 240});                       // touch 0 down and up
//     harness.stepSeconds(0.5f);                     // 30 frames of 1/60 s
//
// Each harness also starts the platform afresh: a new temporary writable folder (removed at the end, unless the
// test names its own folder), new file utilities, key-value store and audio player (on SDL's dummy device), and
// the device language of the options.
//
// With `drawing` set, every frame is drawn through a headless GL context (EGL surfaceless, llvmpipe) into a
// framebuffer of the frame size and presented as the desktop program presents it, and `pixelAt` reads what the
// last frame shows at a window point.
//
// LogCapture collects the engine's log lines while it lives, so a test can check what was reported.

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/platform/Device.h"
#include "engine/testing/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Director;
class HeadlessContext;
class Renderer;
class Scene;

namespace testing {

class Harness {
public:
    struct Options {
        Size frameSize{640, 1136};
        /// The design size fitted with the fixed-width policy; zero leaves the design size for the test to set.
        Size designSize{320, 480};
        /// The writable folder, which must exist and is kept; empty gives a fresh temporary folder.
        std::string writablePath;
        LanguageType language = LanguageType::English;
        /// Draws every frame through a headless GL context, so that tests can read pixels.
        bool drawing = false;
    };

    static constexpr float kFrame = 1.0f / 60;

    Harness();
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director* director() const;
    /// The writable folder of this test, ending with a separator.
    const std::string& writablePath() const { return _writablePath; }
    /// The renderer frames are drawn with; null unless drawing (or when no GL context could be made).
    Renderer* renderer() const { return _renderer.get(); }
    /// The colour the last frame drew at `point` (window units, origin bottom-left); transparent when not drawing.
    Color4B pixelAt(const Vec2& point) const;
    /// Runs `scene` (replacing any scene) and steps one frame so that it has entered.
    void runScene(Scene* scene);
    /// Steps `frames` frames of `dt` seconds each.
    void step(int frames = 1, float dt = kFrame);
    /// Steps whole frames of 1/60 s until `seconds` have passed (rounded to the nearest frame).
    void stepSeconds(float seconds);

    void touchDown(const Vec2& point, int id = 0);
    void touchMove(const Vec2& point, int id = 0);
    void touchUp(const Vec2& point, int id = 0);
    void touchCancel(int id = 0);
    /// Down and up at one point.
    void tap(const Vec2& point, int id = 0);
    /// Down at `from`, `steps` moves to `to`, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps = 4, int id = 0);

private:
    std::unique_ptr<TempFolder> _tempFolder;
    std::string _writablePath;
    std::unique_ptr<HeadlessContext> _context;
    std::unique_ptr<Renderer> _renderer;
};

/// Collects log lines while it lives and restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    /// Whether a line holds `text`.
    bool contains(const std::string& text) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    LogSink _previous;
};

} // namespace testing
} // namespace engine
