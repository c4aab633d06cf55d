#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/NodeActions.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// Runs every node's actions once a frame. A node with actions is retained until its last action is gone, so
/// an action can remove its own node from the scene safely.
class ActionManager : public NodeActions {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeActionByTag(ActionTag tag, Node* target) override;
    void removeAllActionsFromTarget(Node* target) override;
    void removeAllActions();
    Action* getActionByTag(ActionTag tag, const Node* target) const override;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const override;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;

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
