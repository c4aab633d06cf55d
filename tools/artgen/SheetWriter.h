#pragma once

#include <cairo.h>

#include <string>
#include <vector>

/// A drawn picture that goes into a sheet under its frame name.
struct SheetPicture {
    std::string name;
    cairo_surface_t* surface;
};

/// Packs pictures into one PNG texture and writes the sheet plist beside it.
///
/// The plist is a dictionary with "frames" (frame name -> {"frame": "{{x,y},{w,h}}", the pixel rectangle in the
/// texture; "offset": "{0,0}"; "sourceSize": "{w,h}"; "rotated": false}) and "metadata" ({"textureFileName": the
/// PNG's name in the plist's folder; "size": "{W,H}"}). Frames are never trimmed or rotated.
class SheetWriter {
public:
    /// Writes `sheetPath` (a ".plist" name relative to `imagesDir`, possibly with a folder) and its texture,
    /// the same name ending in ".png". False, with `error` naming the file, when packing or writing fails.
    static bool write(const std::string& imagesDir, const std::string& sheetPath,
                      const std::vector<SheetPicture>& pictures, std::string& error);
};
