#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

/// A tagged value: what property lists, the key-value store and custom-event payloads carry.
///
/// Conversions between kinds follow these rules:
/// - numbers convert to each other as C++ does (float to int truncates);
/// - a string reads as a number the way atoi / atof do (leading blanks, stop at the first non-digit, "" is 0);
/// - a string reads as bool false when it is "", "0" or "false", and true otherwise;
/// - a number reads as bool true when it is not zero;
/// - a container or none reads as 0, false or "" (and an empty container when asked for the wrong kind).
class Value {
public:
    enum class Type { None, Boolean, Integer, Unsigned, Float, Double, String, Vector, Map, IntKeyMap };

    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(unsigned v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    explicit Value(ValueMapIntKey v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::None; }

    bool asBool() const;
    int asInt() const;
    unsigned asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    /// Numbers as their shortest text that reads back to the same value; bool as "true" / "false".
    std::string asString() const;

    /// The held container, or an empty one when the value holds another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    /// Mutable access: turns the value into an empty container of that kind first when it holds another kind.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void reset();
    void copyFrom(const Value& other);
    void moveFrom(Value&& other);

    Type _type = Type::None;
    union {
        bool boolValue;
        int intValue;
        unsigned unsignedValue;
        float floatValue;
        double doubleValue;
        std::string* stringValue;
        ValueVector* vectorValue;
        ValueMap* mapValue;
        ValueMapIntKey* intKeyMapValue;
    } _field;
};

} // namespace engine
