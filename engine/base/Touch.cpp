/*
 * Keeps a finger's start, previous and current positions.
 */
#include "engine/base/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    auto* touch = new Touch();
    touch->_id = id;
    touch->_location = touch->_previousLocation = touch->_startLocation = location;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location)
{
    // Saved before it is overwritten: moving from (1,1) to (4,5) gives a delta of (3,4).
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
