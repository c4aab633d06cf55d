#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// Runs every node's actions once a frame. A node with actions is retained until its last action is gone, so
/// an action can remove its own node from the scene safely.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts `action` on `target`; a paused target's actions wait until it is resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(ActionTag tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// The first running action of `target` with `tag`, or null.
    Action* getActionByTag(ActionTag tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions; // null where an action was removed during an update
        bool paused;
        std::size_t actionsToStep = 0; // during an update: the actions the node had when the frame began
    };

    Element* find(const Node* target) const;
    void releaseAt(Element& element, std::size_t index);
    void removeEmptyElements();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    bool _updating = false;
};

} // namespace engine
