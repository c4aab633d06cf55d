#pragma once

#include <vector>

/// A placed rectangle in texture pixels.
struct PackedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Places rectangles into one texture without overlap, with a transparent gutter between them so that
/// linear filtering never blends a neighbour in.
class SheetPacker {
public:
    static constexpr int GUTTER = 2;
    static constexpr int MAX_SIDE = 4096;

    /// Packs `sizes` (width and height of each rectangle, in pixels); fills `placed` in the same order and the
    /// texture size. Deterministic for the same input. False when the rectangles do not fit in `MAX_SIDE`.
    static bool pack(const std::vector<PackedRect>& sizes, std::vector<PackedRect>& placed, int& textureWidth,
                     int& textureHeight);

private:
    static bool packAtWidth(const std::vector<PackedRect>& sizes, int width, std::vector<PackedRect>& placed,
                            int& height);
};
