#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Event;
class EventListener;
class Touch;

/// A node that spans the window and can take touches.
class Layer : public Node {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;

    /// Turns touch input on or off; the layer's listener has scene-graph priority.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    /// Chooses which handlers receive touches; takes effect at once when touch input is on.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return _touchMode; }
    /// In one-by-one mode, whether a claimed touch is hidden from the listeners behind this layer.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return _swallowsTouches; }

    /// One-by-one handlers; returning true from began claims the touch. The default claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// All-at-once handlers.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

    Layer() = default;
    ~Layer() override;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    EventListener* _touchListener = nullptr;
    TouchMode _touchMode = TouchMode::AllAtOnce;
    bool _swallowsTouches = true;
};

} // namespace engine
