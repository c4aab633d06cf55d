/*
 * Loads one font file into a fontconfig configuration of its own and ties a Pango font map to it.
 * Each failing path in load() destroys the configuration and sets the error, while the font map
 * lives until the destructor.
 */
#include "FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

FontLibrary::~FontLibrary()
{
    if (_fontMap) {
        g_object_unref(_fontMap);
    }
}

bool FontLibrary::load(const std::string& fontFile, std::string& error)
{
    FcConfig* config = FcConfigCreate();
    const auto* file = reinterpret_cast<const FcChar8*>(fontFile.c_str());
    if (!config || !FcConfigAppFontAddFile(config, file)) {
        error = "cannot read the font file " + fontFile;
        if (config) {
            FcConfigDestroy(config);
        }
        return false;
    }

    // The application set holds just the fonts added by file, so its first entry comes from this
    // file.
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    FcChar8* family = nullptr;
    if (!fonts || fonts->nfont < 1 || FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) {
        error = "the font file " + fontFile + " names no font family";
        FcConfigDestroy(config);
        return false;
    }
    // Copied into the string, since the characters belong to the font's pattern inside the
    // configuration.
    _family = reinterpret_cast<const char*>(family);

    _fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!_fontMap) {
        error = "pango has no FreeType font map for " + fontFile;
        FcConfigDestroy(config);
        return false;
    }
    // The font map takes its own reference to the configuration.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), config);
    // Drops only this function's reference; the font map keeps the configuration alive.
    FcConfigDestroy(config);
    return true;
}
