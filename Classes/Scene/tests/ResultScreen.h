#pragma once

// The result screen as its tests drive it: a screen world, the layer run in its own scene for a cleared stage
// with the reward inputs the play scene leaves, and the screen's buttons and popups found in the scene graph.

#include "Scene/ClearLayer.h"
#include "Scene/PopupCreator.h"
#include "Scene/ShopScene.h"
#include "Scene/tests/ScreenWorld.h"

#include "Bridge/PlatformEvents.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace screens {

/// What the play scene leaves for the result screen's rewards.
struct Cleared {
    int level = 1;
    int stage = 1;
    bool firstClear = false;
    int gameEnds = 1;
};

class ResultScreen {
public:
    explicit ResultScreen(ScreenWorld& world) : _world(world) {}

    /// Runs the result screen of `cleared` and steps its first frame.
    ClearLayer* open(const Cleared& cleared, long long score = 0)
    {
        _world.goTo(cleared.level, cleared.stage);
        _world.manager()->setIsClearStageFirstTime(cleared.firstClear);
        _world.manager()->setGameEndTimes(cleared.gameEnds);
        _world.harness.runScene(ClearLayer::sceneWithResult(GameModeNormal, score));
        return layer();
    }

    ClearLayer* layer() const
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<ClearLayer*>(scene->getChildByTag(1)) : nullptr;
    }

    engine::Menu* rowMenu() const { return dynamic_cast<engine::Menu*>(layer()->getChildByTag(16)); }
    engine::Menu* nextMenu() const { return dynamic_cast<engine::Menu*>(layer()->getChildByTag(15)); }
    engine::MenuItem* titleItem() const { return play::PlayWorld::item(rowMenu(), 0); }
    engine::MenuItem* selectItem() const { return play::PlayWorld::item(rowMenu(), 1); }
    engine::MenuItem* shareItem() const { return play::PlayWorld::item(rowMenu(), 2); }
    engine::MenuItem* shopItem() const { return play::PlayWorld::item(rowMenu(), 3); }
    engine::MenuItem* nextItem() const { return play::PlayWorld::item(nextMenu(), 0); }

    /// The popups on the screen, oldest first.
    std::vector<PopupCreator*> popups() const
    {
        std::vector<PopupCreator*> found;
        for (engine::Node* child : ScreenWorld::childrenTagged(layer(), 20)) {
            if (auto* popup = dynamic_cast<PopupCreator*>(child)) found.push_back(popup);
        }
        return found;
    }

    ShopScene* shop() const
    {
        for (engine::Node* child : ScreenWorld::childrenTagged(layer(), 20)) {
            if (auto* shop = dynamic_cast<ShopScene*>(child)) return shop;
        }
        return nullptr;
    }

    /// The popups by kind, oldest first: "coin" for the earned coin, "offer" for the video offer.
    std::vector<std::string> popupKinds() const
    {
        std::vector<std::string> kinds;
        for (PopupCreator* popup : popups()) {
            if (itemShowing(popup, "main_popup_btn_y.png")) {
                kinds.push_back("offer");
            } else if (itemShowing(popup, "hint_btn_close.png")) {
                kinds.push_back("coin");
            } else {
                kinds.push_back("?");
            }
        }
        return kinds;
    }

    /// The first item below `node` whose normal picture is the frame `picture`, or null.
    static engine::MenuItem* itemShowing(const engine::Node* node, const std::string& picture)
    {
        for (engine::Node* child : node->getChildren()) {
            if (ScreenWorld::showsPicture(child, picture)) return dynamic_cast<engine::MenuItem*>(child);
            if (engine::MenuItem* inner = itemShowing(child, picture)) return inner;
        }
        return nullptr;
    }

    /// Presses the button of the newest popup of `kind`: "yes" or "no" of the offer, "close" of the coin popup.
    void answer(const std::string& button)
    {
        const std::string picture = button == "yes" ? "main_popup_btn_y.png"
                                    : button == "no" ? "main_popup_btn_n.png"
                                                     : "hint_btn_close.png";
        std::vector<PopupCreator*> shown = popups();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (engine::MenuItem* item = itemShowing(*it, picture)) {
                _world.tap(item);
                return;
            }
        }
        ADD_FAILURE() << "no popup shows " << picture;
    }

    static void post(const char* event, std::optional<bool> payload)
    {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        if (payload) {
            const engine::Value value(*payload);
            dispatcher->dispatchCustomEvent(event, &value);
        } else {
            dispatcher->dispatchCustomEvent(event);
        }
    }

    static void videoCompleted(std::optional<bool> watched) { post(PlatformEvents::VideoCompleted, watched); }

private:
    ScreenWorld& _world;
};

} // namespace screens
