/*
 * Keeps a list of objects and hands out autoreleased arrays, so a caller must retain one it wants
 * to keep.
 */
#include "engine/base/Array.h"

#include "engine/base/Log.h"

namespace engine {

Array* Array::create()
{
    Array* array = new Array();
    array->autorelease();
    return array;
}

void Array::addObject(Ref* object)
{
    if (!object) {
        log("Array::addObject: null object refused");
        return;
    }
    _objects.pushBack(object);
}

// Since addObject refuses null, a null answer means the index is out of range.
Ref* Array::getObjectAtIndex(std::size_t index) const
{
    return index < _objects.size() ? _objects.at(index) : nullptr;
}

} // namespace engine
