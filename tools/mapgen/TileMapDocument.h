#pragma once

#include <string>
#include <vector>

/// A tile map as the game reads it: an 8 x 12 map of 40 x 40 tiles with one empty tile layer "board", then
/// object groups of rectangles. Lengths are kept in hundredths of a design unit, so that the file's numbers are
/// exact and the same on every run.
struct TileMapDocument {
    struct Property {
        std::string name;
        std::string type;
        std::string value;
    };

    struct Object {
        std::string name;
        /// Top-left corner and size, y down, in hundredths.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// The "visible" attribute; left out when empty.
        std::string visible;
        std::vector<Property> properties;
    };

    struct Group {
        std::string name;
        std::vector<Object> objects;
    };

    static constexpr int kColumns = 8;
    static constexpr int kRows = 12;
    static constexpr int kTileSide = 40;

    std::vector<Group> groups;

    /// The group named `name`, or null.
    Group* group(const std::string& name);
    /// The TMX text: the same bytes for the same document.
    std::string toTmx() const;
};
