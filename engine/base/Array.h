#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <cstddef>

namespace engine {

/// A reference-counted array of objects, each retained while it is held.
class Array : public Ref {
public:
    /// An autoreleased empty array.
    static Array* create();

    /// Appends `object` (a null object is refused with a log line).
    void addObject(Ref* object);
    std::size_t count() const { return _objects.size(); }
    /// The object at `index`, or null when there is none.
    Ref* getObjectAtIndex(std::size_t index) const;

private:
    Array() = default;

    Vector<Ref*> _objects;
};

} // namespace engine
