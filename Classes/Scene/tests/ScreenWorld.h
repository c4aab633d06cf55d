#pragma once

// The world a screen test runs in: the play world (harness over the built resources, fresh singletons, the audio
// player recording) after the application's own launch, so that the screens find the view, the search paths and
// the sprite sheets as at start-up; plus helpers that find a screen's buttons by their tags.

#include "App/ApplicationDelegate.h"
#include "Game/Layer/tests/PlayWorld.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <string>

namespace play {

class ScreenWorld : public PlayWorld {
public:
    explicit ScreenWorld(const engine::testing::Harness::Options& options = {}) : PlayWorld(options)
    {
        // The first run's tutorial is not part of these screens.
        manager()->setShouldShowTutorial(false);
        app.applicationDidFinishLaunching();
        takeSounds();
    }

    engine::Scene* running() const { return harness.director()->getRunningScene(); }

    template <class T>
    T* runningAs() const
    {
        return dynamic_cast<T*>(running());
    }

    /// Runs `scene` and lets the frames of its first page turn pass.
    template <class T>
    T* show(T* scene)
    {
        harness.runScene(scene);
        harness.stepSeconds(0.5f);
        return scene;
    }

    /// The first item of the menu tagged `tag` on the running scene.
    engine::MenuItem* menuItem(int tag) const
    {
        auto* menu = dynamic_cast<engine::Menu*>(running()->getChildByTag(tag));
        return menu ? item(menu, 0) : nullptr;
    }

    ApplicationDelegate app;
};

} // namespace play
