#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

namespace engine {

/// One object group of a tile map: its objects in file order, each a `ValueMap` of the object's attributes
/// ("name", "type", "x", "y", "width", "height", "rotation", "gid", "visible") and its custom properties.
///
/// x, y, width and height are floats in map pixels with y up (the object's lower-left corner); every other entry
/// is text, as the file writes it.
class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create(const std::string& groupName, ValueVector objects);

    const std::string& getGroupName() const { return _groupName; }
    const ValueVector& getObjects() const { return _objects; }
    /// The first object named `name`, or an empty map.
    ValueMap getObject(const std::string& name) const;

private:
    TMXObjectGroup(std::string groupName, ValueVector objects);

    std::string _groupName;
    ValueVector _objects;
};

} // namespace engine
