#include "desktop/route/Tour.h"

#include "desktop/route/RouteWriter.h"

#include <cstdio>

namespace route {

namespace {

// A screen that a tap opens is drawn a few frames later.
constexpr float kSettle = 0.1f;
// The tutorial's step 3 comes 5.0 s after it is entered; each completed drag leads on 0.5 s later.
constexpr float kTutorialToStep3 = 5.2f;
constexpr float kTutorialNextStep = 0.7f;
// Step 5's drive-out (0.5 s) and wait (0.5 s), then step 6, which leads out 2.0 s later.
constexpr float kTutorialToStep6 = 1.2f;
constexpr float kTutorialStep6ToEnd = 2.2f;
// The loading overlay shows its start button 3.3 s after it opens.
constexpr float kLoadingWait = 3.5f;
constexpr float kDrag = 0.2f;
// The clear's 1.0 s and the hand-over's 0.7 s, with the result screen settled after them.
constexpr float kClearToResult = 2.5f;

} // namespace

std::vector<std::string> writeTour(RouteWriter& route, const std::string& shotsFolder)
{
    std::vector<std::string> shots;
    auto shot = [&](const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02zu-", shots.size() + 1);
        shots.push_back(shotsFolder + "/" + number + name + ".png");
        route.screenshot(shots.back());
    };

    route.comment("the title of a first run").wait(0.5f);
    shot("title");
    route.comment("the daily gift, its popup, closed");
    route.tap(route.titleGiftButton()).wait(0.5f);
    shot("daily-gift");
    route.tap(route.giftPopupCloseButton()).wait(0.3f);
    shot("gift-claimed");

    route.comment("start: the tutorial of a first run, then level select");
    route.tap(route.titleStartButton()).wait(kTutorialToStep3);
    shot("tutorial-step-3");
    const std::vector<RouteWriter::Drag> tutorial = route.tutorialDrags();
    route.drag(tutorial[0].from, tutorial[0].to, kDrag).wait(kTutorialNextStep);
    shot("tutorial-step-4");
    route.drag(tutorial[1].from, tutorial[1].to, kDrag).wait(kTutorialNextStep);
    shot("tutorial-step-5");
    route.drag(tutorial[2].from, tutorial[2].to, kDrag).wait(kTutorialToStep6);
    shot("tutorial-step-6");
    route.wait(kTutorialStep6ToEnd);
    shot("level-select");

    route.comment("level 1, stage 1: the loading overlay, then play");
    route.tap(route.levelButton(1)).wait(0.5f);
    shot("stage-select");
    route.tap(route.stageButton(1, 1)).wait(0.5f);
    shot("loading");
    route.wait(kLoadingWait - 0.5f);
    shot("loading-done");
    route.tap(route.loadingStartButton(1)).wait(0.5f);
    shot("play-1-1");
    for (const RouteWriter::Drag& drag : route.hintDrags(1, 1)) route.drag(drag.from, drag.to, kDrag).wait(kDrag);
    shot("play-1-1-solved");

    route.comment("the result screen: share, then the next stage");
    route.wait(kClearToResult);
    shot("result");
    route.tap(route.resultShareButton(1, 1)).wait(0.2f);
    route.tap(route.resultNextStageButton(1, 1)).wait(0.5f);
    shot("play-1-2");

    route.comment("pause, stage select, and back to the title");
    route.tap(route.pauseButton(1, 2)).wait(kSettle);
    shot("pause");
    route.tap(route.pauseStageSelectButton(1, 2)).wait(0.5f);
    shot("stage-select-again");
    route.tap(route.stageSelectBackButton(1)).wait(0.5f);
    shot("level-select-again");
    route.tap(route.levelSelectBackButton()).wait(0.5f);
    shot("title-again");
    route.quit();
    return shots;
}

} // namespace route
