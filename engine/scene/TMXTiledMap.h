#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/TMXMapInfo.h"
#include "engine/scene/TMXObjectGroup.h"

#include <string>
#include <vector>

namespace engine {

/// A tile map read from a TMX file: its size, its tile layers' GIDs and its object groups. It draws nothing.
///
/// Only orthogonal, finite maps load. One map pixel is one design unit, so the content size is
/// (width x tilewidth, height x tileheight). Layer data may be csv, `<tile gid>` elements, or base64, raw or
/// compressed with zlib or gzip. Tilesets are not read.
class TMXTiledMap : public Node {
public:
    using TileLayer = TMXMapInfo::TileLayer;

    /// The map `file` names through the search paths; null without a message when no such file exists, null
    /// with one log line naming the file and the fault when it is malformed.
    static TMXTiledMap* create(const std::string& file);
    bool initWithTMXFile(const std::string& file);

    /// Width and height in tiles.
    const Size& getMapSize() const { return _mapSize; }
    /// One tile's width and height in map pixels.
    const Size& getTileSize() const { return _tileSize; }
    const std::vector<TileLayer>& getTileLayers() const { return _tileLayers; }
    /// The first object group named `name`, or null.
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const Vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }

private:
    Size _mapSize;
    Size _tileSize;
    std::vector<TileLayer> _tileLayers;
    Vector<TMXObjectGroup*> _objectGroups;
};

} // namespace engine
