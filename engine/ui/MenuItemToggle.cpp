/*
 * Cycles through a list of menu items, with just the current one attached as a child. Pressing is
 * passed on to that item for its look, while activation steps to the next item and then runs the
 * toggle's own callback, which therefore sees the new selection.
 */
#include "engine/ui/MenuItemToggle.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items)
{
    auto* toggle = new MenuItemToggle();
    toggle->initWithCallback(callback, items);
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items)
{
    MenuItem::initWithCallback(callback);
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (!item) {
        log("MenuItemToggle::addSubItem: null item");
        return;
    }
    _subItems.pushBack(item);
    // The first item added becomes the shown one; later ones only lengthen the list.
    if (!_shownItem) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return _shownItem;
}

void MenuItemToggle::setSelectedIndex(unsigned index)
{
    if (index >= _subItems.size()) {
        log("MenuItemToggle::setSelectedIndex: index %u, but the toggle has %zu items", index, _subItems.size());
        return;
    }
    _selectedIndex = index;
    MenuItem* item = _subItems.at(index);
    // The same item may stand at two indices; the index changes but the child stays attached.
    if (item == _shownItem) return;
    // The items are kept by `_subItems`; one that is not shown keeps its own actions and listeners.
    if (_shownItem) removeChild(_shownItem, false);
    _shownItem = item;
    addChild(item);
    setContentSize(item->getContentSize());
    item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (_shownItem) _shownItem->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (_shownItem) _shownItem->unselected();
}

void MenuItemToggle::activate()
{
    // Tested here as well as in the base method, because the step below would otherwise advance a
    // disabled toggle.
    if (!isEnabled()) return;
    // Wraps at the end: with three items, index 2 goes to 0.
    if (!_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned>(_subItems.size()));
    MenuItem::activate();
}

} // namespace engine
