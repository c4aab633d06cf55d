/*
 * Stores retained objects by text key and converts the whole tree into plain values. The
 * conversion is mutually recursive: toValueMap converts each entry through toValue, which calls
 * toValueMap again for a nested dictionary and itself for array items.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace engine {

namespace {

// False (logged, naming where) for an object that has no property-list form.
bool toValue(const Ref* object, const std::string& where, Value& out)
{
    // The kind is found by trying each cast in turn; an object that matches none falls through to
    // the log line, and `out` is left untouched.
    if (auto* string = dynamic_cast<const String*>(object)) {
        out = Value(string->getString());
        return true;
    }
    if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        out = Value(dictionary->toValueMap());
        return true;
    }
    if (auto* array = dynamic_cast<const Array*>(object)) {
        ValueVector items;
        for (std::size_t i = 0; i < array->count(); ++i) {
            Value item;
            // The path grows with the index, as in key "a"[1], so the log line can point at the
            // item. A skipped item leaves no gap: if the second of three is left out, the third
            // becomes the second value.
            if (toValue(array->getObjectAtIndex(i), where + "[" + std::to_string(i) + "]", item)) {
                items.push_back(std::move(item));
            }
        }
        out = Value(std::move(items));
        return true;
    }
    log("Dictionary: the object at %s is not a String, an Array or a Dictionary; it is left out", where.c_str());
    return false;
}

} // namespace

Dictionary* Dictionary::create()
{
    Dictionary* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (!object) {
        log("Dictionary::setObject: null object refused for key %s", key.c_str());
        return;
    }
    _objects.insert(key, object);
}

Ref* Dictionary::objectForKey(const std::string& key) const
{
    return _objects.at(key);
}

ValueMap Dictionary::toValueMap() const
{
    ValueMap values;
    for (const auto& entry : _objects) {
        Value value;
        // Keys are unique in the source map, so emplace never meets an existing entry.
        if (toValue(entry.second, "key \"" + entry.first + "\"", value)) values.emplace(entry.first, std::move(value));
    }
    return values;
}

} // namespace engine
