#pragma once

#include <pango/pango.h>

#include <string>

/// The one font every picture's text is set in, loaded from its file into a private font configuration, so
/// that the pictures do not change with the fonts that happen to be installed on the machine.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Loads the font file; false, with `error` naming the file, when it cannot be read as a font.
    bool load(const std::string& fontFile, std::string& error);

    /// The font map that layouts must be made with; null before a successful load.
    PangoFontMap* fontMap() const { return _fontMap; }

    /// The family name of the loaded font, for font descriptions.
    const std::string& family() const { return _family; }

private:
    PangoFontMap* _fontMap = nullptr;
    std::string _family;
};
