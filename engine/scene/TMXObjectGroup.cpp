/*
 * Holds one group's objects, moved in at creation, and finds them by a linear search on their
 * names; the group is handed out autoreleased, so a caller that keeps it must retain it.
 */
#include "engine/scene/TMXObjectGroup.h"

#include <utility>

namespace engine {

TMXObjectGroup* TMXObjectGroup::create(const std::string& groupName, ValueVector objects)
{
    TMXObjectGroup* group = new TMXObjectGroup(groupName, std::move(objects));
    group->autorelease();
    return group;
}

TMXObjectGroup::TMXObjectGroup(std::string groupName, ValueVector objects)
    : _groupName(std::move(groupName)), _objects(std::move(objects))
{
}

ValueMap TMXObjectGroup::getObject(const std::string& name) const
{
    for (const Value& object : _objects) {
        const ValueMap& map = object.asValueMap();
        auto found = map.find("name");
        // Returned by value, so changing the result leaves the group as it is.
        if (found != map.end() && found->second.asString() == name) return map;
    }
    return {};
}

} // namespace engine
