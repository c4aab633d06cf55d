#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The TrueType fonts that labels draw with, through SDL2_ttf.
///
/// A font file is opened once and kept open for the life of the process (labels set the size they need before
/// each use). The system font is Debian's IPAex Gothic (fonts-ipaexfont-gothic), which covers Japanese and Latin;
/// DejaVu Sans (fonts-dejavu-core) stands in when it is not installed.
class FontCache {
public:
    /// The font in the file `fullPath`; null when it cannot be opened (logged once per file).
    static TTF_Font* getFont(const std::string& fullPath);
    /// The full path of the system font, or "" when neither font is installed.
    static const std::string& getSystemFontPath();
};

} // namespace engine
