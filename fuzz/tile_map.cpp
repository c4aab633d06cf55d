// The tile-map reader.

#include "engine/scene/TMXTiledMap.h"

ZUPO_FUZZ_FILE_READER("map.tmx", [](const std::string& path) { engine::TMXTiledMap::create(path); })
