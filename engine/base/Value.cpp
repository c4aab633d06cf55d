/*
 * Stores one value of several kinds as a type tag plus a union, where text and containers are heap
 * objects owned through a raw pointer. The tag decides which union member may be read and what
 * must be deleted, so the two always change together. Construction, assignment and destruction all
 * go through reset, copyFrom and moveFrom, which keep each heap object with a single owner. The
 * readers switch on the tag and convert, falling back to zero, false or empty.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The const container accessors return references, so a value of the wrong kind needs an empty
// object that outlives the call.
const ValueVector emptyVector;
const ValueMap emptyMap;
const ValueMapIntKey emptyIntKeyMap;

// Tries one significant digit, then two, and so on until the text parses back to `v`. Nine digits
// are enough for any float and 17 for any double, so the callers' limits guarantee a match for
// finite numbers. NaN never equals itself and simply runs to the limit.
template <class T>
std::string shortestText(T v, int maxDigits)
{
    char buffer[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        // The comparison is made in T: "0.1" parsed as a double differs from 0.1f widened to
        // double, but cast back to float it matches, so one digit is enough.
        if (static_cast<T>(std::strtod(buffer, nullptr)) == v) break;
    }
    return buffer;
}

} // namespace

const Value Value::Null;

Value::Value() { _field.intValue = 0; }
Value::Value(bool v) : _type(Type::Boolean) { _field.boolValue = v; }
Value::Value(int v) : _type(Type::Integer) { _field.intValue = v; }
Value::Value(unsigned v) : _type(Type::Unsigned) { _field.unsignedValue = v; }
Value::Value(float v) : _type(Type::Float) { _field.floatValue = v; }
Value::Value(double v) : _type(Type::Double) { _field.doubleValue = v; }
// A null pointer becomes an empty text, not a value of type None.
Value::Value(const char* v) : _type(Type::String) { _field.stringValue = new std::string(v ? v : ""); }
Value::Value(std::string v) : _type(Type::String) { _field.stringValue = new std::string(std::move(v)); }
Value::Value(ValueVector v) : _type(Type::Vector) { _field.vectorValue = new ValueVector(std::move(v)); }
Value::Value(ValueMap v) : _type(Type::Map) { _field.mapValue = new ValueMap(std::move(v)); }
Value::Value(ValueMapIntKey v) : _type(Type::IntKeyMap) { _field.intKeyMapValue = new ValueMapIntKey(std::move(v)); }

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(std::move(other)); }

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // The copy is made before anything is freed. `other` may be an element inside this value's
        // own container, which reset() would destroy, and a failed allocation leaves this value
        // unchanged.
        Value copy(other);
        reset();
        moveFrom(std::move(copy));
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        reset();
        moveFrom(std::move(other));
    }
    return *this;
}

Value::~Value() { reset(); }

// Deleting a container destroys its nested values in turn. The value ends as None, so a later
// reset or the destructor finds nothing to free.
void Value::reset()
{
    switch (_type) {
    case Type::String: delete _field.stringValue; break;
    case Type::Vector: delete _field.vectorValue; break;
    case Type::Map: delete _field.mapValue; break;
    case Type::IntKeyMap: delete _field.intKeyMapValue; break;
    default: break;
    }
    _type = Type::None;
    _field.intValue = 0;
}

// Overwrites the tag and the union without freeing, so the value must own nothing when this is
// called. Text and containers get their own heap copy, and container elements are copied through
// Value's copy constructor, which makes the copy deep at every level.
void Value::copyFrom(const Value& other)
{
    _type = other._type;
    switch (_type) {
    case Type::String: _field.stringValue = new std::string(*other._field.stringValue); break;
    case Type::Vector: _field.vectorValue = new ValueVector(*other._field.vectorValue); break;
    case Type::Map: _field.mapValue = new ValueMap(*other._field.mapValue); break;
    case Type::IntKeyMap: _field.intKeyMapValue = new ValueMapIntKey(*other._field.intKeyMapValue); break;
    default: _field = other._field; break;
    }
}

// Takes over the pointer without copying, again assuming this value owns nothing. The source must
// become None, or both destructors would delete the same object.
void Value::moveFrom(Value&& other)
{
    _type = other._type;
    _field = other._field;
    other._type = Type::None;
    other._field.intValue = 0;
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::Boolean: return _field.boolValue;
    case Type::Integer: return _field.intValue != 0;
    case Type::Unsigned: return _field.unsignedValue != 0;
    case Type::Float: return _field.floatValue != 0.0f;
    case Type::Double: return _field.doubleValue != 0.0;
    case Type::String: {
        const std::string& s = *_field.stringValue;
        // The match is exact, so "00" and "FALSE" read as true.
        return !(s.empty() || s == "0" || s == "false");
    }
    default: return false;
    }
}

int Value::asInt() const
{
    switch (_type) {
    case Type::Boolean: return _field.boolValue ? 1 : 0;
    case Type::Integer: return _field.intValue;
    // Values above the int range come out negative: 4294967295 reads as -1.
    case Type::Unsigned: return static_cast<int>(_field.unsignedValue);
    case Type::Float: return static_cast<int>(_field.floatValue);
    case Type::Double: return static_cast<int>(_field.doubleValue);
    case Type::String: return std::atoi(_field.stringValue->c_str());
    default: return 0;
    }
}

unsigned Value::asUnsignedInt() const
{
    switch (_type) {
    case Type::Unsigned: return _field.unsignedValue;
    // Converting a negative float straight to unsigned is undefined, so it passes through long
    // long, where -1.0 becomes -1 and then wraps to 4294967295.
    case Type::Float: return static_cast<unsigned>(static_cast<long long>(_field.floatValue));
    case Type::Double: return static_cast<unsigned>(static_cast<long long>(_field.doubleValue));
    // Parsed as unsigned because "4294967295" does not fit the int that asInt() would produce.
    case Type::String: return static_cast<unsigned>(std::strtoul(_field.stringValue->c_str(), nullptr, 10));
    default: return static_cast<unsigned>(asInt());
    }
}

float Value::asFloat() const
{
    switch (_type) {
    case Type::Float: return _field.floatValue;
    case Type::Double: return static_cast<float>(_field.doubleValue);
    case Type::String: return static_cast<float>(std::atof(_field.stringValue->c_str()));
    // Needs its own case: through asInt() a large unsigned would turn negative.
    case Type::Unsigned: return static_cast<float>(_field.unsignedValue);
    default: return static_cast<float>(asInt());
    }
}

double Value::asDouble() const
{
    switch (_type) {
    case Type::Float: return _field.floatValue;
    case Type::Double: return _field.doubleValue;
    case Type::String: return std::atof(_field.stringValue->c_str());
    case Type::Unsigned: return _field.unsignedValue;
    default: return asInt();
    }
}

std::string Value::asString() const
{
    switch (_type) {
    case Type::Boolean: return _field.boolValue ? "true" : "false";
    case Type::Integer: return std::to_string(_field.intValue);
    case Type::Unsigned: return std::to_string(_field.unsignedValue);
    case Type::Float: return shortestText(_field.floatValue, 9);
    case Type::Double: return shortestText(_field.doubleValue, 17);
    case Type::String: return *_field.stringValue;
    default: return "";
    }
}

// Reading never changes the value; the wrong kind yields the shared empty container.
const ValueVector& Value::asValueVector() const
{
    return _type == Type::Vector ? *_field.vectorValue : emptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return _type == Type::Map ? *_field.mapValue : emptyMap;
}

const ValueMapIntKey& Value::asIntKeyMap() const
{
    return _type == Type::IntKeyMap ? *_field.intKeyMapValue : emptyIntKeyMap;
}

// Asking for another kind discards what was held: a value of 3 becomes an empty vector. The
// reference points into the heap container and is valid only as long as that container is.
ValueVector& Value::asValueVector()
{
    if (_type != Type::Vector) *this = Value(ValueVector());
    return *_field.vectorValue;
}

ValueMap& Value::asValueMap()
{
    if (_type != Type::Map) *this = Value(ValueMap());
    return *_field.mapValue;
}

ValueMapIntKey& Value::asIntKeyMap()
{
    if (_type != Type::IntKeyMap) *this = Value(ValueMapIntKey());
    return *_field.intKeyMapValue;
}

// Kinds must match before contents are compared, so integer 1 and double 1.0 are unequal. Text and
// containers are compared by content, not by pointer, and containers recurse through this
// operator.
bool Value::operator==(const Value& other) const
{
    if (_type != other._type) return false;
    switch (_type) {
    case Type::None: return true;
    case Type::Boolean: return _field.boolValue == other._field.boolValue;
    case Type::Integer: return _field.intValue == other._field.intValue;
    case Type::Unsigned: return _field.unsignedValue == other._field.unsignedValue;
    case Type::Float: return _field.floatValue == other._field.floatValue;
    case Type::Double: return _field.doubleValue == other._field.doubleValue;
    case Type::String: return *_field.stringValue == *other._field.stringValue;
    case Type::Vector: return *_field.vectorValue == *other._field.vectorValue;
    case Type::Map: return *_field.mapValue == *other._field.mapValue;
    case Type::IntKeyMap: return *_field.intKeyMapValue == *other._field.intKeyMapValue;
    }
    return false;
}

} // namespace engine
