/*
 * Keeps a retained tree of nodes, works out where each one lies and how it is coloured, and
 * forwards its actions and timers to shared services. A tree is built with addChild, which sorts
 * the child in, gives it its inherited colour and opacity, and enters it if the parent is already
 * running. Each frame, visit walks the tree from the root, multiplying cached local matrices on
 * the way down, and draw overrides can hand their corners to the renderer through drawQuad. The
 * running flag ties the parts together: work registered while it is false starts paused, onEnter
 * resumes it and onExit pauses it again. Callbacks may change the child list, so the life cycle
 * loops run over copies of it.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"
#include "engine/scene/NodeListeners.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// One counter serves all parents. It starts at 1, so 0 remains the value of a node that was never
// inserted.
std::uint64_t nextOrderOfArrival()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

Node* Node::create()
{
    Node* node = new Node();
    node->init();
    // Gives up the creating reference to the autorelease pool, so a caller that wants to keep the
    // node must retain it or add it to a parent.
    node->autorelease();
    return node;
}

// The scheduler, actions and listeners are retained because the destructor still calls them; the
// event dispatcher pointer is only borrowed.
Node::Node()
{
    NodeServices& services = NodeServices::get();
    _scheduler = services.getScheduler();
    _actionManager = services.getNodeActions();
    _eventDispatcher = services.getEventDispatcher();
    _listeners = services.getNodeListeners();
    _scheduler->retain();
    _actionManager->retain();
    _listeners->retain();
}

Node::~Node()
{
    // Children are released by `_children`; they must not keep a pointer to a parent that is gone.
    for (Node* child : _children) child->_parent = nullptr;
    // All three services know this node by its address, so its entries must go before the memory
    // does, and before the references to the services are dropped below.
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _listeners->removeEventListenersForTarget(this);
    _listeners->release();
    _actionManager->release();
    _scheduler->release();
    if (_glProgram) _glProgram->release();
}

// --- Transform ---------------------------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    _position = position;
    // Only this node's own matrix becomes stale. The children's matrices are relative to this
    // node, so moving a parent costs nothing per child.
    markTransformDirty();
}

void Node::setScale(float scale)
{
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

// Writes both fields directly, so overrides of setScaleX and setScaleY are not reached from here.
void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX)
{
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    _rotation = degrees;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
    // The matrix contains the anchor in points, which is a fraction of this size, so a resize can
    // shift the node even though its position is the same.
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

// Rebuilds the matrix on the first request after a setter marked it stale and returns the cached
// copy otherwise. The cache members are mutable so that this can stay const.
AffineTransform Node::getNodeToParentTransform() const
{
    if (_transformDirty) {
        Vec2 anchor = getAnchorPointInPoints();
        // When the anchor is ignored, adding it here cancels the shift by -anchor below, so an
        // unscaled, unrotated node has its bottom-left corner at the position. Scale and rotation
        // still pivot about the anchor.
        Vec2 origin = _ignoreAnchorPointForPosition ? _position + anchor : _position;
        // The rightmost factor applies first: move the anchor to the origin, scale, rotate, then
        // move to the position. With size 40x20, anchor (0.5, 0.5), scale 2 and position (100,
        // 50), the corner (0, 0) goes to (-20, -10), then (-40, -20), then (60, 30). The rotation
        // is negated because the node's degrees count clockwise.
        _transform = AffineTransform::translation(origin.x, origin.y) * AffineTransform::rotation(-_rotation) *
                     AffineTransform::scaling(_scaleX, _scaleY) * AffineTransform::translation(-anchor.x, -anchor.y);
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor goes on the left, so it applies after everything below it. The root's own
    // transform is included.
    for (const Node* p = _parent; p; p = p->_parent) transform = p->getNodeToParentTransform() * transform;
    return transform;
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, _contentSize));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

// --- Appearance --------------------------------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    _visible = visible;
}

void Node::setColor(const Color3B& color)
{
    _realColor = color;
    // The parent's displayed colour already contains what its ancestors pass down, so one level is
    // enough to look at. White is the neutral factor.
    Color3B parentColor = _parent && _parent->_cascadeColorEnabled ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(std::uint8_t opacity)
{
    _realOpacity = opacity;
    std::uint8_t parentOpacity = _parent && _parent->_cascadeOpacityEnabled ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // The products are computed as int, so 255 * 255 does not overflow, and the division
    // truncates: 200 under a parent value of 128 gives 25600 / 255 = 100. A factor of 255 leaves
    // the channel unchanged.
    _displayedColor = Color3B(static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255));
    // A node that does not cascade passes white, which cuts its whole subtree off from the colours
    // above it.
    Color3B passed = _cascadeColorEnabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(passed);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // Same scaling as for colour: 128 under 128 gives 16384 / 255 = 64.
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    std::uint8_t passed = _cascadeOpacityEnabled ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    _cascadeColorEnabled = enabled;
    // The flag affects only what the children receive, so this node's displayed colour stays.
    // Switching it off sends white, which returns the children to their own colours.
    Color3B passed = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(passed);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    _cascadeOpacityEnabled = enabled;
    std::uint8_t passed = enabled ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(passed);
}

// --- Children ----------------------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Checked here as well as in the full form, because the child's stored z and tag are read
    // before the call is forwarded.
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    // A node sits in one child list at a time; to move it, remove it from the old parent first.
    if (child->_parent) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    child->_tag = tag;
    insertChild(child, localZOrder);
    child->_parent = this;
    // Colour and opacity are settled before onEnter, so the child's callbacks already see the
    // inherited values.
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    if (_running) {
        child->onEnter();
        // The parent's own broadcast of this event has already passed, so a late child is told
        // here. If the transition is still going on, the child hears it later with its siblings.
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

// Finds the slot by binary search, which relies on the list already being sorted by z. Every
// change of z on an attached child must therefore go through here.
void Node::insertChild(Node* child, int localZOrder)
{
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    auto& items = _children.data();
    // upper_bound gives the place after the last equal z: adding z 0 to children at -1, 0, 0, 5
    // yields index 3, so the newcomer draws over its equals.
    auto at = std::upper_bound(items.begin(), items.end(), localZOrder,
                               [](int z, const Node* other) { return z < other->_localZOrder; });
    _children.insert(static_cast<std::size_t>(at - items.begin()), child);
}

// Looks at direct children only, not at deeper descendants.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) return;
    long index = _children.getIndex(child);
    // A null pointer or a node that is not a child here is ignored without a log entry.
    if (index < 0) return;
    detachChild(child, static_cast<std::size_t>(index), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // Keep the child alive through its own exit callbacks.
    child->retain();
    // The exit callbacks run while the child is still attached, so they can reach the parent and
    // the scene.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    // Exit callbacks may have changed the children (even removed some); find the child again.
    long current = index < _children.size() && _children.at(index) == child ? static_cast<long>(index)
                                                                             : _children.getIndex(child);
    // The index is negative when a callback has already taken the child out, and then there is
    // nothing left to erase.
    if (current >= 0) _children.erase(static_cast<std::size_t>(current));
    // This may delete the child if the list held the last other reference, so a caller that needs
    // it afterwards must hold its own.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    Vector<Node*> children;
    // Swapping first gives the callbacks an empty child list, so they cannot disturb this loop.
    // The local vector holds the children until the function returns.
    children.swap(_children);
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->_parent = nullptr;
    }
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent may hold the last reference, so the node may be gone when this returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z)
{
    if (_parent) {
        // The parent has to move the node in its sorted list; setting the field alone would break
        // the order. Even an unchanged z moves the node behind its equals.
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder)
{
    long index = child ? _children.getIndex(child) : -1;
    if (index < 0) {
        log("Node::reorderChild: not a child of this node");
        return;
    }
    // Erasing drops the list's reference, which could delete the child before it is inserted
    // again.
    child->retain();
    _children.erase(static_cast<std::size_t>(index));
    insertChild(child, localZOrder);
    child->release();
}

// --- Life cycle --------------------------------------------------------------------------------------------------

void Node::onEnter()
{
    _transitionFinished = false;
    // The loop runs over a copy because callbacks may add or remove children. The parent check
    // skips a child that an earlier sibling's callback has removed.
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onEnter();
    }
    // Starts the actions and timers that were registered while the node was not running, including
    // those an override added before calling this base method.
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the children are copied: a child added to the running node by one of these
    // callbacks is told by addChild and is not in the copy, so it hears the event once.
    _transitionFinished = true;
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    pause();
    // Cleared before the children exit, so anything scheduled on this node from their callbacks
    // starts paused.
    _running = false;
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onExit();
    }
}

// Unlike onExit, which only pauses, this discards the registrations. A node removed without
// cleanup keeps its actions and timers paused and continues them when it enters again.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    _listeners->removeEventListenersForTarget(this);
    Vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // The cast gives null when the root is not a Scene, as for a tree that has not been attached
    // to one. A scene returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- Drawing -----------------------------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    // Hiding a node hides its whole subtree, since the children are visited only from here.
    if (!_visible) return;
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    std::size_t i = 0;
    // Both loops share the index and depend on the z order of the list. With children at -2, -1,
    // 0, 3 it stops at 2, the node draws itself, and the second loop goes on from there.
    for (; i < _children.size() && _children.at(i)->_localZOrder < 0; ++i) {
        _children.at(i)->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < _children.size(); ++i) _children.at(i)->visit(renderer, transform, parentFlags);
}

// Draws nothing by default, so a plain node serves to group and move its children.
void Node::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

void Node::setGLProgram(GLProgram* program)
{
    // The node holds a reference to the program, which the destructor releases.
    assignRetained(_glProgram, program);
}

GLProgram* Node::getProgramToDrawWith(Renderer* renderer, const char* standardName) const
{
    return _glProgram ? _glProgram : renderer->getProgram(standardName);
}

// Overwrites the caller's quad with transformed corners, so the array must be filled afresh for
// each call or the transform would apply twice.
void Node::drawQuad(Renderer* renderer, const AffineTransform& transform, const Texture2D* texture, Vertex quad[4],
                    const Color4B& color) const
{
    for (int i = 0; i < 4; ++i) {
        Vec2 p = transform.apply(Vec2(quad[i].x, quad[i].y));
        quad[i].x = p.x;
        quad[i].y = p.y;
        quad[i].color = color;
    }
    const char* standard = texture ? GLProgram::SHADER_POSITION_TEXTURE_COLOR : GLProgram::SHADER_POSITION_COLOR;
    renderer->addQuad(_globalZOrder, getProgramToDrawWith(renderer, standard), texture, quad);
}

// --- Actions -----------------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) {
        log("Node::runAction: null action");
        return nullptr;
    }
    // The last argument asks for a paused start while the node is not running; resume, called from
    // onEnter, sets the action going.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(ActionTag tag)
{
    _actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(ActionTag tag) const
{
    return _actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling --------------------------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority)
{
    // The callback holds a bare pointer to the node, so it must not outlive it; cleanup and the
    // destructor both remove it. The call is virtual and reaches a subclass's update.
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    _scheduler->schedule(std::move(callback), this, key, interval, Scheduler::REPEAT_FOREVER, 0, !_running);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    // The two zeros are the interval and the repeat count: no repeats after the first call, which
    // comes after the delay.
    _scheduler->schedule(std::move(callback), this, key, 0, 0, delay, !_running);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

void Node::pause()
{
    // Timers and actions are held together so that they stay in step; touch listeners are not
    // affected by this call.
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
}

} // namespace engine
