#pragma once

#include "Scene/GameMode.h"

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

#include <string>

namespace engine {
class EventCustom;
class Label;
class MenuItem;
class Ref;
} // namespace engine

/// The title screen, itself the scene: the title pictures, start, help (the tutorial again), the hint-coin shop
/// twice (a shop button and a coin button with the coin total), the daily gift with its countdown, the sound
/// switch and share. Building it also loads the stage and hint lists when they are still empty. It shows the
/// house-ad popup when the app's Java side asks for it.
///
/// Its sprite sheet "title_gameimage.plist" lives as long as a title screen does.
class TitleLayer : public engine::Scene {
public:
    /// Null when the screen cannot be built.
    static TitleLayer* create();
    /// What callers hand to the director's replace-scene (or run first at start-up).
    static engine::Scene* scene();

    TitleLayer();
    ~TitleLayer() override;

    bool init() override;
    /// Builds the screen, registers the "housead" listener and sets the gift's state.
    void initPortraitLayout();
    /// A title in landscape stays empty.
    void initLandscapeLayout();

    /// Tells the app's Java side the screen is shown, starts the title music (paused at once when the app has
    /// just ended a session, "isEnding") and listens for the storage-permission answer.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    /// Removes this screen's listeners first.
    void onExit() override;
    /// The gift's countdown, while it waits.
    void update(float dt) override;

    void startTouched(engine::Ref* sender);
    void helpTouched(engine::Ref* sender);
    void shopTouched(engine::Ref* sender);
    /// The coin button: as the shop button.
    void hintTouched(engine::Ref* sender);
    /// The sound switch: both switches on or off together, with the music; no button sound.
    void soundTouched(engine::Ref* sender);
    /// Share: a capture of the screen with the share text.
    void twitterTouched(engine::Ref* sender);
    /// Claims the daily gift and shows what it gave.
    void giftTouched(engine::Ref* sender);

    /// The tutorial on the first run (ending in level select), level select afterwards; the mode is not used.
    void gameStart(GameMode mode);
    void gameStart();

    // Nothing on the screen reaches these.
    void rankingTouched(engine::Ref* sender);
    void houseAdTouched(engine::Ref* sender);
    void moreAppsTouched(engine::Ref* sender);
    /// Runs on every entry; no item of the screen has the badge's tag, so nothing is marked.
    void setNewBadge();
    /// Always null: the screen has no best-points label.
    engine::Label* getBestLabel() const;
    /// Enables or disables the menus 7, 8, 10, 11 and 12 where they exist (not the coin-and-gift menu).
    void setTitleMenusEnabled(bool enabled);

    /// Builds the house-ad popup, unless one is shown already; the event is not used.
    void addHouseAdLayout(engine::EventCustom* event);
    /// Removes the house-ad popup, all its pieces.
    void removeHouseAdLayout();
    /// Opens the promoted page; the popup goes one frame later.
    void houseAdPopupTouched(engine::Ref* sender);
    /// Tells the Java side the title is shown again; the popup goes at once.
    void houseAdCloseTouched(engine::Ref* sender);

    /// With an image: the busy indicator, then a capture of the next frame into "result.png" (one capture at a
    /// time); without: the share text alone, at once.
    void tweetWithPermission(bool withImage);
    /// The capture's completion: hides the indicator and shares, with the picture when it was written.
    void afterCaptured(bool succeeded, const std::string& path);
    /// Shares the text, with the picture at `imagePath` unless it is empty.
    void tweet(const std::string& imagePath);

private:
    void initGiftState();
    /// The tutorial takes over from here; `backToTitle` says where it ends.
    void openTutorial(bool backToTitle);
    /// Level select takes over from here.
    void openLevelSelect();
    /// The shop takes over from here.
    void openShop();

    bool _isPortrait = false;
    engine::Size _winSize;
    engine::Vec2 _centre;
    engine::Label* _giftTimerLabel = nullptr;
    engine::Label* _hintCoinLabel = nullptr;
    engine::MenuItem* _giftButton = nullptr;
    /// A capture asked for and not yet completed.
    bool _isCapturing = false;
};
