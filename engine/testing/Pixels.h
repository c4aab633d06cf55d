#pragma once

// Helpers for pixel tests: compare colours with a tolerance, and write picture files for a test to load.

#include "engine/base/Color.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace testing {

/// Success when every channel of `actual` lies within `tolerance` of `expected`.
inline ::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance = 3)
{
    const int a[] = {actual.r, actual.g, actual.b, actual.a};
    const int e[] = {expected.r, expected.g, expected.b, expected.a};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - e[i]) > tolerance) {
            return ::testing::AssertionFailure() << "colour (" << a[0] << ", " << a[1] << ", " << a[2] << ", " << a[3]
                                                 << ") is not within " << tolerance << " of (" << e[0] << ", " << e[1]
                                                 << ", " << e[2] << ", " << e[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

/// A picture whose pixel (x, y), row 0 at the top, has the straight-alpha colour `colorAt(x, y)`.
inline Image makeImage(int width, int height, const std::function<Color4B(int x, int y)>& colorAt)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = colorAt(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Image(width, height, pixels);
}

/// Writes such a picture as a PNG file.
inline bool writePicture(const std::string& path, int width, int height,
                         const std::function<Color4B(int x, int y)>& colorAt)
{
    return makeImage(width, height, colorAt).saveToPng(path);
}

} // namespace testing
} // namespace engine
