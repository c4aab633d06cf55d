#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/NodeActions.h"
#include "engine/scheduler/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class EventDispatcher;
class GLProgram;
class NodeListeners;
class Renderer;
class Scene;
class Texture2D;
class Touch;
struct Vertex;

/// A node of the scene graph: a transform, children drawn in z order, actions, timers and touch listeners.
///
/// Position, scale and rotation are in the parent's space; the anchor point is a fraction of the content size and
/// is where the position lies. Children are kept in drawing order: by z, then by the order they were added.
class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;

    virtual bool init() { return true; }

    // --- Transform -----------------------------------------------------------------------------------------------
    const Vec2& getPosition() const { return _position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    /// The uniform scale; the x scale when the two differ.
    float getScale() const { return _scaleX; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);

    /// Degrees, clockwise positive.
    float getRotation() const { return _rotation; }
    virtual void setRotation(float degrees);

    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    /// The anchor point in the node's own units (anchor times content size).
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);
    /// When set, the position is where the node's bottom-left corner lies (layers, scenes and menus do this).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    /// The node's content rectangle in its parent's space, after scale and rotation.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    /// To the space of the root of the node's tree (window coordinates for a node in the running scene).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- Appearance ----------------------------------------------------------------------------------------------
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible);

    const Color3B& getColor() const { return _realColor; }
    virtual void setColor(const Color3B& color);
    /// The colour drawn: the node's colour times its parent's displayed colour when the parent cascades colour.
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    std::uint8_t getOpacity() const { return _realOpacity; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    void setCascadeOpacityEnabled(bool enabled);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

    // --- Identity ------------------------------------------------------------------------------------------------
    static constexpr int INVALID_TAG = -1;
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    // --- Children ------------------------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    /// Every addChild form ends here, so a node that keeps its children elsewhere overrides this one.
    virtual void addChild(Node* child, int localZOrder, int tag);
    /// The first child in drawing order with `tag`, or null.
    Node* getChildByTag(int tag) const;
    /// The first child in drawing order named `name`, or null.
    Node* getChildByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    /// Removes `child`; with cleanup its actions, timers and listeners (and its children's) go too.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    int getLocalZOrder() const { return _localZOrder; }
    /// Changes the node's z among its siblings; it goes after the siblings of the same z.
    virtual void setLocalZOrder(int z);
    void reorderChild(Node* child, int localZOrder);

    // --- Life cycle ----------------------------------------------------------------------------------------------
    /// Called when the node joins a running scene (the node first, then its children).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves a running scene (the node stops first, then its children leave).
    virtual void onExit();
    /// Stops the node's actions, timers and listeners, and its children's.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    /// The scene at the root of the node's tree, or null.
    Scene* getScene() const;

    // --- Drawing -------------------------------------------------------------------------------------------------
    /// Draws the node and its children: negative z behind the node, the rest in front.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags);
    /// Draws the node itself; `transform` maps the node's space to window coordinates.
    virtual void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags);
    /// The order of the node's drawing in the render pass (lower first; equal values keep the visit order).
    float getGlobalZOrder() const { return _globalZOrder; }
    void setGlobalZOrder(float globalZOrder) { _globalZOrder = globalZOrder; }
    /// The shader program the node draws with; null draws with the kind's standard program.
    GLProgram* getGLProgram() const { return _glProgram; }
    void setGLProgram(GLProgram* program);

    // --- Actions -------------------------------------------------------------------------------------------------
    /// Runs `action`; on a node that is not running yet it starts when the node enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(ActionTag tag);
    Action* getActionByTag(ActionTag tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Scheduling ----------------------------------------------------------------------------------------------
    /// Calls `update(dt)` every frame; lower priorities first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = Scheduler::REPEAT_FOREVER,
                  float delay = 0);
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = Scheduler::REPEAT_FOREVER,
                  float delay = 0)
    {
        schedule(static_cast<SEL_SCHEDULE>(selector), interval, repeat, delay);
    }
    void scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay)
    {
        schedule(static_cast<SEL_SCHEDULE>(selector), 0, 0, delay);
    }
    void unschedule(SEL_SCHEDULE selector);
    template <class T>
    void unschedule(void (T::*selector)(float))
    {
        unschedule(static_cast<SEL_SCHEDULE>(selector));
    }
    bool isScheduled(SEL_SCHEDULE selector) const;
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const
    {
        return isScheduled(static_cast<SEL_SCHEDULE>(selector));
    }
    /// Timers known by a key instead of a member function.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Removes every timer and the per-frame update of this node.
    void unscheduleAllCallbacks();

    /// Holds the node's actions and timers (not its children's) until `resume`.
    void pause();
    void resume();

protected:
    /// The program the node draws with: its own, else the renderer's standard program `standardName`.
    GLProgram* getProgramToDrawWith(Renderer* renderer, const char* standardName) const;
    /// Puts `quad` (corners in the node's space, in the order bottom-left, bottom-right, top-left, top-right)
    /// into the frame: moved by `transform`, in `color` (premultiplied), over `texture` (none for a plain colour),
    /// with the node's program or the standard one for it.
    void drawQuad(Renderer* renderer, const AffineTransform& transform, const Texture2D* texture, Vertex quad[4],
                  const Color4B& color) const;

    /// The director's scheduler, actions and event dispatcher, read from the node services when the node is made.
    Scheduler* _scheduler;
    NodeActions* _actionManager;
    EventDispatcher* _eventDispatcher;
    /// The event dispatcher as the node sees it, retained so that a node outliving the director can still leave.
    NodeListeners* _listeners;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void markTransformDirty() { _transformDirty = true; }

    Vec2 _position;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    Color3B _realColor;
    Color3B _displayedColor;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;
    Node* _parent = nullptr;
    Vector<Node*> _children;
    bool _running = false;
    bool _transitionFinished = false;

    float _globalZOrder = 0;
    GLProgram* _glProgram = nullptr;
};

} // namespace engine
