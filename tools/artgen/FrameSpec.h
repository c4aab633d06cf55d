#pragma once

#include "Painter.h"

#include <functional>
#include <string>

/// One sprite frame to generate: the sheet it goes into, its name, its size in design units and how to draw it.
struct FrameSpec {
    std::string sheet;
    std::string name;
    double width;
    double height;
    std::function<void(Painter&)> draw;
};
