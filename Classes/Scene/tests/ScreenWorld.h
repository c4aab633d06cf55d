#pragma once

// The world a screen test runs in: the play world (built resources, fresh singletons, recording audio) with the
// sheets that the screens around play draw from, as start-up loads them, and helpers that look into the scene.

#include "Game/Layer/tests/PlayWorld.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/PageView.h"

#include <string>
#include <vector>

namespace screens {

class ScreenWorld : public play::PlayWorld {
public:
    explicit ScreenWorld(const engine::testing::Harness::Options& options = {}) : PlayWorld(options)
    {
        for (const char* sheet : {"main_gameimage2.plist", "main_gameimage3.plist", "title_gameimage.plist",
                                  "housead_image.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
    }

    engine::Scene* running() const { return harness.director()->getRunningScene(); }

    template <class T>
    T* runningAs() const
    {
        return dynamic_cast<T*>(running());
    }

    /// Runs `scene` and lets the frames of a first page turn pass.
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

    /// Whether `node` is a sprite showing the cached frame `name`.
    static bool shows(const engine::Node* node, const std::string& name)
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    }

    /// Whether `item` is a sprite item whose normal picture is the cached frame `name`.
    static bool showsPicture(const engine::Node* item, const std::string& name)
    {
        auto* sprite = dynamic_cast<const engine::MenuItemSprite*>(item);
        return sprite && shows(sprite->getNormalImage(), name);
    }

    /// The children of `parent` with `tag`, in the order they were added.
    static std::vector<engine::Node*> childrenTagged(const engine::Node* parent, int tag)
    {
        std::vector<engine::Node*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (child->getTag() == tag) found.push_back(child);
        }
        return found;
    }

    /// Every label below `node`, depth first in child order.
    static std::vector<engine::Label*> labelsBelow(const engine::Node* node)
    {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
            for (engine::Label* inner : labelsBelow(child)) labels.push_back(inner);
        }
        return labels;
    }

    /// The bounding box of `node` in window points.
    static engine::Rect worldBox(const engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
        engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y));
    }
};

} // namespace screens
