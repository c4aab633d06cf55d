#include "engine/ui/Layout.h"

#include "engine/base/Create.h"

namespace engine {

Layout* Layout::create()
{
    return createAutoreleased<Layout>();
}

bool Layout::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

} // namespace engine
