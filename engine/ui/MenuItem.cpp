/*
 * Holds the enabled flag, the selected flag and the callback of a pressable node. The flag methods
 * here only store a value; derived items override them to add the visible effect.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(const MenuCallback& callback)
{
    auto* item = new MenuItem();
    item->initWithCallback(callback);
    item->autorelease();
    return item;
}

Vector<MenuItem*> MenuItem::listOf(std::initializer_list<MenuItem*> items)
{
    Vector<MenuItem*> list;
    for (MenuItem* item : items) {
        if (item) {
            list.pushBack(item);
        } else {
            log("MenuItem: a null item in a list of items is skipped");
        }
    }
    return list;
}

bool MenuItem::initWithCallback(const MenuCallback& callback)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // The callback may be empty: such an item can still be selected, but activating it does
    // nothing.
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::activate()
{
    // Calling an empty `std::function` would throw, so it is ruled out here together with the
    // disabled case.
    if (!_enabled || !_callback) return;
    // The callback may remove this item or replace its own callback; both must outlive the call.
    MenuCallback callback = _callback;
    retain();
    callback(this);
    release();
}

} // namespace engine
