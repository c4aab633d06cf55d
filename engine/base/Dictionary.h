#pragma once

#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// A reference-counted dictionary from text keys to objects, each retained while it is held.
class Dictionary : public Ref {
public:
    /// An autoreleased empty dictionary.
    static Dictionary* create();

    /// Stores `object` under `key`, releasing what was stored there before (a null object is refused with a log
    /// line).
    void setObject(Ref* object, const std::string& key);
    /// The object under `key`, or null.
    Ref* objectForKey(const std::string& key) const;
    std::size_t count() const { return _objects.size(); }
    std::vector<std::string> allKeys() const { return _objects.keys(); }

    /// The dictionary as values: a `String` becomes a string, an `Array` an array, a `Dictionary` a dictionary;
    /// an object of any other kind is left out with a log line.
    ValueMap toValueMap() const;

private:
    Dictionary() = default;

    Map<std::string, Ref*> _objects;
};

} // namespace engine
