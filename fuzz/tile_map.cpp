// The tile-map reader: any document loads as a whole map or not at all.

#include "fuzz/FuzzInput.h"

#include "engine/scene/TMXMapInfo.h"

#include <string>

// A refused document is a valid outcome. One that loads must have positive sizes, and its objects
// must carry the full set of keys, with float geometry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::TMXMapInfo map;
    if (!map.load(fuzz::writeInput("map.tmx", data, size))) return 0;
    // Negating the > 0 tests, rather than testing <= 0, makes a NaN fail as well.
    if (!(map.mapSize.width > 0 && map.mapSize.height > 0 && map.tileSize.width > 0 && map.tileSize.height > 0)) {
        fuzz::fail("a map without a size was read");
    }
    for (const engine::TMXMapInfo::ObjectGroup& group : map.objectGroups) {
        for (const engine::Value& object : group.objects) {
            const engine::ValueMap& values = object.asValueMap();
            for (const char* key : {"name", "type", "x", "y", "width", "height", "rotation", "gid", "visible"}) {
                // Checked before the types below, because at() throws on a missing key.
                if (values.find(key) == values.end()) fuzz::fail(std::string("an object without ") + key);
            }
            for (const char* key : {"x", "y", "width", "height"}) {
                // The key being present is not enough: a position or size held as another type,
                // such as a string, fails too.
                if (values.at(key).getType() != engine::Value::Type::Float) {
                    fuzz::fail(std::string("an object whose ") + key + " is not a float");
                }
            }
        }
    }
    return 0;
}
