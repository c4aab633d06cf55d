/*
 * Reads a TMX file into plain data: sizes, tile layers as lists of GIDs, and object groups as
 * value maps. `load` checks the map's header first, since the layer sizes and the flipping of y
 * depend on it, then walks the children of the map element in file order. Layer data passes
 * through `readGids`, which picks the decoder by encoding and compression and checks the tile
 * count; objects pass through `readObject`. Helpers report trouble by return value, and `load`
 * turns it into one log line and a false result.
 */
#include "engine/scene/TMXMapInfo.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Attributes every object carries, with the format's default when the file leaves one out. x, y, width and
// height are kept as floats; the rest as text.
const char* const kTextAttributes[][2] = {
    {"name", ""}, {"type", ""}, {"rotation", "0"}, {"gid", "0"}, {"visible", "1"},
};
// Read with `as_float`, so an attribute the file leaves out becomes 0.
const char* const kNumberAttributes[] = {"x", "y", "width", "height"};

/// What went wrong while reading; empty while all is well.
using Fault = std::string;

// Appends the decoded bytes to `bytes` and skips white space anywhere. After the first '=' only
// white space or more '=' may follow; another character fails the decode.
bool decodeBase64(const char* text, std::string& bytes)
{
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (const char* c = text; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isspace(ch)) continue;
        if (ch == '=') {
            padding = true;
            continue;
        }
        if (padding) return false;
        int value;
        if (ch >= 'A' && ch <= 'Z') value = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') value = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') value = ch - '0' + 52;
        else if (ch == '+') value = 62;
        else if (ch == '/') value = 63;
        else return false;
        // Each character adds 6 bits, and a byte leaves from the top as soon as 8 are waiting.
        // "TQ==" gives 19 and 16, so 12 bits: the upper 8 are 77 ('M') and the last 4 are dropped.
        // Old bits shifted out of the unsigned buffer do no harm, as they have been written
        // already.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

/// Inflates zlib or gzip data (zlib tells the two apart by their headers).
bool inflateBytes(const std::string& packed, std::string& bytes)
{
    z_stream stream{};
    // 15 allows the largest window; adding 32 makes zlib detect the header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_OK || status == Z_STREAM_END) bytes.append(chunk, sizeof chunk - stream.avail_out);
        // Input used up with room left in the chunk means the data was cut short, so the loop ends
        // as a failure. A full chunk instead gets another round, because zlib may still hold
        // output.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

bool parseGid(const std::string& text, std::uint32_t& gid)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    const std::string digits = text.substr(begin, end - begin + 1);
    // `strtoull` would accept a sign and wrap "-1" to a huge value, so anything but digits is
    // refused first.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // `strtoull` sets `errno` on overflow but does not clear it on success, so a stale value would
    // reject a good number.
    errno = 0;
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 10);
    if (errno != 0 || value > 0xFFFFFFFFull) return false;
    gid = static_cast<std::uint32_t>(value);
    return true;
}

Fault readGids(const pugi::xml_node& data, std::size_t count, std::vector<std::uint32_t>& gids)
{
    const std::string encoding = data.attribute("encoding").as_string();
    const std::string compression = data.attribute("compression").as_string();
    if (encoding.empty()) {
        for (pugi::xml_node tile : data.children("tile")) gids.push_back(tile.attribute("gid").as_uint());
    } else if (encoding == "csv") {
        const std::string text = data.child_value();
        std::size_t start = 0;
        // `<=` lets the empty field after a final comma be looked at. "1,2," yields 1 and 2, then
        // a blank last field that ends the list; in "1,,2" the blank field is not the last, so the
        // layer fails.
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            std::uint32_t gid = 0;
            const std::string field = text.substr(start, comma - start);
            if (!parseGid(field, gid)) {
                // A trailing comma or blank text ends the list.
                if (field.find_first_not_of(" \t\r\n") == std::string::npos && comma == text.size()) break;
                return "csv data holds \"" + field + "\", which is not a tile number";
            }
            gids.push_back(gid);
            start = comma + 1;
        }
    } else if (encoding == "base64") {
        std::string bytes;
        if (!decodeBase64(data.child_value(), bytes)) return "layer data is not valid base64";
        if (compression == "zlib" || compression == "gzip") {
            std::string packed;
            packed.swap(bytes);
            if (!inflateBytes(packed, bytes)) return "layer data does not inflate as " + compression;
        } else if (!compression.empty()) {
            return "layer data compression \"" + compression + "\" is not supported";
        }
        if (bytes.size() % 4 != 0) return "layer data is not a whole number of 32-bit tile numbers";
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i);
            // The bytes are stored lowest first, and shifting them together gives the same number
            // on any host: 1, 2, 0, 0 becomes 513. The size test above keeps `b[3]` inside the
            // data.
            gids.push_back(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
        }
    } else {
        return "layer data encoding \"" + encoding + "\" is not supported";
    }
    // Also catches a layer with no data element: pugixml's null node yields no tiles, which passes
    // only for a layer of zero tiles.
    if (gids.size() != count) {
        return "layer data holds " + std::to_string(gids.size()) + " tiles where the layer has " +
               std::to_string(count);
    }
    return {};
}

ValueMap readObject(const pugi::xml_node& object, float mapHeight)
{
    ValueMap values;
    for (const auto& attribute : kTextAttributes) {
        values[attribute[0]] = Value(object.attribute(attribute[0]).as_string(attribute[1]));
    }
    for (const char* attribute : kNumberAttributes) values[attribute] = Value(object.attribute(attribute).as_float());

    // The file gives a rectangle's top-left corner with y down and a tile object's bottom-left one: both become
    // the lower-left corner with y up.
    const float y = values["y"].asFloat();
    const bool isTile = !object.attribute("gid").empty();
    // In a map 320 pixels high, a rectangle with y 32 and height 64 gets 320 - 32 - 64 = 224,
    // while a tile object with y 32 gets 288.
    values["y"] = Value(isTile ? mapHeight - y : mapHeight - y - values["height"].asFloat());

    for (pugi::xml_node property : object.child("properties").children("property")) {
        const std::string name = property.attribute("name").as_string();
        // Skipped so that the floats set above stay floats and keep the flipped y. Other names may
        // replace an attribute's text, as properties are read last.
        if (name == "x" || name == "y" || name == "width" || name == "height") continue;
        pugi::xml_attribute value = property.attribute("value");
        // A property without a value attribute keeps its text inside the element; an empty
        // attribute still counts as a value.
        values[name] = Value(value.empty() ? std::string(property.child_value()) : std::string(value.as_string()));
    }
    return values;
}

} // namespace

// Call it on a fresh object: layers and groups are appended without clearing, and a failure
// part-way leaves what was read before it.
bool TMXMapInfo::load(const std::string& file)
{
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(file).empty()) return false;
    auto fail = [&](const std::string& fault) {
        log("TMXTiledMap: %s: %s", file.c_str(), fault.c_str());
        return false;
    };

    const std::string text = files->getStringFromFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) return fail(std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                             parsed.description());
    const pugi::xml_node map = document.child("map");
    if (!map) return fail("no <map> element");
    const std::string orientation = map.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") return fail("orientation \"" + orientation + "\" is not supported");
    if (map.attribute("infinite").as_int() != 0) return fail("infinite maps are not supported");

    const int width = map.attribute("width").as_int();
    const int height = map.attribute("height").as_int();
    const int tileWidth = map.attribute("tilewidth").as_int();
    const int tileHeight = map.attribute("tileheight").as_int();
    if (width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0) {
        return fail("width, height, tilewidth and tileheight must be above 0");
    }
    mapSize = Size(static_cast<float>(width), static_cast<float>(height));
    tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    const float pixelHeight = static_cast<float>(height) * static_cast<float>(tileHeight);

    for (pugi::xml_node child : map.children()) {
        const std::string kind = child.name();
        if (kind == "layer") {
            TileLayer layer;
            layer.name = child.attribute("name").as_string();
            // A layer without its own size takes the map's. The product is formed in `long long`
            // because two large ints could overflow an int.
            const long long count = static_cast<long long>(child.attribute("width").as_int(width)) *
                                    child.attribute("height").as_int(height);
            if (count < 0) return fail("layer \"" + layer.name + "\" has a negative size");
            const Fault fault = readGids(child.child("data"), static_cast<std::size_t>(count), layer.gids);
            if (!fault.empty()) return fail("layer \"" + layer.name + "\": " + fault);
            tileLayers.push_back(std::move(layer));
        } else if (kind == "objectgroup") {
            ValueVector objects;
            for (pugi::xml_node object : child.children("object")) {
                objects.push_back(Value(readObject(object, pixelHeight)));
            }
            objectGroups.push_back({child.attribute("name").as_string(), std::move(objects)});
        }
    }
    return true;
}

} // namespace engine
