#pragma once

#include <cstdint>

/// A straight (not premultiplied) RGBA colour with channels from 0 to 1, as cairo takes them.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static Color bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }

    /// This colour moved towards `other` by `t` (0 keeps it, 1 gives `other`); alpha is kept.
    Color mix(const Color& other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
    }

    Color darker(double t) const { return mix({0, 0, 0, 1}, t); }
    Color lighter(double t) const { return mix({1, 1, 1, 1}, t); }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};
