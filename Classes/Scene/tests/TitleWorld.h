#pragma once

// The world a title-screen test runs in: the screen world with the shipped stage and hint lists loaded, the
// clock held at a fixed time, and the title's menus and labels by their place.

#include "Scene/TitleLayer.h"
#include "Scene/tests/ScreenWorld.h"
#include "Utils/TimerHelper.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"

namespace screens {

/// Seconds since the epoch at which the tests' clock stands.
constexpr int kNow = 1800000000;
constexpr int kDay = 86400;

inline const char* const kTitleMusic = "playBackgroundMusic BGM_Title.mp3 true";

class TitleWorld : public ScreenWorld {
public:
    explicit TitleWorld(const engine::testing::Harness::Options& options = {}) : ScreenWorld(options)
    {
        TimerHelper::setTestTime(kNow);
        useShippedData();
    }
    ~TitleWorld() { TimerHelper::useSystemClock(); }

    /// Builds a title and runs it.
    TitleLayer* open()
    {
        title = TitleLayer::create();
        harness.runScene(title);
        return title;
    }

    engine::Menu* menu(int tag) const { return dynamic_cast<engine::Menu*>(title->getChildByTag(tag)); }
    engine::MenuItemToggle* soundSwitch() const
    {
        return dynamic_cast<engine::MenuItemToggle*>(item(menu(7), 0));
    }
    engine::MenuItem* shareButton() const { return item(menu(7), 1); }
    engine::MenuItem* helpButton() const { return item(menu(7), 2); }
    engine::MenuItem* shopButton() const { return item(menu(7), 3); }
    engine::MenuItem* startButton() const { return item(menu(8), 0); }
    engine::MenuItem* coinButton() const { return item(menu(9), 0); }
    engine::MenuItem* giftButton() const { return item(menu(9), 1); }
    engine::Label* coinLabel() const { return labelsBelow(coinButton()).at(0); }
    engine::Label* giftLabel() const { return labelsBelow(giftButton()).at(0); }

    static void dispatch(const char* event, const engine::Value* payload = nullptr)
    {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, payload);
    }

    TitleLayer* title = nullptr;
};

} // namespace screens
