/*
 * Keeps up to three sprites as children and shows the one that fits the widget's bright and
 * highlighted flags. Loading fills all three slots first, then takes the size from the normal
 * sprite, centres the sprites on it and chooses the visible one, so each step builds on the one
 * before.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

/// Behind the children that screens add to a button.
constexpr int PICTURE_Z = -1;

} // namespace

Button* Button::create()
{
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    return createAutoreleased<Button>(normal, pressed, disabled);
}

Button::~Button()
{
    for (Sprite* picture : {_normalPicture, _pressedPicture, _disabledPicture}) {
        if (picture) picture->release();
    }
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    replacePicture(_normalPicture, normal);
    replacePicture(_pressedPicture, pressed);
    replacePicture(_disabledPicture, disabled);
    // Without a normal picture the size is zero and the other pictures are centred on the origin.
    setContentSize(_normalPicture ? _normalPicture->getContentSize() : Size::ZERO);
    for (Sprite* picture : {_normalPicture, _pressedPicture, _disabledPicture}) {
        if (picture) picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    onPressStateChanged();
}

void Button::replacePicture(Sprite*& slot, const std::string& frameName)
{
    // The old picture must leave the children while the slot still points to it.
    if (slot) removeChild(slot, true);
    assignRetained(slot, frameName.empty() ? nullptr : Sprite::createWithSpriteFrameName(frameName));
    if (slot) addChild(slot, PICTURE_Z);
}

void Button::onPressStateChanged()
{
    // Not being bright outranks being highlighted: such a button shows its disabled or normal
    // picture, not the pressed one.
    Sprite* shown = _normalPicture;
    if (!isBright()) {
        if (_disabledPicture) shown = _disabledPicture;
    } else if (isHighlighted() && _pressedPicture) {
        shown = _pressedPicture;
    }
    for (Sprite* picture : {_normalPicture, _pressedPicture, _disabledPicture}) {
        if (picture) picture->setVisible(picture == shown);
    }
}

} // namespace engine
