#pragma once

// Writes the desktop program's timed-input scripts from the real screens, so that new art or data cannot silently
// break a route: each screen is built in-process at the program's frame size, after the application's own launch,
// and its buttons are found by their tags; the drags of a stage replay its shipped hint in the board geometry.
//
//     route::RouteWriter route;                    // the program's default frame
//     route.tap(route.levelButton(1)).wait(0.5);
//     route.screenshot(folder + "/level.png");
//     std::string script = route.text();
//
// Steps that open a screen wait for it to settle; the script ends where the route ends.

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace route {

class RouteWriter {
public:
    explicit RouteWriter(const engine::Size& frame = {640, 1136});
    ~RouteWriter();
    RouteWriter(const RouteWriter&) = delete;
    RouteWriter& operator=(const RouteWriter&) = delete;

    RouteWriter& tap(const engine::Vec2& point);
    RouteWriter& drag(const engine::Vec2& from, const engine::Vec2& to, float seconds);
    RouteWriter& wait(float seconds);
    RouteWriter& screenshot(const std::string& file);
    RouteWriter& background();
    RouteWriter& foreground();
    RouteWriter& comment(const std::string& text);
    RouteWriter& quit();
    /// The script so far.
    std::string text() const { return _text.str(); }

    /// Where the screens' buttons are, in the script's coordinates.
    engine::Vec2 titleStartButton();
    /// The title's sound switch, the first item of its lower menu.
    engine::Vec2 titleSoundSwitch();
    /// The title's daily gift, and the close button of the popup that claiming it opens.
    engine::Vec2 titleGiftButton();
    engine::Vec2 giftPopupCloseButton();
    engine::Vec2 levelButton(int level);
    engine::Vec2 levelSelectBackButton();
    engine::Vec2 stageSelectBackButton(int level);
    engine::Vec2 stageButton(int level, int stage);
    /// The loading overlay's start button (over stage select of `level`).
    engine::Vec2 loadingStartButton(int level);
    /// The play scene's pause button and the pause overlay's back-to-game button.
    engine::Vec2 pauseButton(int level, int stage);
    engine::Vec2 backToGameButton(int level, int stage);
    /// The pause overlay's button to stage select.
    engine::Vec2 pauseStageSelectButton(int level, int stage);
    /// The result screen's share and next-stage buttons after a clear of `level`, `stage`.
    engine::Vec2 resultShareButton(int level, int stage);
    engine::Vec2 resultNextStageButton(int level, int stage);

    /// The drags that replay the shipped hint of the stage, from the board's first position: each from the
    /// middle of the moved block's anchor cell to the middle of its target cell.
    struct Drag {
        engine::Vec2 from;
        engine::Vec2 to;
    };
    std::vector<Drag> hintDrags(int level, int stage);
    /// The tutorial's three drags, from its pieces as laid out (they stand still until their step): the vertical
    /// car up to the player's row, the horizontal car to the left end, the player's car down past the pointer.
    std::vector<Drag> tutorialDrags();

    /// The middle of `node` in window points.
    static engine::Vec2 centerOf(const engine::Node* node);

private:
    struct Screens;
    std::unique_ptr<Screens> _screens;
    std::ostringstream _text;
};

} // namespace route
