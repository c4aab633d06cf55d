/*
 * Writes a tile map as TMX text. toTmx() puts out the map's header, one tile layer without tiles
 * and then the object groups in their stored order, passing names and values through escaped() and
 * lengths through number(). The layer's data is packed with zlib and made into text by base64().
 * Lengths stay integers until they are printed, so no floating-point rounding reaches the file.
 */
#include "TileMapDocument.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Three bytes make 24 bits, written as four digits of six bits each. A last group of one or two
// bytes is filled up with zero bits and ends in "==" or "=": a single zero byte gives "AA==".
std::string base64(const std::string& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Going through unsigned char keeps a byte of 128 or more from being sign-extended, which
        // would set bits that belong to its neighbours.
        unsigned chunk = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        text += digits[(chunk >> 18) & 63];
        text += digits[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return text;
}

/// The board layer: every GID 0, as 32-bit words compressed with zlib and written in base64.
std::string emptyLayerData()
{
    // 8 x 12 cells of 4 bytes each: 384 zero bytes.
    const std::string words(4 * TileMapDocument::kColumns * TileMapDocument::kRows, '\0');
    // `size` goes into compress2() as the room available and comes back as the bytes used. The
    // resize below drops the rest, which would otherwise be encoded as part of the data.
    uLongf size = compressBound(static_cast<uLong>(words.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(words.data()),
              static_cast<uLong>(words.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return base64(packed);
}

/// Hundredths as the shortest exact decimal text: 1490 gives "14.9", -2665 "-26.65", 4000 "40".
std::string number(int hundredths)
{
    const int whole = std::abs(hundredths) / 100;
    const int fraction = std::abs(hundredths) % 100;
    char text[32];
    if (fraction == 0) std::snprintf(text, sizeof text, "%d", whole);
    else if (fraction % 10 == 0) std::snprintf(text, sizeof text, "%d.%d", whole, fraction / 10);
    else std::snprintf(text, sizeof text, "%d.%02d", whole, fraction);
    // The sign is added last because a whole part of 0 cannot carry it: -45 must give "-0.45".
    return (hundredths < 0 ? "-" : "") + std::string(text);
}

// One pass over the input, so the "&" of an entity just added is not escaped again. Single quotes
// can stay, as the attributes are written in double quotes.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

// With duplicate names the first group wins. The pointer leads into `groups` and is good only
// until that vector grows or is replaced.
TileMapDocument::Group* TileMapDocument::group(const std::string& name)
{
    for (Group& g : groups) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

std::string TileMapDocument::toTmx() const
{
    // Counted up front because the header, written first, already needs the next free object id.
    int objectCount = 0;
    for (const Group& g : groups) objectCount += static_cast<int>(g.objects.size());

    std::string tmx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    tmx += "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
           std::to_string(kColumns) + "\" height=\"" + std::to_string(kRows) + "\" tilewidth=\"" +
           std::to_string(kTileSide) + "\" tileheight=\"" + std::to_string(kTileSide) +
           "\" infinite=\"0\" nextlayerid=\"" + std::to_string(groups.size() + 2) + "\" nextobjectid=\"" +
           std::to_string(objectCount + 1) + "\">\n";
    tmx += " <layer id=\"1\" name=\"board\" width=\"" + std::to_string(kColumns) + "\" height=\"" +
           std::to_string(kRows) + "\">\n";
    tmx += "  <data encoding=\"base64\" compression=\"zlib\">" + emptyLayerData() + "</data>\n";
    tmx += " </layer>\n";

    // The board layer has id 1, so four groups take 2 to 5 and the header's nextlayerid is 6.
    // Object ids run on from group to group instead of starting again, which keeps them unique in
    // the map.
    int layerId = 2;
    int objectId = 1;
    for (const Group& g : groups) {
        tmx += " <objectgroup id=\"" + std::to_string(layerId++) + "\" name=\"" + escaped(g.name) + "\">\n";
        for (const Object& o : g.objects) {
            tmx += "  <object id=\"" + std::to_string(objectId++) + "\" name=\"" + escaped(o.name) + "\" x=\"" +
                   number(o.x) + "\" y=\"" + number(o.y) + "\" width=\"" + number(o.width) + "\" height=\"" +
                   number(o.height) + "\"";
            if (!o.visible.empty()) tmx += " visible=\"" + escaped(o.visible) + "\"";
            if (o.properties.empty()) {
                tmx += "/>\n";
                continue;
            }
            tmx += ">\n   <properties>\n";
            for (const Property& p : o.properties) {
                tmx += "    <property name=\"" + escaped(p.name) + "\" type=\"" + escaped(p.type) + "\" value=\"" +
                       escaped(p.value) + "\"/>\n";
            }
            tmx += "   </properties>\n  </object>\n";
        }
        tmx += " </objectgroup>\n";
    }
    tmx += "</map>\n";
    return tmx;
}
