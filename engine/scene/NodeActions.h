#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Action;
class Node;

/// Action tags are 64-bit so that unsigned 32-bit tags such as 0xC0C05002 keep their value.
using ActionTag = std::int64_t;

/// What a node asks of the action manager. Actions act on nodes and sit above the scene graph, so a node sees
/// them only through this; the action manager implements it and the director hands it to every node.
class NodeActions : public Ref {
public:
    /// Starts `action` on `target`; a paused target's actions wait until it is resumed.
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(ActionTag tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    /// The first running action of `target` with `tag`, or null.
    virtual Action* getActionByTag(ActionTag tag, const Node* target) const = 0;
    virtual std::size_t getNumberOfRunningActionsInTarget(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;
};

} // namespace engine
