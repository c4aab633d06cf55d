#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// What a node asks of the event dispatcher, which sits above the scene graph: the event dispatcher implements
/// it and the director hands it to every node.
class NodeListeners : public Ref {
public:
    /// Removes the listeners attached to `target` (and to its descendants when `recursive`).
    virtual void removeEventListenersForTarget(Node* target, bool recursive = false) = 0;
};

} // namespace engine
