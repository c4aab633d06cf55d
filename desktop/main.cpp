// The desktop host: it plays the part of the phone app around the game library. It opens a window with a GL ES 2
// context where there is a display (headless EGL otherwise, or with --headless), turns the left mouse button into
// touch 0, maps window focus to the application's background and foreground handlers, and drives the director at
// the animation interval with a fixed frame time. Until the game's title screen and start-up exist it opens the
// play scene of level 1, stage 1.
#include "App/GameManager.h"
#include "Game/Data/DataHelper.h"
#include "Scene/GameScene.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/render/GLContext.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowContext.h"
#include "engine/scene/SpriteFrameCache.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace engine;

// Without --frames a headless run stops after this many frames (3 s of game time), so that it always ends.
constexpr long kDefaultHeadlessFrames = 180;

struct Options {
    bool headless = false;
    Size frame{640, 1136};
    long frames = 0; // 0: until the window closes (headless: kDefaultHeadlessFrames)
    std::string screenshot;
};

void printUsage()
{
    std::fprintf(stderr, "usage: zupo [--headless] [--frame WxH] [--frames N] [--screenshot FILE] [--lang CODE]\n"
                         "  --headless         draw through headless EGL even where there is a display\n"
                         "  --frame WxH        the frame size in pixels (default 640x1136)\n"
                         "  --frames N         stop after N frames (headless default %ld)\n"
                         "  --screenshot FILE  save the last frame as a PNG file, also when the window closes\n"
                         "  --lang CODE        the device language, such as ja or en (default: the locale's)\n",
                 kDefaultHeadlessFrames);
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frame" && hasValue) {
            int width = 0;
            int height = 0;
            char end = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "zupo: --frame wants WxH in pixels, such as 640x1136, not '%s'\n", argv[i]);
                return false;
            }
            options.frame = Size(static_cast<float>(width), static_cast<float>(height));
        } else if (arg == "--frames" && hasValue) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options.frames <= 0) {
                std::fprintf(stderr, "zupo: --frames wants a positive number, not '%s'\n", argv[i]);
                return false;
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--lang" && hasValue) {
            Device::setCurrentLanguage(Device::languageFromCode(argv[++i]));
        } else {
            std::fprintf(stderr, "zupo: unknown or incomplete option '%s'\n", arg.c_str());
            printUsage();
            return false;
        }
    }
    return true;
}

bool hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<GLContext> openContext(const Options& options)
{
    if (!options.headless && hasDisplay()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            std::unique_ptr<GLContext> window = WindowContext::create("Zupo", options.frame);
            if (window) return window;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        } else {
            log("zupo: no video: %s", SDL_GetError());
        }
        log("zupo: drawing headless instead");
    }
    return HeadlessContext::create(options.frame);
}

/// Turns SDL's events into touches and life-cycle calls; false once the window is closed.
class EventPump {
public:
    bool pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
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
                focusChanged(event.window.event);
                break;
            default:
                break;
            }
        }
        return true;
    }

private:
    static TouchInput& touches() { return Director::getInstance()->getTouchInput(); }

    static Vec2 toDesign(int x, int y)
    {
        return Director::getInstance()->getOpenGLView()->convertToDesign(
            Vec2(static_cast<float>(x), static_cast<float>(y)));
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

    bool _pressed = false;
    bool _inBackground = false;
};

// An installed program takes its assets from beside it (prefix/bin/zupo and prefix/share/zupo/Resources) and
// from nowhere else; only the program in the build tree takes the build's Resources folder. Empty, with a log
// line, when the one folder it may use holds no game data.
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

void startFirstStage(const Size& frame, const std::string& resourceRoot)
{
    Director* director = Director::getInstance();
    GLView* view = GLView::createWithFrameSize("Game", frame);
    bool portrait = frame.width < frame.height;
    view->setDesignResolutionSize(portrait ? 320 : 480, portrait ? 480 : 320, ResolutionPolicy::FixedWidth);
    director->setOpenGLView(view);
    director->setContentScaleFactor(2);

    FileUtils* files = FileUtils::getInstance();
    files->setApplicationName("zupo");
    files->setResourceRoot(resourceRoot);
    files->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});
    for (const char* sheet : {"main_gameimage.plist", "main_language.plist"}) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    DataHelper* data = DataHelper::getInstance();
    data->getStageData();
    data->getMovesFromFile("resolve_tilemap.plist", true);
    data->getMovesFromFile("resolve_easy.plist", false);
    GameManager::getInstance()->setCurrentLevel(1);
    GameManager::getInstance()->setCurrentStage(1);
    director->runWithScene(GameScene::sceneWithGameMode(GameModeNormal));
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) return 2;

    const std::string resourceRoot = findResourceRoot();
    if (resourceRoot.empty()) return 1;
    log("zupo: resources from %s", resourceRoot.c_str());

    std::unique_ptr<GLContext> context = openContext(options);
    if (!context) {
        log("zupo: no GL ES 2 context, neither in a window nor headless");
        return 1;
    }
    long frameLimit = options.frames > 0 ? options.frames : (context->isWindow() ? 0 : kDefaultHeadlessFrames);
    int status = 0;
    {
        Renderer renderer(context.get());
        Director* director = Director::getInstance();
        director->setRenderer(&renderer);
        startFirstStage(options.frame, resourceRoot);

        SDL_Window* window = context->isWindow() ? static_cast<WindowContext*>(context.get())->getWindow() : nullptr;
        EventPump events;
        const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
        auto next = std::chrono::steady_clock::now();
        for (long frame = 1;; ++frame) {
            // A closed window still draws its last frame, so that a screenshot shows how the game was left.
            bool closed = window && !events.pump();
            director->mainLoop(static_cast<float>(director->getAnimationInterval()));
            bool last = closed || (frameLimit > 0 && frame >= frameLimit);
            if (last && !options.screenshot.empty()) {
                if (renderer.saveFrame(options.screenshot)) {
                    log("zupo: saved the last frame to %s", options.screenshot.c_str());
                } else {
                    status = 1;
                }
            }
            context->present();
            if (last) break;
            if (window) {
                next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
                auto now = std::chrono::steady_clock::now();
                if (next < now - std::chrono::milliseconds(250)) next = now; // after a stall, do not race to catch up
                std::this_thread::sleep_until(next);
            }
        }
        log("zupo: %llu frames", static_cast<unsigned long long>(director->getTotalFrames()));
        Director::destroyInstance();
    }
    context.reset();
    SDL_Quit();
    return status;
}
