/*
 * Builds a tile-map node from a file: the contents are parsed into a temporary TMXMapInfo, then
 * moved into the node, and object groups can be looked up by name afterwards.
 */
#include "engine/scene/TMXTiledMap.h"

#include "engine/scene/TMXMapInfo.h"

#include <new>
#include <utility>

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& file)
{
    TMXTiledMap* map = new (std::nothrow) TMXTiledMap();
    if (map && map->initWithTMXFile(file)) {
        map->autorelease();
        return map;
    }
    // Both failures end here, since deleting null does nothing.
    delete map;
    return nullptr;
}

bool TMXTiledMap::initWithTMXFile(const std::string& file)
{
    if (!Node::init()) return false;
    TMXMapInfo info;
    if (!info.load(file)) return false;
    _mapSize = info.mapSize;
    _tileSize = info.tileSize;
    _tileLayers = std::move(info.tileLayers);
    for (TMXMapInfo::ObjectGroup& group : info.objectGroups) {
        _objectGroups.pushBack(TMXObjectGroup::create(group.name, std::move(group.objects)));
    }
    // A map of 10 x 8 tiles, each 32 x 32, gets a content size of 320 x 256.
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    return true;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const
{
    for (TMXObjectGroup* group : _objectGroups) {
        if (group->getGroupName() == name) return group;
    }
    return nullptr;
}

} // namespace engine
