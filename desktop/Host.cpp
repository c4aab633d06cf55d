#include "desktop/Host.h"

#include "desktop/JavaSide.h"

#include "App/ApplicationDelegate.h"
#include "App/GameManager.h"
#include "Game/Data/DataHelper.h"
#include "Game/Extension/B2DebugDrawLayer.h"
#include "Game/Layer/GameLayer.h"
#include "Game/Data/PuzzleRules.h"
#include "Game/Sprite/PhysicsSprite.h"
#include "Scene/GameScene.h"
#include "Scene/TileMapScene.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JniHelper.h"
#include "engine/render/GLContext.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

namespace {

using namespace engine;

// Without --frames or a script a headless run stops after this many frames (3 s of game time), so that it ends.
constexpr long kDefaultHeadlessFrames = 180;
// The play layer in its scene, and the debug drawing on its board.
constexpr int kTagGameLayer = 2;
constexpr int kZPhysicsDebug = 1000;

volatile std::sig_atomic_t s_stopRequested = 0;

void requestStop(int)
{
    s_stopRequested = 1;
}

bool hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

/// The window size that shows the whole frame on the display: the frame itself, or scaled down to fit.
Size fitToDisplay(const Size& frame)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (frame.width <= usable.w && frame.height <= usable.h)) {
        return frame;
    }
    const float scale = std::min(usable.w / frame.width, usable.h / frame.height);
    const Size shown(std::floor(frame.width * scale), std::floor(frame.height * scale));
    log("zupo: the %.0f x %.0f frame is shown scaled down to %.0f x %.0f to fit the display", frame.width,
        frame.height, shown.width, shown.height);
    return shown;
}

/// A headless run plays into no audio device unless SDL_AUDIODRIVER names one; a window tries the player's drivers.
void chooseAudioDrivers(const GLContext& context)
{
    if (context.isWindow()) return;
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    AudioPlayer::setDriverOrder(asked && *asked ? std::vector<std::string>{""} : std::vector<std::string>{});
}

std::unique_ptr<GLContext> openContext(const Options& options)
{
    if (!options.headless && hasDisplay()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // The renderer fits the design to the window's drawable, so a smaller window shows the frame scaled.
            std::unique_ptr<GLContext> window = WindowContext::create("Zupo", fitToDisplay(options.frame));
            if (window) return window;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        } else {
            log("zupo: no video: %s", SDL_GetError());
        }
        log("zupo: drawing headless instead");
    }
    return HeadlessContext::create(options.frame);
}

TouchInput& touches()
{
    return Director::getInstance()->getTouchInput();
}

/// Turns SDL's events into touches and life-cycle calls; false once the window is closed.
class EventPump {
public:
    /// `window` shows the frame of `frameSize`, maybe scaled down; null for none.
    EventPump(SDL_Window* window, const Size& frameSize) : _window(window), _frameSize(frameSize) {}

    /// While a script plays, the mouse is not the player's.
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    bool pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (_mouseEnabled && event.button.button == SDL_BUTTON_LEFT) {
                    _pressed = true;
                    touches().touchBegan(0, toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_pressed) touches().touchMoved(0, toDesign(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && _pressed) {
                    _pressed = false;
                    touches().touchEnded(0, toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                // A window that was uncovered or resized lost the picture it kept.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Director::getInstance()->drawNextFrame();
                }
                focusChanged(event.window.event);
                break;
            default:
                break;
            }
        }
        return true;
    }

private:
    /// A point of the window, which may show the frame scaled down, in design units.
    Vec2 toDesign(int x, int y) const
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window, &width, &height);
        const float toFrameX = width > 0 ? _frameSize.width / width : 1;
        const float toFrameY = height > 0 ? _frameSize.height / height : 1;
        return Director::getInstance()->getOpenGLView()->convertToDesign(Vec2(x * toFrameX, y * toFrameY));
    }

    void focusChanged(Uint8 change)
    {
        Application* application = Application::getInstance();
        if (change == SDL_WINDOWEVENT_FOCUS_LOST && !_inBackground) {
            _inBackground = true;
            if (_pressed) touches().touchCancelled(0);
            _pressed = false;
            if (application) application->applicationDidEnterBackground();
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED && _inBackground) {
            _inBackground = false;
            if (application) application->applicationWillEnterForeground();
        }
    }

    SDL_Window* _window;
    Size _frameSize;
    bool _mouseEnabled = true;
    bool _pressed = false;
    bool _inBackground = false;
};

/// Runs the tile-map play scene of stage `n` (counted over all levels) in place of the title, with the physics
/// debug drawing of `debugFlags` over its board when they are given.
void openTileMapStage(int n, std::optional<int> debugFlags)
{
    GameManager* manager = GameManager::getInstance();
    manager->setCurrentLevel((n - 1) / PuzzleRules::STAGES_PER_LEVEL + 1);
    manager->setCurrentStage((n - 1) % PuzzleRules::STAGES_PER_LEVEL + 1);
    GameScene* scene = TileMapScene::create();
    auto* layer = scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(kTagGameLayer)) : nullptr;
    if (layer && debugFlags) {
        // Over every piece of the board, which sits at z 999 at the most.
        layer->getBoard()->addChild(B2DebugDrawLayer::create(layer->getWorld(), PhysicsSprite::PTM_RATIO, *debugFlags),
                                    kZPhysicsDebug);
    }
    Director::getInstance()->replaceScene(scene);
}

/// Converts the tile maps on a layer that is only constructed and prints the written file's path.
bool convertTileMaps()
{
    auto* layer = new GameLayer();
    const bool written = layer->generateSolveList();
    layer->release();
    const std::string path = FileUtils::getInstance()->getWritablePath() + "mode_tilemap.plist";
    std::printf("%s\n", path.c_str());
    if (!written) std::fprintf(stderr, "zupo: the tile maps could not be converted into %s\n", path.c_str());
    return written;
}

/// Saves the frame just drawn as the PNG file `path`, making its folders; false after a message.
bool saveFrame(const Renderer& renderer, const std::string& path)
{
    std::error_code failure;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, failure);
    if (!renderer.saveFrame(std::filesystem::absolute(path, failure).string())) {
        log("zupo: cannot save the frame to %s", path.c_str());
        return false;
    }
    log("zupo: saved the frame to %s", path.c_str());
    return true;
}

/// The writable folder, made when missing; false after a message when it cannot be.
bool setUpWritableFolder(const std::string& folder)
{
    if (folder.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder)) {
        log("zupo: cannot make the writable folder %s: %s", folder.c_str(), failure.message().c_str());
        return false;
    }
    FileUtils::getInstance()->setWritablePath(std::filesystem::absolute(folder).string());
    return true;
}

/// The play scene of a stage, started as stage select starts it, with the stage lists loaded as the title loads them.
void startStage(int level, int stage)
{
    DataHelper* data = DataHelper::getInstance();
    data->getStageData();
    data->getMovesFromFile("resolve_tilemap.plist", true);
    data->getMovesFromFile("resolve_easy.plist", false);
    GameManager::getInstance()->setCurrentLevel(level);
    GameManager::getInstance()->setCurrentStage(stage);
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

} // namespace

std::string findResourceRoot()
{
    char* base = SDL_GetBasePath();
    const std::string programFolder = base ? base : "./";
    SDL_free(base);
    std::error_code ignored;
    const bool inBuildTree = std::filesystem::equivalent(programFolder, ZUPO_BUILD_PROGRAM_DIR, ignored);
    const std::string root = inBuildTree ? std::string(ZUPO_BUILD_RESOURCES_DIR) + "/"
                                         : programFolder + "../" + ZUPO_INSTALL_RESOURCES_DIR + "/";
    if (std::filesystem::is_directory(root + "data")) return root;
    log("zupo: no game data under %s", root.c_str());
    return "";
}

int runHost(const Options& options, const Script& script)
{
    const std::string resourceRoot = findResourceRoot();
    if (resourceRoot.empty()) return 1;
    log("zupo: resources from %s", resourceRoot.c_str());
    FileUtils::getInstance()->setApplicationName("zupo");
    FileUtils::getInstance()->setResourceRoot(resourceRoot);
    if (!setUpWritableFolder(options.writable)) return 1;
    if (options.language) Device::setCurrentLanguage(*options.language);
    // The desktop classes are built beside the resource tree (build/java, or share/zupo/java when installed).
    if (!options.noJava) JavaSide::start(resourceRoot + "../java");

    std::unique_ptr<GLContext> context = openContext(options);
    if (!context) {
        log("zupo: no GL ES 2 context, neither in a window nor headless");
        return 1;
    }
    chooseAudioDrivers(*context);
    SDL_Window* window = context->isWindow() ? static_cast<WindowContext*>(context.get())->getWindow() : nullptr;
    long frameLimit = options.frames;
    if (frameLimit == 0 && !window && script.frames.empty()) frameLimit = kDefaultHeadlessFrames;

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    int status = 0;
    {
        Renderer renderer(context.get());
        Director* director = Director::getInstance();
        director->setRenderer(&renderer);
        director->setOpenGLView(GLView::createWithFrameSize("Zupo", options.frame));
        director->setDrawEveryFrame(options.drawEveryFrame);
        appEntry(JniHelper::getEnv(), nullptr);
        Application::getInstance()->applicationDidFinishLaunching();
        if (options.stage) startStage(options.stage->first, options.stage->second);

        if (options.convertTileMaps) {
            if (!convertTileMaps()) status = 1;
        } else {
            if (options.tileMapStage > 0) openTileMapStage(options.tileMapStage, options.physicsDebug);
            EventPump events(window, options.frame);
            const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
            auto next = std::chrono::steady_clock::now();
            const long scriptFrames = static_cast<long>(script.frames.size());
            for (long frame = 1;; ++frame) {
                const bool scripted = frame <= scriptFrames;
                events.setMouseEnabled(!scripted);
                // A run that is ended still draws its last frame, so that a screenshot shows how the game was left.
                const bool closed = (window && !events.pump()) || s_stopRequested;
                std::vector<std::string> screenshots;
                if (!closed && scripted && !sendScriptFrame(script.frames[frame - 1], screenshots)) break;

                const bool last = closed || (frameLimit > 0 && frame >= frameLimit) ||
                                  (!window && scripted && frame == scriptFrames);
                // A screenshot is of a frame drawn now: a window's back buffer holds nothing after a swap.
                if (!screenshots.empty() || (last && !options.screenshot.empty())) director->drawNextFrame();
                director->mainLoop(static_cast<float>(director->getAnimationInterval()));
                JavaSide::runDueCompletions();
                for (const std::string& file : screenshots) {
                    if (!saveFrame(renderer, file)) status = 1;
                }
                if (last && !options.screenshot.empty() && !saveFrame(renderer, options.screenshot)) status = 1;
                // A frame that was not drawn is not presented: the window keeps showing the last one.
                if (director->isFrameDrawn()) context->present();
                // From here on the first scene runs, and a press reaches it.
                if (frame == 1) log("zupo: first frame shown");
                if (last) break;
                if (window) {
                    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
                    auto now = std::chrono::steady_clock::now();
                    if (next < now - std::chrono::milliseconds(250)) next = now; // after a stall, do not race to catch up
                    std::this_thread::sleep_until(next);
                }
            }
        }
        log("zupo: %llu frames", static_cast<unsigned long long>(director->getTotalFrames()));
        Director::destroyInstance();
        Application::destroyInstance();
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    context.reset();
    SDL_Quit();
    return status;
}

} // namespace desktop
