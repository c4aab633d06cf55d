#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/ui/MenuItemSprite.h"

#include <string>

/// The button of every screen: a sprite menu item made from sprite-frame names that, while pressed, scales by
/// its ratio and takes its pressed colour, and gives back the scale and colour it had when the press began.
///
/// A frame name that is empty or not in the sprite-frame cache leaves that state without a picture.
class MenuItemSpriteFrame : public engine::MenuItemSprite {
public:
    /// Tags the press and release scale animation; an item runs at most one.
    static constexpr engine::ActionTag PRESS_ACTION_TAG = 0xC0C05002;

    /// The selected picture is tinted gray; no disabled picture.
    static MenuItemSpriteFrame* create(const std::string& normal, const std::string& selected,
                                       const engine::MenuCallback& callback);
    /// The selected and disabled pictures are tinted gray.
    static MenuItemSpriteFrame* create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, const engine::MenuCallback& callback);
    /// As the form above, with no callback.
    static MenuItemSpriteFrame* create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled);
    /// Untinted pictures, calling `selector` of `target` (which is not retained).
    template <class T>
    static MenuItemSpriteFrame* create(const std::string& normal, const std::string& selected, T* target,
                                       void (T::*selector)(engine::Ref*))
    {
        return createWithFrames(normal, selected, "", false, callbackFor(target, selector));
    }
    template <class T>
    static MenuItemSpriteFrame* create(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, T* target, void (T::*selector)(engine::Ref*))
    {
        return createWithFrames(normal, selected, disabled, false, callbackFor(target, selector));
    }

    ~MenuItemSpriteFrame() override = default;
    /// When enabled: puts the scale and colour back at once, then runs the callback.
    void activate() override;
    /// When enabled: remembers the scale and colour (unless a press animation still runs, whose start it keeps),
    /// animates to the pressed scale over 0.1 s and takes the pressed colour.
    void selected() override;
    /// When enabled: animates back to the remembered scale over 0.1 s and takes the remembered colour.
    void unselected() override;

    void setSelectedScaleRatio(float ratio) { _selectedScaleRatio = ratio; }
    float getSelectedScaleRatio() const { return _selectedScaleRatio; }
    void setSelectedColor(const engine::Color3B& color) { _selectedColor = color; }
    const engine::Color3B& getSelectedColor() const { return _selectedColor; }

private:
    /// `grayTint` tints the selected and disabled pictures.
    static MenuItemSpriteFrame* createWithFrames(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, bool grayTint,
                                                 const engine::MenuCallback& callback);
    void runScaleAnimation(float scaleX, float scaleY);

    float _selectedScaleRatio = 1.0f;
    engine::Vec2 _originalScale{1, 1};
    engine::Color3B _originalColor = engine::Color3B::WHITE;
    engine::Color3B _selectedColor = engine::Color3B::WHITE;
};
