/*
 * A menu that lets its touches through to what lies below and gives up a press once the finger
 * drifts too far, so that a drag isn't taken for a tap. A taken touch records its start point;
 * later moves measure against it and either keep, switch or drop the selected item.
 */
#include "Game/Extension/MenuUnswallowsTouches.h"

#include "engine/base/Log.h"

namespace {

/// How far the finger may wander on the pressed item, as a fraction of the item's width, before the press is
/// given up.
constexpr float kCancelDistanceRatio = 0.25f;

} // namespace

MenuUnswallowsTouches* MenuUnswallowsTouches::create()
{
    return createWithArray(engine::Vector<engine::MenuItem*>());
}

MenuUnswallowsTouches* MenuUnswallowsTouches::createWithItem(engine::MenuItem* item)
{
    return create(item);
}

MenuUnswallowsTouches* MenuUnswallowsTouches::createWithItems(engine::MenuItem* item,
                                                              std::initializer_list<engine::MenuItem*> others)
{
    engine::Vector<engine::MenuItem*> items = engine::MenuItem::listOf({item});
    for (engine::MenuItem* other : engine::MenuItem::listOf(others)) items.pushBack(other);
    return createWithArray(items);
}

MenuUnswallowsTouches* MenuUnswallowsTouches::createWithArray(const engine::Vector<engine::MenuItem*>& items)
{
    auto* menu = new MenuUnswallowsTouches();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool MenuUnswallowsTouches::initWithArray(const engine::Vector<engine::MenuItem*>& items)
{
    if (!engine::Menu::initWithArray(items)) return false;
    // Touches the menu takes also reach the listeners beneath it.
    setSwallowsTouches(false);
    _touchStartPoint = engine::Vec2(-1000, -1000);
    _pressCancelled = false;
    return true;
}

engine::Vec2 MenuUnswallowsTouches::worldPointOf(engine::Touch* touch) const
{
    return convertToWorldSpace(convertTouchToNodeSpace(touch));
}

bool MenuUnswallowsTouches::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    bool taken = engine::Menu::onTouchBegan(touch, event);
    // A refused touch leaves the start point and the cancel flag of the current press as they are.
    if (taken) {
        _pressCancelled = false;
        _touchStartPoint = worldPointOf(touch);
    }
    return taken;
}

void MenuUnswallowsTouches::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // A disabled menu ignores moves as the engine's menu does; selecting an item here would let the lift
    // activate it.
    if (_pressCancelled || !isEnabled()) return;
    if (_state != State::TrackingTouch) {
        engine::log("MenuUnswallowsTouches: a touch moved while the menu tracks none");
    }
    engine::Vec2 point = worldPointOf(touch);
    engine::MenuItem* item = getItemForTouch(touch);
    if (_selectedItem && item == _selectedItem) {
        // For an item 200 wide the limit is 50: a drift of exactly 50 keeps the press, more ends
        // it. The distance runs from where the touch began, even after the finger has slid onto
        // another item.
        if (_touchStartPoint.distance(point) > kCancelDistanceRatio * _selectedItem->getBoundingBox().size.width) {
            _selectedItem->unselected();
            _selectedItem = nullptr;
            // Stays set until the next taken touch; otherwise the next move over an item would
            // select it again.
            _pressCancelled = true;
        }
        return;
    }
    // Equal here means both are null: the finger is over no item and none was selected.
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (item) item->selected();
}
