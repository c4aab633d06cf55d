/*
 * Shows at most one of up to three child nodes, chosen from the item's enabled and selected flags.
 * Changing a picture or a flag ends in `updateImagesVisibility`, which works the choice out
 * afresh, so it does not depend on the order of earlier calls.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled)
{
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback)
{
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback)
{
    auto* item = new MenuItemSprite();
    item->initWithImages(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

MenuItemSprite::~MenuItemSprite()
{
    // Gives back the item's own references, which are separate from those held for its children.
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->release();
    }
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback)
{
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    // Setting the same picture again must stop here, because it already has this item as parent
    // and would be refused below.
    if (image == slot) return;
    // This also refuses a picture that already fills another slot of this item.
    if (image && image->getParent()) {
        log("MenuItemSprite: the picture already has a parent; the item keeps its old one");
        return;
    }
    if (slot) removeChild(slot, true);
    assignRetained(slot, image);
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image);
    // Reads the slot, not the argument: after a refusal the old picture is still there and keeps
    // setting the size.
    setContentSize(_normalImage ? _normalImage->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    // The flag is stored first because the visibility update reads it.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // A disabled item without a disabled picture shows the normal one, even if it is selected.
    Node* shown = _normalImage;
    if (!isEnabled() && _disabledImage) {
        shown = _disabledImage;
    } else if (isEnabled() && isSelected() && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image) image->setVisible(image == shown);
    }
}

} // namespace engine
