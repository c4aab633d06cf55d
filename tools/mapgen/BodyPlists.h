#pragma once

#include <string>
#include <utility>
#include <vector>

/// The physics body plists of the tile-map play layer: one body per file, one box fixture covering its picture.
///
/// Points are pixels at content scale 2 around the anchor (0.5, 0.5) with "ptm_ratio" 32, so a point p becomes
/// p / 64 m, that is p / 2 design units: at scale 1 each box is its picture's size. The "_L" files hold the same
/// box; the play layer stretches it along the car's axis while the car is dragged.
class BodyPlists {
public:
    /// File name and text of each of the eleven files, in a fixed order.
    static std::vector<std::pair<std::string, std::string>> files();
    /// The text of a file holding the one body `bodyName`, a box of `width` x `height` design units.
    static std::string bodyPlist(const std::string& bodyName, double width, double height);
};
