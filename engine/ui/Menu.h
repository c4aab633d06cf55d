#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A full-window layer of menu items that presses the item under a finger and activates it when the finger
/// lifts on it.
///
/// Set-up: enabled; the anchor (the middle) is ignored for positioning, the content size is the window size and
/// the position the window's centre, so the menu's origin is the centre of the window; items are children with z
/// 0, 1, 2, ... in the order given; colour and opacity cascade to the items. Touches come one at a time through a
/// one-by-one listener with scene-graph priority that swallows what it claims: a touch that begins on an enabled,
/// visible item (its bounding box in the menu's space, scale included) selects it; moving onto another item
/// selects that one instead, moving off unselects; lifting unselects the item and then activates it; a cancelled
/// touch only unselects. While one touch is tracked, other fingers are refused.
class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    /// A menu of the given items, in order.
    template <class... Items>
    static Menu* create(Items*... items)
    {
        return createWithArray(MenuItem::listOf({items...}));
    }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const Vector<MenuItem*>& items);

    bool init() override { return initWithArray(Vector<MenuItem*>()); }
    /// Sets the menu up as described above, with `items` as its children.
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    /// A disabled menu takes no touch; disabling it during a press unselects the pressed item without activating it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    /// Lines the items up left to right in child order, `padding` apart (negative overlaps), with the row of their
    /// bounding boxes centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    /// Lines the items up top to bottom in child order, `padding` apart, centred on the menu's origin.
    void alignItemsVerticallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    /// A menu that leaves the stage during a press unselects the item, as if the touch were cancelled.
    void onExit() override;

protected:
    /// The front-most enabled, visible item whose bounding box holds the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch);

    /// The item pressed by the tracked touch (null when none is); removing it from the menu clears it.
    MenuItem* _selectedItem = nullptr;
    State _state = State::Waiting;

private:
    /// Unselects the pressed item, if any, forgets it and waits for the next touch.
    void cancelPress();

    bool _enabled = true;
};

} // namespace engine
