#pragma once

#include "Utils/ModalLayer.h"

#include "engine/base/Vector.h"

#include <functional>

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine

/// A modal overlay of help pages over a full-screen backdrop; a tap on the backdrop fades it out and removes it,
/// running the opener's close callback just before. Its page list holds one page, so it builds no page arrows
/// and no page dots. No screen opens it: the title's help button replays the tutorial.
class HelpLayer : public ModalLayer {
public:
    /// `onClose` may be empty. Null when the overlay cannot be built.
    static HelpLayer* create(const std::function<void()>& onClose);

    ~HelpLayer() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool init(const std::function<void()>& onClose);

    void moveLeft(engine::Ref* sender);
    void moveRight(engine::Ref* sender);
    /// To the page of the sender's tag (a dot's page index).
    void moveByNavigation(engine::Ref* sender);
    /// Slides the pages to `index`; an index out of range or equal to the page shown is ignored.
    void moveHelpTo(int index);
    /// Fades the backdrop and the page out; 0.3 s later runs the close callback and removes the overlay.
    void closeHelp(engine::Ref* sender);

    int getHelpPageIndex() const { return _helpPageIndex; }

private:
    void buildNavigation();

    std::function<void()> _closeCallback;
    int _helpPageIndex = 0;
    int _helpPageCount = 0;
    float _pageMoveDuration = 0;
    bool _showsDots = false;
    bool _showsArrows = false;
    engine::Vector<engine::Sprite*> _helpPages;
    engine::Sprite* _dotHighlight = nullptr;
    engine::Menu* _dotMenu = nullptr;
};
