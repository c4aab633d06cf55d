/*
 * Runs a press as a small state machine: a touch that begins on an item moves the menu from
 * Waiting to TrackingTouch, and its end or cancellation moves it back. While tracking, the
 * selected item may be null, when the finger is off the items. That pointer is not retained, so
 * the removal methods clear it before the child goes.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Create.h"
#include "engine/base/Touch.h"
#include "engine/scene/NodeServices.h"

namespace engine {

namespace {

/// Moves `node` so that its bounding box is centred on `centre`, whatever its anchor point.
void centreBoundingBoxOn(Node* node, const Vec2& centre)
{
    Rect box = node->getBoundingBox();
    // Moving a node moves its box by the same amount: with the box's middle at (30, 10) and a
    // centre of (0, 0), the node shifts by (-30, -10).
    node->setPosition(node->getPosition() + centre - Vec2(box.getMidX(), box.getMidY()));
}

} // namespace

Menu* Menu::create()
{
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItem(MenuItem* item)
{
    return create(item);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const Vector<MenuItem*>& items)
{
    if (!Layer::init()) return false;
    _enabled = true;
    _selectedItem = nullptr;
    _state = State::Waiting;
    Size window = NodeServices::get().getWinSize();
    setPosition(window.width / 2, window.height / 2);
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Mode and swallowing are set before touch input is turned on, so the listener is registered
    // once, in its final form.
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::setEnabled(bool enabled)
{
    _enabled = enabled;
    // The state stays TrackingTouch until the finger lifts; with no item selected, that lift
    // activates nothing.
    if (!enabled && _selectedItem) {
        MenuItem* item = _selectedItem;
        _selectedItem = nullptr;
        item->unselected();
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    const Vector<Node*>& items = getChildren();
    // Starting at minus one padding cancels the extra one the loop adds. Widths 40 and 60 with
    // padding 10 give 110, so the row starts at -55 and the items are centred at -35 and 25.
    float width = -padding;
    for (Node* item : items) width += item->getBoundingBox().size.width + padding;
    float left = -width / 2;
    for (Node* item : items) {
        float itemWidth = item->getBoundingBox().size.width;
        centreBoundingBoxOn(item, Vec2(left + itemWidth / 2, 0));
        left += itemWidth + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    const Vector<Node*>& items = getChildren();
    float height = -padding;
    for (Node* item : items) height += item->getBoundingBox().size.height + padding;
    // Works downwards from the top edge: two heights of 20 with padding 10 give 50, so the centres
    // are at 15 and -15.
    float top = height / 2;
    for (Node* item : items) {
        float itemHeight = item->getBoundingBox().size.height;
        centreBoundingBoxOn(item, Vec2(0, top - itemHeight / 2));
        top -= itemHeight + padding;
    }
}

MenuItem* Menu::getItemForTouch(Touch* touch)
{
    Vec2 point = convertTouchToNodeSpace(touch);
    const Vector<Node*>& children = getChildren();
    // Walks from the last child to the first; testing before the decrement ends the loop at zero
    // without wrapping the unsigned index.
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(i));
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(point)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    if (_state != State::Waiting || !_enabled) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    _selectedItem = item;
    _state = State::TrackingTouch;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (_state != State::TrackingTouch || !_enabled) return;
    MenuItem* item = getItemForTouch(touch);
    // Moves within one item, or outside all of them, must not repeat the selection calls.
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch*, Event*)
{
    if (_state != State::TrackingTouch) return;
    MenuItem* item = _selectedItem;
    // The press is closed before the callback runs, so a callback that disables or removes the
    // menu finds nothing left to cancel.
    _selectedItem = nullptr;
    _state = State::Waiting;
    if (!item) return;
    // The callback may remove the menu's ancestors or the item itself; the dispatcher keeps the menu alive.
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    if (_state == State::TrackingTouch) cancelPress();
}

void Menu::cancelPress()
{
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    _state = State::Waiting;
    if (item) item->unselected();
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Only the pointer is cleared; the touch stays tracked and can still move onto another item.
    if (child && child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup)
{
    _selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit()
{
    // A menu left in TrackingTouch would refuse new touches once it was back on the stage.
    if (_state == State::TrackingTouch) cancelPress();
    Layer::onExit();
}

} // namespace engine
