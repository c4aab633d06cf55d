#pragma once

#include "Scene/GameMode.h"

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class EventCustom;
class EventListenerCustom;
class Label;
class Ref;
class Scene;
} // namespace engine

class PopupCreator;

/// The result screen after every cleared stage: the next-stage button, a row of title, stage select, share and
/// shop, the stage-clear logo and the player's car. It shares the cleared stage as a text, opens the shop over
/// itself, and grants the rewards: a hint coin for the first clear of every twentieth stage, and after every
/// fourth game end the offer of a rewarded video for one more.
class ClearLayer : public engine::Node {
public:
    /// A new scene holding the layer (z-order and tag 1).
    static engine::Scene* sceneWithResult(GameMode mode, long long score);
    /// Null when the layer cannot be built.
    static ClearLayer* createWithResult(GameMode mode, long long score);
    bool initWithResult(GameMode mode, long long score);
    /// Builds the screen and runs the reward step.
    void initPortraitLayout();

    /// Unloads the screen's own sprite sheet and its texture.
    ~ClearLayer() override;
    /// The new-record check, then the storage-permission listener.
    void onEnter() override;
    /// Starts the result music.
    void onEnterTransitionDidFinish() override;
    /// Removes this layer's own listeners (not its children's).
    void onExit() override;

    virtual GameMode getGameMode() const;
    virtual long long getScorePoint() const;
    virtual void setScorePoint(long long score);
    /// A picture to share with the text; empty in the screen flow, so shares are text only.
    virtual const std::string& getFilePath() const;
    virtual void setFilePath(std::string path);
    virtual engine::Label* getScoreTitleLabel() const;
    virtual engine::Label* getScoreLabel() const;
    virtual engine::Label* getScorePtLabel() const;
    virtual engine::Label* getBestTitleLabel() const;
    virtual engine::Label* getBestLabel() const;
    virtual engine::Label* getBestPtLabel() const;
    /// Always null: nothing adds the new-record mark.
    virtual engine::Node* getNewRecord() const;

    void titleTouched(engine::Ref* sender);
    void selectTouched(engine::Ref* sender);
    void twitterTouched(engine::Ref* sender);
    void shopTouched(engine::Ref* sender);
    /// The next-stage button: the next stage of the level, or the first of the next level after its last.
    void retryTouched(engine::Ref* sender);

    /// Shares with the picture at filePath when `granted`, else the text alone.
    void tweetWithPermission(bool granted);
    /// Shares the cleared level and stage; with `imagePath` not empty, that picture too.
    void tweet(const std::string& imagePath);

    /// The score block (tag 5), its bottom at `y`.
    void setScoreLabel(float y);
    /// The best-score block (tag 8), its bottom at `y`, at the right edge.
    void setBestScoreLabel(float y);
    /// Writes "tweet_img.png" into the writable folder: "screenshot.png" from there centred on white, half as
    /// high as wide. Its full path, or "" when it could not be made.
    std::string createResultImg();
    /// Turns the share item (tag 17 of the next-stage menu) into a framed thumbnail of filePath that grows in;
    /// does nothing without that item.
    void createShareButton();
    /// The ending particles (tag 19) above the top of the screen.
    void particleEnding();
    void callReviewPopup(float dt);

    /// The video offer, when it is due on this screen.
    void giftTouched(engine::Ref* sender);
    bool showVideoAd();
    /// "Video_Completed" after the accepted offer.
    void adBonusCallBack(engine::EventCustom* event);

private:
    /// Loads the screen's own sprite sheet.
    ClearLayer();
    /// Scales `popup` by the device scale and adds it at `position` with the popups' tag.
    void showPopup(PopupCreator* popup, float x, float y);
    /// The earn-coin popup for one coin; its close button runs `afterClose` (may be empty) and then closes it.
    void showEarnedCoin(std::function<void()> afterClose);
    void stopVideoCompletedListener();
    /// Stops the music, plays the button sound and reports `event`: how every button that leaves the screen starts.
    void leaveWith(const char* event);

    GameMode _gameMode = GameModeNormal;
    long long _scorePoint = 0;
    std::string _filePath;
    engine::Label* _scoreTitleLabel = nullptr;
    engine::Label* _scoreLabel = nullptr;
    engine::Label* _scorePtLabel = nullptr;
    engine::Label* _bestTitleLabel = nullptr;
    engine::Label* _bestLabel = nullptr;
    engine::Label* _bestPtLabel = nullptr;
    engine::Node* _newRecord = nullptr;
    engine::Size _winSize;
    engine::EventListenerCustom* _videoCompletedListener = nullptr;
    bool _giftFlag = false;
};
