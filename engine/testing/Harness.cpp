/*
 * Gives each test a fresh engine and drives it by hand. The constructor replaces the process-wide
 * singletons, sets up a view and, if asked, a headless drawing context; the destructor takes them
 * down in an order that respects who points to whom. In between, time moves through step, which
 * the scene and seconds helpers call, while the touch helpers feed the director's touch input
 * directly without running a frame.
 */
#include "engine/testing/Harness.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {
namespace testing {

Harness::Harness() : Harness(Options()) {}

Harness::Harness(const Options& options)
{
    // Clears whatever singletons an earlier user of the process left, before any new one is made
    // below.
    Director::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    if (options.writablePath.empty()) {
        _tempFolder = std::make_unique<TempFolder>();
        _writablePath = _tempFolder->path();
    } else {
        _writablePath = options.writablePath;
    }
    FileUtils::getInstance()->setWritablePath(_writablePath);
    // Reads the path back so that the harness reports the same form the file utilities use.
    _writablePath = FileUtils::getInstance()->getWritablePath();
    Device::setCurrentLanguage(options.language);
    // Tests never play through the speakers.
    AudioPlayer::destroyInstance();
    AudioPlayer::setDriverOrder({"dummy"});
    Director* d = Director::getInstance();
    GLView* view = GLView::createWithFrameSize("Test", options.frameSize);
    if (options.designSize.width > 0) {
        view->setDesignResolutionSize(options.designSize.width, options.designSize.height,
                                      ResolutionPolicy::FixedWidth);
    }
    d->setOpenGLView(view);
    if (options.drawing) {
        _context = HeadlessContext::create(options.frameSize);
        // Without a context the harness still steps frames, but has no renderer, and pixelAt
        // answers transparent.
        if (_context) {
            _renderer = std::make_unique<Renderer>(_context.get());
            // The director gets a plain pointer while the harness keeps ownership, so the director
            // must be destroyed first.
            d->setRenderer(_renderer.get());
        }
    }
}

Harness::~Harness()
{
    // The director's textures and programs go while their GL context still lives.
    Director::destroyInstance();
    // The renderer was built on a plain pointer to the context, so it goes before it.
    _renderer.reset();
    _context.reset();
    UserDefault::destroyInstance();
    AudioPlayer::destroyInstance();
    FileUtils::destroyInstance();
    Device::resetCurrentLanguage();
}

Director* Harness::director() const
{
    return Director::getInstance();
}

Color4B Harness::pixelAt(const Vec2& point) const
{
    if (!_renderer) return Color4B(0, 0, 0, 0);
    Size window = director()->getWinSize();
    Size pixels = _context->getPixelSize();
    // Scales window units to pixels: with 640 pixels across 320 units, x = 100.3 gives 200.6 and
    // so pixel 200. Floor keeps a point just left of the window at -1, where a bare cast would
    // give 0.
    int x = static_cast<int>(std::floor(point.x * pixels.width / window.width));
    int y = static_cast<int>(std::floor(point.y * pixels.height / window.height));
    return _renderer->readPixel(x, y);
}

void Harness::runScene(Scene* scene)
{
    if (director()->getRunningScene()) {
        director()->replaceScene(scene);
    } else {
        director()->runWithScene(scene);
    }
    step();
}

void Harness::step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) {
        director()->mainLoop(dt);
        if (_context) _context->present();
    }
}

void Harness::stepSeconds(float seconds)
{
    // Rounds because the quotient may land just under a whole number; 0.51 s is 30.6 frames and
    // steps 31.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

void Harness::touchDown(const Vec2& point, int id)
{
    director()->getTouchInput().touchBegan(id, point);
}

void Harness::touchMove(const Vec2& point, int id)
{
    director()->getTouchInput().touchMoved(id, point);
}

void Harness::touchUp(const Vec2& point, int id)
{
    director()->getTouchInput().touchEnded(id, point);
}

void Harness::touchCancel(int id)
{
    director()->getTouchInput().touchCancelled(id);
}

void Harness::tap(const Vec2& point, int id)
{
    // No frame runs between the two events, so timers and actions do not advance during a tap.
    touchDown(point, id);
    touchUp(point, id);
}

void Harness::drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    touchDown(from, id);
    // Starts at 1 because the touch is already down at the start point. From x = 0 to 100 in 4
    // steps the moves go to 25, 50, 75 and 100; with 0 steps there are no moves, just down and up.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

LogCapture::LogCapture()
{
    // While the capture lives, lines go to its list and are not passed on to the previous sink.
    // Nested captures must end in reverse order, or the wrong sink is restored.
    _previous = setLogSink([this](const std::string& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture()
{
    setLogSink(std::move(_previous));
}

bool LogCapture::contains(const std::string& text) const
{
    for (const std::string& line : _lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

} // namespace testing
} // namespace engine
