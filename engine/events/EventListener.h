#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something registered with the event dispatcher to hear events of one kind.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Custom };

    Type getType() const { return _type; }
    /// A disabled listener is skipped.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    /// The node whose drawing order decides when this listener is asked (null for a fixed priority).
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _registered = false;
};

} // namespace engine
