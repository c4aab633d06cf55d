/*
 * Scene requests switch nothing at once: they edit the scene stack and leave one pending scene,
 * which mainLoop() installs before it advances time. The frame then runs the scheduler, which also
 * steps the actions, visits the scene, passes the renderer the reasons to draw, completes captures
 * and drains the autorelease pool. The stack, the running scene and the pending scene hold
 * separate references, so a scene can leave the stack while it still runs.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

Director* s_director = nullptr;

NodeServices& makeDirector()
{
    return *Director::getInstance();
}

// A node made before anyone asked for the director makes it.
const bool s_makesNodeServices = (NodeServices::setMaker(makeDirector), true);

} // namespace

Director* Director::getInstance()
{
    // s_director stays null until the constructor returns, so nothing the constructor calls may
    // ask for getInstance(): it would start building another director.
    if (!s_director) s_director = new Director();
    return s_director;
}

bool Director::hasInstance()
{
    return s_director != nullptr;
}

void Director::destroyInstance()
{
    if (!s_director) return;
    Director* director = s_director;
    // Runs while s_director is still set, so a scene that calls getInstance() from onExit() or
    // cleanup() gets this director instead of making a new one.
    director->end();
    s_director = nullptr;
    NodeServices::install(nullptr);
    director->release();
    AutoreleasePool::getInstance().clear();
    // A clean end keeps what the scenes stored, up to their last onExit.
    if (UserDefault::hasInstance()) UserDefault::getInstance()->flush();
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()),
      _touchInput(std::make_unique<TouchInput>(_eventDispatcher))
{
    NodeServices::install(this);
    // The callback holds a plain pointer, so the manager must outlive its timer; end() unschedules
    // everything before the destructor releases it.
    ActionManager* actions = _actionManager;
    _scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false, [actions](float dt) { actions->update(dt); });
}

Director::~Director()
{
    _touchInput.reset();
    _eventDispatcher->release();
    _actionManager->release();
    _scheduler->release();
}

void Director::end()
{
    // Touches are cancelled while the scenes and the listeners are still there; both are dropped
    // further down.
    _touchInput->cancelAll();
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    // A scene under the running one already exited when another was pushed over it, so it gets
    // cleanup() without a second onExit(). The running scene was cleaned up above and is skipped.
    for (Scene* scene : _sceneStack) {
        if (scene != _runningScene) scene->cleanup();
    }
    assignRetained<Scene>(_runningScene, nullptr);
    _sceneStack.clear();
    assignRetained<Scene>(_nextScene, nullptr);
    _eventDispatcher->removeAllEventListeners();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    assignRetained<GLView>(_view, nullptr);
    setRenderer(nullptr);
    AutoreleasePool::getInstance().clear();
    // The scenes that asked for captures are gone; so are the frames and textures their sprites drew with.
    _captures.clear();
    SpriteFrameCache::destroyInstance();
    assignRetained<TextureCache>(_textureCache, nullptr);
}

NodeActions* Director::getNodeActions() const
{
    // Defined here because converting the pointer to its base type needs the full class, which the
    // header only forward-declares.
    return _actionManager;
}

NodeListeners* Director::getNodeListeners() const
{
    return _eventDispatcher;
}

void Director::setRenderer(Renderer* renderer)
{
    _renderer = renderer;
    GLProgram::setCurrentRenderer(renderer);
}

TextureCache* Director::getTextureCache()
{
    if (!_textureCache) _textureCache = new TextureCache();
    return _textureCache;
}

void Director::captureScreen(CaptureCallback afterCaptured, const std::string& fileName)
{
    // The path is settled when the capture is asked for: "a.png" is appended directly to the
    // writable path, which must therefore end in a separator, while "/tmp/a.png" stays as it is.
    std::string path = !fileName.empty() && fileName.front() == '/'
                           ? fileName
                           : FileUtils::getInstance()->getWritablePath() + fileName;
    _captures.emplace_back(std::move(afterCaptured), path);
}

void Director::finishCaptures()
{
    // A completion may ask for another capture: that one waits for the next frame.
    std::vector<std::pair<CaptureCallback, std::string>> captures;
    captures.swap(_captures);
    for (auto& capture : captures) {
        bool saved = false;
        if (_renderer) {
            saved = _renderer->saveFrame(capture.second);
        } else {
            log("Director: no renderer to capture the screen into '%s'", capture.second.c_str());
        }
        if (capture.first) capture.first(saved, capture.second);
    }
}

void Director::setOpenGLView(GLView* view)
{
    assignRetained(_view, view);
}

Size Director::getWinSize() const
{
    return _view ? _view->getWindowSize() : Size::ZERO;
}

Size Director::getVisibleSize() const
{
    return _view ? _view->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setNext(Scene* scene, bool cleanupRunning)
{
    // There is one pending slot, so a later request in the same frame displaces the earlier one.
    assignRetained(_nextScene, scene);
    _cleanupRunningScene = cleanupRunning;
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (_runningScene || !_sceneStack.empty()) {
        log("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // The stack lets go of the old scene now, but _runningScene still holds it until
    // setNextScene().
    _sceneStack.replace(_sceneStack.size() - 1, scene);
    setNext(scene, true);
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        log("Director::pushScene: null scene");
        return;
    }
    _sceneStack.pushBack(scene);
    setNext(scene, false);
}

void Director::popScene()
{
    if (_sceneStack.size() < 2) {
        log("Director::popScene: no scene under the running one");
        return;
    }
    _sceneStack.popBack();
    setNext(_sceneStack.back(), true);
}

// Needs a pending scene, which mainLoop() checks, as the new scene is entered without a null test.
// The slot is emptied before the callbacks run, so a change asked for from onEnter() stays pending
// for the next frame.
void Director::setNextScene()
{
    Scene* next = _nextScene;
    _nextScene = nullptr; // the reference moves to _runningScene
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (_cleanupRunningScene) _runningScene->cleanup();
        _runningScene->release();
    }
    _runningScene = next;
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::pause()
{
    _paused = true;
}

void Director::resume()
{
    _paused = false;
}

void Director::mainLoop(float dt)
{
    if (_animating) {
        // The change comes before the update, so a new scene is already running when this frame's
        // time is handed out.
        if (_nextScene) setNextScene();
        if (!_paused) _scheduler->update(dt);
        if (_renderer) _renderer->beginFrame(getWinSize());
        if (_runningScene) _runningScene->visit(_renderer, AffineTransform::IDENTITY, 0);
        _frameDrawn = false;
        if (_renderer) {
            // A capture reads a frame drawn now, not one left in the framebuffer.
            _frameDrawn = _renderer->endFrame(_drawEveryFrame || _drawNextFrame || !_captures.empty());
            if (_frameDrawn) ++_drawnFrames;
        }
        _drawNextFrame = false;
        if (!_captures.empty()) finishCaptures();
        ++_totalFrames;
    }
    // Drained even while the animation is stopped, so autoreleased objects do not pile up
    // meanwhile.
    AutoreleasePool::getInstance().clear();
}

} // namespace engine
