// The desktop host. Until the game's screens exist it runs the engine's demo: a scene stepped at 60 frames a
// second for a few seconds, with its frame count printed.
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <thread>

int main()
{
    using namespace engine;
    Director* director = Director::getInstance();
    GLView* view = GLView::create("Game");
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::FixedWidth);
    director->setOpenGLView(view);

    bool done = false;
    Scene* scene = Scene::create();
    scene->runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([&done] { done = true; })}));
    director->runWithScene(scene);

    const auto frame = std::chrono::microseconds(1000000 / 60);
    auto next = std::chrono::steady_clock::now();
    while (!done) {
        director->mainLoop(1.0f / 60);
        next += frame;
        std::this_thread::sleep_until(next);
    }
    Size win = director->getWinSize();
    log("demo: %llu frames in a %.0f x %.0f window", static_cast<unsigned long long>(director->getTotalFrames()),
        win.width, win.height);
    Director::destroyInstance();
    return 0;
}
