#pragma once

#include "engine/base/Value.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>

namespace engine {

/// A named event with an optional value as its payload.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::Custom), _name(std::move(name)) {}

    const std::string& getEventName() const { return _name; }
    void setValue(const Value& value) { _value = std::make_unique<Value>(value); }
    /// The payload, or null when the event carries none. Valid only while the event is dispatched.
    const Value* getValue() const { return _value.get(); }

private:
    std::string _name;
    std::unique_ptr<Value> _value;
};

} // namespace engine
