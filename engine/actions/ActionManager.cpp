/*
 * Steps the actions of each node that has any, in one pass per frame. Actions are grouped by
 * target in elements, and a map of raw pointers finds a node's element. The node and its actions
 * are both retained here. During an update, removals only null their slots and additions append,
 * so indexes stay valid while actions run other code. The pass ends by compacting the lists and
 * releasing nodes left without actions.
 */
#include "engine/actions/ActionManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

// `paused` counts only when the node has no element yet; an existing element keeps its own state.
// An action already in the list is turned down, so a node never lists it twice.
void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("ActionManager::addAction: no action or no target");
        return;
    }
    Element* element = find(target);
    if (!element) {
        target->retain();
        _elements.push_back(std::unique_ptr<Element>(new Element{target, {}, paused}));
        element = _elements.back().get();
        _byTarget[target] = element;
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        log("ActionManager::addAction: the action already runs on this node");
        return;
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// Drops the manager's reference to one action without calling its stop. During an update the slot
// is nulled: if A of {A, B, C} removes B, C stays at index 2 for the running loop. The slot is
// cleared before the release, which may destroy the action.
void ActionManager::releaseAt(Element& element, std::size_t index)
{
    Action* action = element.actions[index];
    if (!action) return;
    if (_updating) {
        element.actions[index] = nullptr;
    } else {
        element.actions.erase(element.actions.begin() + static_cast<long>(index));
    }
    action->release();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) return;
    releaseAt(*element, static_cast<std::size_t>(it - element->actions.begin()));
    if (!_updating) removeEmptyElements();
}

// Removes the first match only; others with the same tag keep running.
void ActionManager::removeActionByTag(ActionTag tag, Node* target)
{
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            releaseAt(*element, i);
            break;
        }
    }
    if (!_updating) removeEmptyElements();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element) return;
    // Back to front, since outside an update each erase shifts the later indexes down.
    for (std::size_t i = element->actions.size(); i-- > 0;) releaseAt(*element, i);
    if (!_updating) removeEmptyElements();
}

void ActionManager::removeAllActions()
{
    for (auto& element : _elements) {
        for (std::size_t i = element->actions.size(); i-- > 0;) releaseAt(*element, i);
    }
    if (!_updating) removeEmptyElements();
}

Action* ActionManager::getActionByTag(ActionTag tag, const Node* target) const
{
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<std::size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt)
{
    _updating = true;
    // An action run during this update, on any node, takes its first step next frame, so that its time counts
    // from then whichever order the nodes' actions are stepped in.
    std::size_t elementCount = _elements.size();
    for (auto& element : _elements) element->actionsToStep = element->actions.size();
    // Indexes up to the saved count because a step may add an element and reallocate the vector;
    // the Element itself stays put behind its unique_ptr.
    for (std::size_t e = 0; e < elementCount; ++e) {
        Element& element = *_elements[e];
        // The pause is tested before each action, so one that pauses its own node holds back the
        // rest of the list.
        for (std::size_t i = 0; i < element.actionsToStep && !element.paused; ++i) {
            Action* action = element.actions[i];
            if (!action) continue;
            // Keeps the action alive through its own step, which may remove it.
            action->retain();
            action->step(dt);
            // The step may have removed the action (or every action of the node) already.
            if (element.actions[i] == action && action->isDone()) {
                action->stop();
                releaseAt(element, i);
            }
            action->release();
        }
    }
    _updating = false;
    removeEmptyElements();
}

void ActionManager::removeEmptyElements()
{
    std::vector<Node*> released;
    for (auto& element : _elements) {
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            // The map entry goes first, as it points to the element erased below.
            _byTarget.erase(element->target);
            released.push_back(element->target);
        }
    }
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const auto& element) { return element->actions.empty(); }),
                    _elements.end());
    // Last: releasing a node can destroy it, and its destructor calls back into this manager.
    for (Node* target : released) target->release();
}

} // namespace engine
