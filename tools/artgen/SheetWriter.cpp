/*
 * Turns a list of drawn surfaces into a texture and the plist that locates each picture in it. The
 * surfaces are measured and packed, copied into the texture, and the resulting rectangles are then
 * written out as text. Sizes, placements and pictures share one index throughout, which ties a
 * name to its pixels. The PNG is saved before the plist, so a failure at the plist leaves the new
 * PNG on disk.
 */
#include "SheetWriter.h"

#include "SheetPacker.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// A picture of 80 by 80 placed at 1,1 gives "{{1,1},{80,80}}".
std::string rectText(const PackedRect& r)
{
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{" + std::to_string(r.width) + "," +
           std::to_string(r.height) + "}}";
}

std::string sizeText(int w, int h)
{
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// Leaves `root` to the caller, who frees it whether or not this succeeds.
bool writePlist(const std::string& path, plist_t root, std::string& error)
{
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml) {
        error = "cannot format the sheet plist " + path;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(xml, length);
    plist_to_xml_free(xml);
    // Closing flushes what is still buffered, so the test below catches a failed open, write or
    // flush alike.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

bool SheetWriter::write(const std::string& imagesDir, const std::string& sheetPath,
                        const std::vector<SheetPicture>& pictures, std::string& error)
{
    std::vector<PackedRect> sizes;
    for (const SheetPicture& picture : pictures) {
        // The packer reads just width and height; the zero position is a placeholder.
        sizes.push_back(
            {0, 0, cairo_image_surface_get_width(picture.surface), cairo_image_surface_get_height(picture.surface)});
    }
    std::vector<PackedRect> placed;
    int textureWidth = 0;
    int textureHeight = 0;
    if (!SheetPacker::pack(sizes, placed, textureWidth, textureHeight)) {
        error = "the pictures of " + sheetPath + " do not fit in one texture of " +
                std::to_string(SheetPacker::MAX_SIDE) + " pixels";
        return false;
    }

    const std::filesystem::path plistPath = std::filesystem::path(imagesDir) / sheetPath;
    std::filesystem::path pngPath = plistPath;
    pngPath.replace_extension(".png");
    std::error_code ec;
    // An existing folder is no error, which is why `ec` is tested and not the return value.
    std::filesystem::create_directories(plistPath.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + plistPath.parent_path().string() + ": " + ec.message();
        return false;
    }

    cairo_surface_t* texture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, textureWidth, textureHeight);
    cairo_t* cr = cairo_create(texture);
    // Copies pixels, alpha included, instead of blending them. The new texture starts transparent,
    // and the gutters stay so because each fill is limited to its picture's rectangle.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (size_t i = 0; i < pictures.size(); ++i) {
        cairo_set_source_surface(cr, pictures[i].surface, placed[i].x, placed[i].y);
        cairo_rectangle(cr, placed[i].x, placed[i].y, placed[i].width, placed[i].height);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(texture, pngPath.c_str());
    cairo_surface_destroy(texture);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + pngPath.string() + ": " + cairo_status_to_string(status);
        return false;
    }

    // Frames in name order, so the file reads the same on every run.
    std::vector<size_t> order(pictures.size());
    // Indices are sorted, not the pictures, so that `placed[i]` still belongs to `pictures[i]`.
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&pictures](size_t a, size_t b) { return pictures[a].name < pictures[b].name; });

    plist_t frames = plist_new_dict();
    for (size_t i : order) {
        plist_t frame = plist_new_dict();
        plist_dict_set_item(frame, "frame", plist_new_string(rectText(placed[i]).c_str()));
        plist_dict_set_item(frame, "offset", plist_new_string("{0,0}"));
        plist_dict_set_item(frame, "sourceSize", plist_new_string(sizeText(placed[i].width, placed[i].height).c_str()));
        plist_dict_set_item(frame, "rotated", plist_new_bool(0));
        plist_dict_set_item(frames, pictures[i].name.c_str(), frame);
    }
    plist_t metadata = plist_new_dict();
    plist_dict_set_item(metadata, "textureFileName", plist_new_string(pngPath.filename().c_str()));
    plist_dict_set_item(metadata, "size", plist_new_string(sizeText(textureWidth, textureHeight).c_str()));
    plist_t root = plist_new_dict();
    // The dictionary takes ownership of what is put into it, so freeing `root` releases the whole
    // tree.
    plist_dict_set_item(root, "frames", frames);
    plist_dict_set_item(root, "metadata", metadata);
    const bool written = writePlist(plistPath.string(), root, error);
    plist_free(root);
    return written;
}
