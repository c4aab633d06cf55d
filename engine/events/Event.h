#pragma once

namespace engine {

class Node;

/// Something the event dispatcher hands to listeners.
class Event {
public:
    enum class Type { Touch, Custom };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    /// The node of the listener being called (null for a listener with fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }
    /// Asks the dispatcher not to call the remaining listeners.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    Type _type;
    Node* _currentTarget = nullptr;
    bool _stopped = false;
};

} // namespace engine
