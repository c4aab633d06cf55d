#include "engine/render/FontCache.h"

#include "engine/base/Log.h"

#include <SDL2/SDL_ttf.h>

#include <unistd.h>

#include <unordered_map>

namespace engine {

namespace {

constexpr const char* kSystemFontCandidates[] = {
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The size fonts are opened at; labels change it with TTF_SetFontSize.
constexpr int kOpeningSize = 12;

/// The fonts opened so far, closed when the process ends. Null entries remember files that could not be
/// opened, so that each is reported once.
struct OpenFonts {
    ~OpenFonts()
    {
        for (auto& entry : fonts) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
        if (TTF_WasInit()) TTF_Quit();
    }

    std::unordered_map<std::string, TTF_Font*> fonts;
};

} // namespace

TTF_Font* FontCache::getFont(const std::string& fullPath)
{
    static OpenFonts open;
    std::unordered_map<std::string, TTF_Font*>& fonts = open.fonts;
    auto found = fonts.find(fullPath);
    if (found != fonts.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("FontCache: SDL2_ttf does not start: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), kOpeningSize);
    if (!font) log("FontCache: cannot open the font '%s': %s", fullPath.c_str(), TTF_GetError());
    fonts.emplace(fullPath, font);
    return font;
}

const std::string& FontCache::getSystemFontPath()
{
    static const std::string path = [] {
        for (const char* candidate : kSystemFontCandidates) {
            if (access(candidate, R_OK) == 0) return std::string(candidate);
        }
        log("FontCache: no system font is installed (fonts-ipaexfont-gothic or fonts-dejavu-core)");
        return std::string();
    }();
    return path;
}

} // namespace engine
