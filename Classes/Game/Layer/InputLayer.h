#pragma once

#include "engine/base/Color.h"
#include "engine/base/Map.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"

#include <array>
#include <vector>

class GameScene;
class TouchDelegate;
class TouchPoint;

/// Turns the engine's touches into `TouchDelegate` calls with window points, and keeps a coarse touch status
/// (no finger, finger on the left or the right half of the window) and the movement between move events.
///
/// The layer takes touches one at a time and claims each one that begins while no other finger is down; a
/// second finger is left unclaimed, so that it cannot take over the first one's drag. Its multi-touch path, which marks each finger
/// with a `TouchPoint` and reduces several fingers to the newest, is kept for a layer switched to all-at-once
/// touches; the engine delivers nothing to it otherwise.
class InputLayer : public engine::Layer {
public:
    enum TouchStatus : int {
        TouchStatusNone = 1,
        /// A finger at or left of half the window width.
        TouchStatusLeft = 2,
        TouchStatusRight = 4,
    };

    static InputLayer* create();

    InputLayer();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// Forwarded as an end, so that the delegate lets go of whatever the finger was dragging.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    /// The receiver of the calls; not owned.
    virtual TouchDelegate* getTouchDelegate() const;
    virtual void setTouchDelegate(TouchDelegate* touchDelegate);

    TouchStatus getTouchStatus() const;
    /// Tells the delegate the status `point` gives (none when not `isDown`), and its change when it changed.
    void setTouchStatus(engine::Vec2 point, bool isDown);
    /// Tells the delegate the movement from the previous move event to `point`; (0, 0) for the first one after
    /// `init`, and measured from the previous touch's last move otherwise.
    void setTouchMoved(engine::Vec2 point);
    /// The play scene two levels up (the scene holding the layer that owns this one), or null.
    GameScene* getGameScene() const;

private:
    /// Marker colours by touch id: yellow, blue, green, red, magenta.
    static const std::array<engine::Color3B, 5> touchColors;

    /// The colour of id modulo the table's size, so that no id (5 and more, or negative) reads outside it.
    static engine::Color3B touchColorFor(int touchId);
    /// The newest finger's marker, or null when it has none.
    static TouchPoint* newestTouchPoint();

    /// Shared by every input layer; each new layer starts them afresh.
    static engine::Map<int, TouchPoint*> touchPoints;
    /// The ids of the fingers down, oldest first.
    static std::vector<int> touchIds;

    static constexpr int NO_TOUCH = -1;

    TouchStatus _touchStatus = TouchStatusNone;
    /// The id of the finger being followed, or NO_TOUCH.
    int _claimedTouchId = NO_TOUCH;
    engine::Vec2 _lastMovePosition;
    TouchDelegate* _touchDelegate = nullptr;
};
