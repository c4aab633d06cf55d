#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

#include <functional>
#include <initializer_list>

namespace engine {

/// What a menu item calls when it is activated; the sender is the item.
using MenuCallback = std::function<void(Ref*)>;

/// A thing a `Menu` can press: it is selected while a finger is on it and activated when the finger lifts on it.
///
/// The anchor is the middle, and colour and opacity cascade to the item's pictures.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);

    /// The callback form of a target and one of its member functions; the target is not retained.
    template <class T>
    static MenuCallback callbackFor(T* target, void (T::*selector)(Ref*))
    {
        return [target, selector](Ref* sender) { (target->*selector)(sender); };
    }

    /// The items of a list that are not null, in order; a null item is skipped with a log line.
    static Vector<MenuItem*> listOf(std::initializer_list<MenuItem*> items);

    bool init() override { return initWithCallback(nullptr); }
    bool initWithCallback(const MenuCallback& callback);

    void setCallback(const MenuCallback& callback) { _callback = callback; }

    /// A disabled item is never selected by a menu and its activation does nothing.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }

    /// Called by the menu when a finger comes onto the item.
    virtual void selected();
    /// Called by the menu when the finger leaves the item, lifts or is cancelled.
    virtual void unselected();
    /// Runs the callback with this item as sender, when enabled.
    virtual void activate();

private:
    MenuCallback _callback;
    bool _enabled = true;
    bool _selected = false;
};

} // namespace engine
