/*
 * Builds menu buttons from sprite-frame names and animates them while they are pressed. Every
 * create form ends in createWithFrames, which makes the pictures and hands them to the base item.
 * selected records the scale and colour at the start of a press; unselected and activate rely on
 * that record to restore them. The animation's tag tells selected whether an earlier press or
 * release is still running.
 */
#include "Utils/MenuItemSpriteFrame.h"

#include "engine/actions/ScaleTo.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPressDuration = 0.1f;

/// The picture of a frame, or null for an empty name or a frame the cache does not hold.
engine::Sprite* frameSprite(const std::string& name, bool grayTint)
{
    if (name.empty()) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (sprite && grayTint) sprite->setColor(engine::Color3B::GRAY);
    return sprite;
}

} // namespace

MenuItemSpriteFrame* MenuItemSpriteFrame::create(const std::string& normal, const std::string& selected,
                                                 const engine::MenuCallback& callback)
{
    // The empty name yields no disabled picture.
    return createWithFrames(normal, selected, "", true, callback);
}

MenuItemSpriteFrame* MenuItemSpriteFrame::create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, const engine::MenuCallback& callback)
{
    return createWithFrames(normal, selected, disabled, true, callback);
}

MenuItemSpriteFrame* MenuItemSpriteFrame::create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled)
{
    return createWithFrames(normal, selected, disabled, true, nullptr);
}

MenuItemSpriteFrame* MenuItemSpriteFrame::createWithFrames(const std::string& normal, const std::string& selected,
                                                           const std::string& disabled, bool grayTint,
                                                           const engine::MenuCallback& callback)
{
    auto* item = new MenuItemSpriteFrame();
    // The normal picture is never tinted; grayTint reaches the other two only.
    item->initWithImages(frameSprite(normal, false), frameSprite(selected, grayTint),
                         frameSprite(disabled, grayTint), callback);
    // Hands the item to the autorelease pool, so a caller that wants to keep it must retain it or
    // add it to a parent.
    item->autorelease();
    return item;
}

void MenuItemSpriteFrame::selected()
{
    engine::MenuItemSprite::selected();
    if (!isEnabled()) return;
    if (getActionByTag(PRESS_ACTION_TAG)) {
        // Pressed again while the release still animates: the scale now is half-way, so keep the first press's.
        stopActionByTag(PRESS_ACTION_TAG);
    } else {
        _originalScale = engine::Vec2(getScaleX(), getScaleY());
        _originalColor = getColor();
    }
    // Computed from the remembered scale, not the current one, so quick presses do not add up.
    // With scale 2 and ratio 0.9 the target is 1.8 each time; starting from a half-released 1.9
    // would give 1.71.
    runScaleAnimation(_originalScale.x * _selectedScaleRatio, _originalScale.y * _selectedScaleRatio);
    setColor(_selectedColor);
}

void MenuItemSpriteFrame::unselected()
{
    engine::MenuItemSprite::unselected();
    if (!isEnabled()) return;
    // The press animation may still be running; left alive, it would compete with the release for
    // the scale.
    stopActionByTag(PRESS_ACTION_TAG);
    runScaleAnimation(_originalScale.x, _originalScale.y);
    setColor(_originalColor);
}

void MenuItemSpriteFrame::activate()
{
    if (!isEnabled()) return;
    // Must come before setScale, or the running animation would overwrite the restored scale on
    // its next step.
    stopActionByTag(PRESS_ACTION_TAG);
    // Before any press the record still holds its defaults, scale 1 and white, so selected has to
    // come first for an item scaled otherwise.
    setScale(_originalScale.x, _originalScale.y);
    setColor(_originalColor);
    // Comes last, so the callback finds the button at its normal scale and colour.
    engine::MenuItemSprite::activate();
}

void MenuItemSpriteFrame::runScaleAnimation(float scaleX, float scaleY)
{
    engine::Action* animation = engine::ScaleTo::create(kPressDuration, scaleX, scaleY);
    // Without the tag neither the lookup in selected nor the stop calls would find this animation.
    animation->setTag(PRESS_ACTION_TAG);
    runAction(animation);
}
