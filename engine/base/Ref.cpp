/*
 * Counts references on a heap object and deletes it when the last one is given up.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

#include <cstdlib>

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    ++_referenceCount;
}

void Ref::release()
{
    // The count is unsigned, so decrementing zero would wrap to a huge number instead of failing.
    if (_referenceCount == 0) {
        log("Ref::release: object %p has no reference left to release", static_cast<void*>(this));
        std::abort();
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

} // namespace engine
