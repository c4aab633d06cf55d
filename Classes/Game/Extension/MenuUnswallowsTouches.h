#pragma once

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/ui/Menu.h"

#include <initializer_list>

/// A menu that lets its touches through to the nodes below it, and gives up a press once the finger has moved
/// more than a quarter of the pressed item's width from where it came down (so a drag over a scrolling page
/// does not end in a button press).
class MenuUnswallowsTouches : public engine::Menu {
public:
    static MenuUnswallowsTouches* create();
    /// A menu of the given items, in order.
    template <class... Items>
    static MenuUnswallowsTouches* create(Items*... items)
    {
        return createWithArray(engine::MenuItem::listOf({items...}));
    }
    static MenuUnswallowsTouches* createWithItem(engine::MenuItem* item);
    /// A menu of `item` followed by `others`.
    static MenuUnswallowsTouches* createWithItems(engine::MenuItem* item, std::initializer_list<engine::MenuItem*> others);
    static MenuUnswallowsTouches* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    /// Set up as the engine's menu, except that its touch listener does not swallow.
    bool initWithArray(const engine::Vector<engine::MenuItem*>& items) override;

    ~MenuUnswallowsTouches() override = default;
    // A lift or a cancel is the engine menu's: after a given-up press no item is selected, so a lift activates
    // nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    /// The touch in world space, through this node's space as the items' hit test sees it.
    engine::Vec2 worldPointOf(engine::Touch* touch) const;

    engine::Vec2 _touchStartPoint{-1000, -1000};
    bool _pressCancelled = false;
};
