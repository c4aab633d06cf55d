#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
}

/// The screen between the title and stage select: the ten levels as a vertical list of picture buttons in a
/// scroll view, the locked ones marked, leading to stage select of the chosen level, back to the title or to the
/// shop. A level opens once 15 stages of the level before it are cleared; level 1 is always open. Everything it
/// needs later is found again through its children and the button tags.
class SelectLevelScene : public engine::Scene {
public:
    /// Null when the scene cannot be built.
    static SelectLevelScene* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;

    void homeTouched(engine::Ref* sender);
    void shopTouched(engine::Ref* sender);
    void buttonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

    bool checkIsUnlockLevel(int level);
    int getRequiredStageUnlock(int level);
    /// Counts over stages 1 to 100; stages past 60 never exist, so they never count.
    int getTotalClearStageByLevel(int level);

private:
    /// The notice that `level` is still locked, over the list until its close button removes it.
    void showLockedNotice(int level);
};
