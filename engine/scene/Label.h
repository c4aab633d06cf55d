#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// The font of a TTF label: a font file (through the search paths) and a size in design units.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

/// UTF-8 text drawn with a TrueType font through SDL2_ttf, one line per "\n".
///
/// The content size is the laid-out text: as wide as the widest line and one line height per line, or the
/// fixed dimensions where they are not 0; lines are aligned inside it. Text is rasterised at the content scale
/// factor, so it stays sharp. A font file that cannot be found or opened is logged once, and the label draws
/// with the system font instead (see `FontCache`). The anchor point starts at the centre.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::Left);
    /// A label in the system font; `fontName` is not used, as Linux has one fixed system font here.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);
    Label() = default;
    ~Label() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    /// The colour of the glyphs; the node's colour and opacity multiply it.
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

    const TTFConfig& getTTFConfig() const { return _config; }
    /// Draws with `config` from now on (no longer in the system font); the size is kept as given.
    void setTTFConfig(const TTFConfig& config);
    /// Draws in the system font at `size` from now on.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    bool isSystemFont() const { return _systemFont; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    /// Fixes the content size; 0 on an axis follows the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    /// Lays the text out again and makes its texture.
    void layout();
    std::string fontPath() const;

    std::string _text;
    TTFConfig _config;
    bool _systemFont = false;
    float _systemFontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::Left;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    Color4B _textColor{255, 255, 255, 255};
    Texture2D* _texture = nullptr;
};

} // namespace engine
