#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
class MenuItem;
class PageView;
class Ref;
class Sprite;
} // namespace engine

/// The 60 stages of the current level as numbered picture buttons on pages of 25 (five by five) in a horizontally
/// paged view, with page dots and two arrows. A button shows whether its stage is cleared, locked, or still holds
/// the hint coin of a first clear (stages 20, 40, 60). Pressing an open stage makes it the current stage and puts
/// the loading overlay over the screen, whose start button opens the play scene.
class SelectStageScene : public engine::Scene {
public:
    /// Null when the scene cannot be built.
    static SelectStageScene* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;

    void backTouched(engine::Ref* sender);
    void shopTouched(engine::Ref* sender);
    void buttonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    /// Puts the loading overlay over the screen; its start button calls `playTouched`.
    void checkThenAddLoadingLayer();
    void playTouched(engine::Ref* sender);
    void previousPageTouched(engine::Ref* sender);
    void nextPageTouched(engine::Ref* sender);
    /// Moves the highlighted dot onto the dot of the page shown.
    void updateDot();
    /// The dot follows the page; each arrow shows only where there is a page to turn to.
    void checkEnableButtons();

    engine::PageView* getPageView() const { return pageView; }

private:
    void addStageButton(engine::Node* page, int stage, const engine::Vec2& position);

    engine::Sprite* pageOnDot = nullptr;
    std::vector<engine::Sprite*> pageDots;
    engine::MenuItem* previousButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::PageView* pageView = nullptr;
    int pageCount = 0;
};
