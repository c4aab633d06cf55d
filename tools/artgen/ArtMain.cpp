// zupo_artgen: draws every sprite frame of the game into its sprite sheets, at the content scale of 2 (two
// texture pixels per design unit), and writes each sheet as a PNG texture with its plist.
//
//   zupo_artgen --font FILE --out DIR
//
// FILE is the TrueType font the pictures' texts are set in; DIR is the resource folder the sheets go into
// ("images" of the resource root). The output depends on nothing but the font, so it is the same on every run.

#include "FontLibrary.h"
#include "FrameSpec.h"
#include "HelpArt.h"
#include "HouseAdArt.h"
#include "LanguageArt.h"
#include "LoadingArt.h"
#include "PlayArt.h"
#include "ResultArt.h"
#include "SelectArt.h"
#include "SheetWriter.h"
#include "TitleArt.h"
#include "TutorialArt.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double contentScale = 2;

int usage()
{
    std::fprintf(stderr, "usage: zupo_artgen --font FILE --out DIR\n");
    return 2;
}

cairo_surface_t* render(const FrameSpec& picture, const FontLibrary& fonts)
{
    // Sizes round to whole pixels; the picture is drawn at its rounded size so it fills its pixels exactly.
    const int pixelWidth = static_cast<int>(std::lround(picture.width * contentScale));
    const int pixelHeight = static_cast<int>(std::lround(picture.height * contentScale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, contentScale, contentScale);
    Painter painter(cr, fonts, pixelWidth / contentScale, pixelHeight / contentScale);
    picture.draw(painter);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

int main(int argc, char** argv)
{
    std::string fontFile;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            fontFile = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else {
            return usage();
        }
    }
    if (fontFile.empty() || outDir.empty()) {
        return usage();
    }

    FontLibrary fonts;
    std::string error;
    if (!fonts.load(fontFile, error)) {
        std::fprintf(stderr, "zupo_artgen: %s\n", error.c_str());
        return 1;
    }

    std::vector<FrameSpec> frames;
    PlayArt::addFrames(frames);
    SelectArt::addFrames(frames);
    LanguageArt::addFrames(frames);
    TitleArt::addFrames(frames);
    HouseAdArt::addFrames(frames);
    TutorialArt::addFrames(frames);
    HelpArt::addFrames(frames);
    ResultArt::addFrames(frames);
    LoadingArt::addFrames(frames);

    // A name in two sheets would vanish from the frame cache when either sheet is unloaded.
    std::set<std::string> names;
    for (const FrameSpec& picture : frames) {
        if (!names.insert(picture.name).second) {
            std::fprintf(stderr, "zupo_artgen: the frame %s is drawn twice\n", picture.name.c_str());
            return 1;
        }
    }

    std::map<std::string, std::vector<SheetPicture>> sheets;
    for (const FrameSpec& picture : frames) {
        sheets[picture.sheet].push_back({picture.name, render(picture, fonts)});
    }
    int status = 0;
    for (const auto& [sheet, pictures] : sheets) {
        if (!SheetWriter::write(outDir, sheet, pictures, error)) {
            std::fprintf(stderr, "zupo_artgen: %s\n", error.c_str());
            status = 1;
        }
        for (const SheetPicture& picture : pictures) {
            cairo_surface_destroy(picture.surface);
        }
        if (status != 0) {
            break;
        }
    }
    if (status == 0) {
        std::printf("zupo_artgen: %zu frames in %zu sheets written to %s\n", frames.size(), sheets.size(),
                    outDir.c_str());
    }
    return status;
}
