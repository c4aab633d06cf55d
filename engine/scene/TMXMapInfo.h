#pragma once

#include "engine/base/Size.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What a TMX file holds, read without making any node: map and tile sizes, tile layers, object groups.
///
/// Only orthogonal, finite maps load. Layer data may be csv, `<tile gid>` elements, or base64 (white space
/// allowed), raw or compressed with zlib or gzip, and must hold width x height 32-bit GIDs. Objects are
/// `ValueMap`s of their attributes (name, type, x, y, width, height, rotation, gid, visible, with the format's
/// defaults) and custom properties; x, y, width and height are floats with y up (the lower-left corner), the rest
/// text. A property never replaces x, y, width or height.
struct TMXMapInfo {
    struct TileLayer {
        std::string name;
        /// width x height GIDs, row by row from the top.
        std::vector<std::uint32_t> gids;
    };
    struct ObjectGroup {
        std::string name;
        ValueVector objects;
    };

    /// Reads `file` through the search paths: false without a message when no such file exists, false with one
    /// log line naming the file and the fault when it is malformed.
    bool load(const std::string& file);

    /// Width and height in tiles.
    Size mapSize;
    /// One tile's size in map pixels.
    Size tileSize;
    std::vector<TileLayer> tileLayers;
    std::vector<ObjectGroup> objectGroups;
};

} // namespace engine
