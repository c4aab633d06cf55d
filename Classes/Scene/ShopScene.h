#pragma once

#include "Scene/GameSceneCode.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventCustom;
class Label;
class Ref;
class Scene;
} // namespace engine

/// The hint-coin shop: the coin total and a list whose one item watches a rewarded video for one coin. It is a
/// scene of its own (from the title and level select) or an overlay on the running screen (stage select, the
/// play layers, the result screen), and takes every touch while it stands.
///
/// An overlay follows one protocol, which `openOverlay` runs: `createWithScene(code, 0)`,
/// `setShouldRemoveNode(true)`, the middle of the visible area, then added to the caller with its tag as z-order
/// (stage select 8, result screen 20, tile-map play layer 207, board layer 208).
class ShopScene : public engine::Node {
public:
    /// A new scene holding the shop at the middle of the visible area (z-order and tag 1).
    static engine::Scene* sceneWithScene(GameSceneCode code, long long value);
    /// The shop over `parent`, added with `tag` as tag and z-order; its back button removes it again. Null when
    /// the shop cannot be built.
    static ShopScene* openOverlay(engine::Node* parent, GameSceneCode code, int tag);
    /// Null when the shop cannot be built. `value` is the score a rebuilt result screen shows.
    static ShopScene* createWithScene(GameSceneCode code, long long value);
    bool initWithScene(GameSceneCode code, long long value);
    ~ShopScene() override = default;

    /// Whether the back button removes the shop from its parent instead of changing the scene.
    virtual bool getShouldRemoveNode() const;
    virtual void setShouldRemoveNode(bool remove);

    /// The back button.
    void homeTouched(engine::Ref* sender);
    /// Touches of the list's items.
    void buttonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void acceptedWatchVideo();
    bool showVideoAd();
    /// "Video_Completed": every watched video counts while the shop stands, whoever started it.
    void adBonusCallBack(engine::EventCustom* event);
    void rewardAfterWatchedVideo();

    GameSceneCode getSceneCode() const { return _sceneCode; }
    long long getCarriedValue() const { return _carriedValue; }
    engine::Label* getHintCoinLabel() const { return _hintCoinLabel; }

private:
    /// Puts the label at its place for the width of its text: the total grows to the right of the coin.
    void placeHintCoinLabel();

    bool _shouldRemoveNode = false;
    engine::Label* _hintCoinLabel = nullptr;
    GameSceneCode _sceneCode = GameSceneCodePop;
    long long _carriedValue = 0;
};
