/*
 * Paints text with SDL_ttf into one picture and draws it as a single textured quad. The setters
 * here store their values and call layout(), which drops the old texture, finds a font, measures
 * the lines, collects their glyph coverage in a canvas and makes a new texture of it. draw() does
 * no text work: it tints the finished picture, so colour and opacity can change without a new
 * layout. _texture is null when there is no text or no usable font, and then nothing is drawn.
 */
#include "engine/scene/Label.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/NodeServices.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace engine {

namespace {

// Empty lines are kept, so that they take up height: "a\n\nb" gives "a", "" and "b", and "a\n"
// gives "a" and "". Empty text gives one empty line, so the result always has at least one entry.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

/// Copies the glyph coverage of `line` (white, straight alpha) into `canvas` at (left, top).
void drawLine(TTF_Font* font, const std::string& line, std::vector<std::uint8_t>& canvas, int canvasWidth,
              int canvasHeight, int left, int top)
{
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        log("Label: cannot draw the text \"%s\": %s", line.c_str(), TTF_GetError());
        return;
    }
    // The conversion fixes the byte order as red, green, blue, alpha on any machine, which is what
    // makes offset 3 below the alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so it is released even when the conversion fails.
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        int row = top + y;
        // Text larger than the canvas is cut off here and in the column check; a centred line that
        // is too wide starts at a negative column.
        if (row < 0 || row >= canvasHeight) continue;
        // Rows of a surface may be padded, so the step is the pitch and not the width times 4.
        const auto* source =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int column = left + x;
            if (column < 0 || column >= canvasWidth) continue;
            std::uint8_t* target = &canvas[(static_cast<std::size_t>(row) * canvasWidth + column) * 4];
            // Taking the larger value keeps a clear pixel of this line from erasing a glyph
            // already painted there. The colour bytes stay white, as the canvas was filled.
            target[3] = std::max(target[3], source[x * 4 + 3]);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = createAutoreleased<Label>();
    // The fields are set directly and not through the setters, so the layout waits for setString()
    // at the end, when they are all in place.
    label->_config = TTFConfig{fontFile, fontSize};
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment)
{
    // A size of zero lets the canvas take the size of the text.
    return createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlignment);
}

// The font name is not used: with _systemFont set, fontPath() answers with the system font
// whatever was asked for.
Label* Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = createAutoreleased<Label>();
    label->_systemFont = true;
    label->_systemFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label::~Label()
{
    // Balances the retain at the end of layout().
    if (_texture) _texture->release();
}

bool Label::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Label::setString(const std::string& text)
{
    // Screens set their counters every frame; the same text keeps its picture, and a still screen stays still.
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setTTFConfig(const TTFConfig& config)
{
    _config = config;
    // Of this method and setSystemFontSize(), the one called last decides which font is used.
    _systemFont = false;
    layout();
}

void Label::setSystemFontSize(float size)
{
    _systemFontSize = size;
    _systemFont = true;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    _hAlignment = hAlignment;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    layout();
}

void Label::setDimensions(float width, float height)
{
    _dimensions = Size(width, height);
    layout();
}

std::string Label::fontPath() const
{
    if (_systemFont) return FontCache::getSystemFontPath();
    std::string path = FileUtils::getInstance()->fullPathForFilename(_config.fontFilePath);
    if (path.empty()) {
        // Shared by all labels, so a missing file is logged once in a run and not at each layout
        // of each label that names it.
        static std::set<std::string> reported;
        if (reported.insert(_config.fontFilePath).second) {
            log("Label: no font file '%s'; drawing with the system font", _config.fontFilePath.c_str());
        }
        return FontCache::getSystemFontPath();
    }
    // The file exists but cannot be opened as a font, so the label falls back as it does for a
    // missing one.
    if (!FontCache::getFont(path)) return FontCache::getSystemFontPath();
    return path;
}

void Label::layout()
{
    // Dropped first, so that each early return below leaves no picture rather than one of the old
    // text.
    assignRetained<Texture2D>(_texture, nullptr);
    float scale = NodeServices::get().getContentScaleFactor();
    // The scale divides pixel sizes further down, so it must not be zero.
    if (scale <= 0) scale = 1;
    Size canvasSize = _dimensions * scale;
    std::string path = fontPath();
    TTF_Font* font = path.empty() ? nullptr : FontCache::getFont(path);
    float size = _systemFont ? _systemFontSize : _config.fontSize;
    // Glyphs are painted at screen resolution: size 12 at scale 2 is rendered at 24 pixels. At
    // least 1 is asked for, however small the size.
    int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    // The font comes from a cache, and another label may have left it at another size, so the size
    // is set at every layout. The call comes last in the condition, when the font is known not to
    // be null.
    if (!font || _text.empty() || TTF_SetFontSize(font, pixelSize) != 0) {
        setContentSize(_dimensions);
        return;
    }

    std::vector<std::string> lines = splitLines(_text);
    std::vector<int> widths;
    int textWidth = 0;
    // Glyphs may reach below the font's descent (IPAex Gothic's "g" does); lines are spaced to hold them whole.
    int lineHeight = TTF_FontLineSkip(font);
    for (const std::string& line : lines) {
        int width = 0;
        int height = 0;
        // An empty line keeps width 0, but still counts towards the height of the text.
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, &height);
        widths.push_back(width);
        textWidth = std::max(textWidth, width);
        lineHeight = std::max(lineHeight, height);
    }
    int textHeight = lineHeight * static_cast<int>(lines.size());
    // Each axis is decided on its own: a dimension of 0 fits the text, a larger one is kept. Lines
    // are not wrapped to a given width; what sticks out is cut off in drawLine().
    int canvasWidth = canvasSize.width > 0 ? static_cast<int>(std::lround(canvasSize.width)) : textWidth;
    int canvasHeight = canvasSize.height > 0 ? static_cast<int>(std::lround(canvasSize.height)) : textHeight;
    // Computed back from whole pixels, so that the picture is not stretched: a width of 33.3 at
    // scale 2 becomes 67 pixels and a content width of 33.5.
    setContentSize(Size(canvasWidth / scale, canvasHeight / scale));
    if (canvasWidth <= 0 || canvasHeight <= 0) return;

    int top = 0;
    // A canvas of 100 with 40 of text starts at 30; with 160 of text it starts at -30, and both
    // ends are cut alike.
    if (_vAlignment == TextVAlignment::Center) top = (canvasHeight - textHeight) / 2;
    if (_vAlignment == TextVAlignment::Bottom) top = canvasHeight - textHeight;
    // The canvas starts as white with alpha 0 all over, and drawLine() then only raises alpha, so
    // the colour can be left to draw().
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(canvasWidth) * canvasHeight * 4, 255);
    for (std::size_t i = 3; i < canvas.size(); i += 4) canvas[i] = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // There is nothing to paint, but the index still moves the lines below down by one line
        // height.
        if (lines[i].empty()) continue;
        int left = 0;
        if (_hAlignment == TextHAlignment::Center) left = (canvasWidth - widths[i]) / 2;
        if (_hAlignment == TextHAlignment::Right) left = canvasWidth - widths[i];
        drawLine(font, lines[i], canvas, canvasWidth, canvasHeight, left, top + static_cast<int>(i) * lineHeight);
    }
    _texture = Texture2D::createWithImage(Image(canvasWidth, canvasHeight, canvas));
    if (_texture) _texture->retain();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (!renderer || !_texture) return;
    const Size& size = getContentSize();
    const Color3B& node = getDisplayedColor();
    // The label's own text colour and the node's colour multiply: 255 leaves the other unchanged,
    // and 200 with 128 gives 100.
    Color3B tint(static_cast<std::uint8_t>(_textColor.r * node.r / 255),
                 static_cast<std::uint8_t>(_textColor.g * node.g / 255),
                 static_cast<std::uint8_t>(_textColor.b * node.b / 255));
    Color4B color = premultipliedColor(tint, static_cast<std::uint8_t>(_textColor.a * getDisplayedOpacity() / 255));
    struct Corner {
        float x, y, u, v;
    };
    // The first canvas row is the top of the text, while y grows upwards in the node, so the
    // corners at y 0 take v 1 and the upper ones v 0. Without this turn the text would stand on
    // its head.
    const Corner corners[4] = {
        {0, 0, 0, 1}, {size.width, 0, 1, 1}, {0, size.height, 0, 0}, {size.width, size.height, 1, 0}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].x = corners[i].x;
        quad[i].y = corners[i].y;
        quad[i].u = corners[i].u;
        quad[i].v = corners[i].v;
    }
    drawQuad(renderer, transform, _texture, quad, color);
}

} // namespace engine
