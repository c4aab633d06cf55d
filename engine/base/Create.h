#pragma once

#include <new>
#include <utility>

namespace engine {

/// The `create()` pattern: a new object, initialised with `init(args...)`, handed back autoreleased; null (and the
/// object deleted) when `init` fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
