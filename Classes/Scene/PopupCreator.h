#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {
class Label;
class Menu;
class Ref;
class Sprite;
} // namespace engine

/// The game's modal popups: a node the size of the visible area that dims everything under it, takes every
/// touch that its own buttons do not, and shows a framed picture in the device's language with one or two
/// buttons and, for some kinds, numbers. The caller scales, places and adds the popup, with its tag as its
/// z-order, and finds it again by that tag.
class PopupCreator : public engine::Node {
public:
    /// The daily gift: today's coins and the next gift's. The callback and `frame` are not used (the frame comes
    /// from the language table); the close button only closes.
    static PopupCreator* createPopupDailyReward(const engine::MenuCallback& callback, std::string frame,
                                                std::string closeButton, int today, int next);
    /// The notice of a locked level, with the number of the level before. The callback, `frame` and `required`
    /// are not used; the close button only closes.
    static PopupCreator* createPopupInform(const engine::MenuCallback& callback, std::string frame,
                                           std::string closeButton, int level, int required);
    /// The offer of a rewarded video: yes runs `ok` and leaves the popup to its owner, no runs `cancel` and closes.
    static PopupCreator* createPopupWatchedVideo(const engine::MenuCallback& ok, const engine::MenuCallback& cancel);
    /// The notice of an earned hint coin, showing the coin total as it is now (`amount` is not shown). With
    /// `closeRunsCallback` the close button runs `callback` and leaves the popup to its owner; without, it closes.
    static PopupCreator* createPopupInformEarnHintCoin(const engine::MenuCallback& callback, int amount,
                                                       bool closeRunsCallback);

    PopupCreator() = default;
    ~PopupCreator() override = default;

    bool initPopupDailyReward(const engine::MenuCallback& callback, std::string frame, std::string closeButton,
                              int today, int next);
    bool initPopupInform(const engine::MenuCallback& callback, std::string frame, std::string closeButton,
                         int level, int required);
    bool initPopupWatchedVideo(const engine::MenuCallback& ok, const engine::MenuCallback& cancel);
    bool initPopupInformEarnHintCoin(const engine::MenuCallback& callback, int amount, bool closeRunsCallback);

    /// Takes the visible size, centres the anchor, and swallows every touch that reaches the popup itself.
    void baseInit();
    /// The button sound; the pressed item is disabled, so it cannot fire twice; then the ok callback, if any.
    void okTouched(engine::Ref* sender);
    /// As `okTouched` with the cancel callback, then the popup closes.
    void cancelTouched(engine::Ref* sender);
    /// Removes the popup from its parent with cleanup.
    void closePopup();

private:
    /// Runs `step` of a factory on a new popup: the popup autoreleased, or null when the step fails.
    template <class Init>
    static PopupCreator* build(Init step);
    /// The dim layer, added first so that it lies under everything else.
    void addDimLayer();
    /// The frame picture of the language table's `key`, at (visible width / 2, `heightShare` of its height).
    engine::Sprite* addFrame(const std::string& key, float heightShare);
    /// A menu of one button at `menuX` and `bottomGap` button heights above `frameBottom`.
    void addCloseMenu(const std::string& picture, const engine::MenuCallback& callback, float menuX,
                      float frameBottom, float bottomGap);
    static engine::Label* numberLabel(int number, float fontSize);
    static bool isJapanese();

    engine::Size _visibleSize;
    engine::MenuCallback _okCallback;
    engine::MenuCallback _cancelCallback;
};
