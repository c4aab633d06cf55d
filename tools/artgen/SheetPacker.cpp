#include "SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace {

// The skyline: the top edge of everything placed so far, as runs of equal height from left to right.
struct Run {
    int x;
    int width;
    int top;
};

// The lowest top at which a rectangle of `width` fits when its left edge is at run `first`, or -1.
int fitAt(const std::vector<Run>& skyline, size_t first, int width, int textureWidth)
{
    if (skyline[first].x + width > textureWidth) {
        return -1;
    }
    int top = 0;
    int covered = 0;
    for (size_t i = first; i < skyline.size() && covered < width; ++i) {
        top = std::max(top, skyline[i].top);
        covered += skyline[i].width;
    }
    return top;
}

void raise(std::vector<Run>& skyline, int x, int width, int top)
{
    std::vector<Run> next;
    bool inserted = false;
    for (const Run& run : skyline) {
        const int runEnd = run.x + run.width;
        if (runEnd <= x || run.x >= x + width) {
            next.push_back(run);
            continue;
        }
        if (run.x < x) {
            next.push_back({run.x, x - run.x, run.top});
        }
        if (!inserted) {
            next.push_back({x, width, top});
            inserted = true;
        }
        if (runEnd > x + width) {
            next.push_back({x + width, runEnd - x - width, run.top});
        }
    }
    // Neighbours of equal height merge, which keeps the search short.
    std::vector<Run> merged;
    for (const Run& run : next) {
        if (!merged.empty() && merged.back().top == run.top) {
            merged.back().width += run.width;
        } else {
            merged.push_back(run);
        }
    }
    skyline = merged;
}

} // namespace

bool SheetPacker::packAtWidth(const std::vector<PackedRect>& sizes, int width, std::vector<PackedRect>& placed,
                              int& height)
{
    // Tallest first, then widest, then input order: a stable order gives the same sheet every time.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        return sizes[a].width > sizes[b].width;
    });

    std::vector<Run> skyline = {{0, width, 0}};
    placed.assign(sizes.size(), PackedRect{});
    height = 0;
    for (size_t index : order) {
        const int w = sizes[index].width + GUTTER;
        const int h = sizes[index].height + GUTTER;
        int bestTop = -1;
        int bestX = 0;
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int top = fitAt(skyline, i, w, width);
            // The lowest place wins; of equal ones the leftmost, which comes first.
            if (top >= 0 && (bestTop < 0 || top < bestTop)) {
                bestTop = top;
                bestX = skyline[i].x;
            }
        }
        if (bestTop < 0 || bestTop + h > MAX_SIDE) {
            return false;
        }
        placed[index] = {bestX + GUTTER / 2, bestTop + GUTTER / 2, sizes[index].width, sizes[index].height};
        raise(skyline, bestX, w, bestTop + h);
        height = std::max(height, bestTop + h);
    }
    return true;
}

bool SheetPacker::pack(const std::vector<PackedRect>& sizes, std::vector<PackedRect>& placed, int& textureWidth,
                       int& textureHeight)
{
    int widest = 0;
    for (const PackedRect& size : sizes) {
        widest = std::max(widest, size.width + GUTTER);
    }
    // Try the usual texture widths and keep the one with the shortest longest side (textures stay within what
    // small GPUs take), then the least area.
    bool found = false;
    long bestArea = 0;
    int bestSide = 0;
    for (int width = 256; width <= MAX_SIDE; width *= 2) {
        if (width < widest) {
            continue;
        }
        std::vector<PackedRect> candidate;
        int height = 0;
        if (!packAtWidth(sizes, width, candidate, height)) {
            continue;
        }
        const long area = static_cast<long>(width) * std::max(height, 1);
        const int side = std::max(width, height);
        if (!found || side < bestSide || (side == bestSide && area < bestArea)) {
            found = true;
            bestArea = area;
            bestSide = side;
            placed = candidate;
            textureWidth = width;
            textureHeight = std::max(height, 1);
        }
    }
    return found;
}
