#pragma once

#include "engine/base/Color.h"

namespace engine {

/// One vertex as the renderer draws it: a position in window units, a colour premultiplied by its alpha and a
/// texture coordinate (v = 0 at the top of the picture).
struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

/// `color` with its opacity and alpha multiplied in, as vertices carry it.
inline Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity)
{
    return Color4B(static_cast<std::uint8_t>(color.r * opacity / 255),
                   static_cast<std::uint8_t>(color.g * opacity / 255),
                   static_cast<std::uint8_t>(color.b * opacity / 255), opacity);
}

} // namespace engine
