#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

/// A menu item shown by pictures: a normal one, and optionally one while selected and one while disabled.
///
/// A picture can be any node (a sprite, a colour layer, ...); it becomes a child of the item with its anchor at
/// its bottom-left corner, so that it covers the item's content rectangle. The item's content size is the normal
/// picture's. While selected the item shows its selected picture, while disabled its disabled picture, each when
/// it has one, and the normal picture otherwise.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (T::*selector)(Ref*))
    {
        return create(normal, selected, nullptr, callbackFor(target, selector));
    }
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (T::*selector)(Ref*))
    {
        return create(normal, selected, disabled, callbackFor(target, selector));
    }

    MenuItemSprite() = default;
    ~MenuItemSprite() override;

    /// Sets the three pictures (each may be null) and the callback.
    bool initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    /// Replaces the normal picture and takes its content size; null leaves the item without one (size zero).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    /// Puts `image` in `slot` as a child of this item; an image that already has another parent is refused.
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Retained as well as being children, so that a picture removed from the item by hand never dangles here.
    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace engine
