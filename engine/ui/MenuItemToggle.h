#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

/// A menu item that switches between several items (an on and an off picture, say), showing the selected one.
///
/// On activation it first moves on to the next item (after the last comes the first), then runs its callback with
/// itself as sender, so the callback reads the new index. Its content size is the shown item's.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items);
    template <class... Items>
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, Items*... items)
    {
        return createWithCallback(callback, listOf({items...}));
    }
    template <class T, class... Items>
    static MenuItemToggle* createWithTarget(T* target, void (T::*selector)(Ref*), Items*... items)
    {
        return createWithCallback(callbackFor(target, selector), items...);
    }

    bool initWithCallback(const MenuCallback& callback, const Vector<MenuItem*>& items);

    /// Appends an item to switch to; the first item added is shown at once.
    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }

    /// Shows the item at `index`; an index outside the items is refused with a log line.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _selectedIndex; }
    /// The item shown, or null when there is none.
    MenuItem* getSelectedItem() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    Vector<MenuItem*> _subItems;
    unsigned _selectedIndex = 0;
    MenuItem* _shownItem = nullptr;
};

} // namespace engine
