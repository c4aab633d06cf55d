#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Sprite;

/// A push button shown by pictures from the sprite-frame cache: a normal one, one while pressed and one while not
/// bright, each optional (the normal picture stands in for a missing one).
///
/// Its content size is the normal picture's; the pictures are centred on it and drawn behind the button's other
/// children (labels, marks). Colour set on the button tints the pictures and the children; each picture can be
/// tinted on its own as well. Touches: see `Widget`.
class Button : public Widget {
public:
    static Button* create();
    /// Pictures from the frames of these names; an empty name leaves that state without a picture, and a name
    /// the cache does not know does the same with a log line.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    Button() = default;
    ~Button() override;

    bool init() override { return init("", "", ""); }
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    /// Replaces the pictures of the three states, as `create` makes them.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);

    /// The pictures, null for a state without one.
    Sprite* getNormalPicture() const { return _normalPicture; }
    Sprite* getPressedPicture() const { return _pressedPicture; }
    Sprite* getDisabledPicture() const { return _disabledPicture; }

protected:
    void onPressStateChanged() override;

private:
    void replacePicture(Sprite*& slot, const std::string& frameName);

    // Retained as well as being children, so that a picture removed from the button by hand never dangles here.
    Sprite* _normalPicture = nullptr;
    Sprite* _pressedPicture = nullptr;
    Sprite* _disabledPicture = nullptr;
};

} // namespace engine
