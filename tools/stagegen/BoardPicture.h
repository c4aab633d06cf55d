#pragma once

#include <cstdint>
#include <tuple>

/// What a player sees of a position, whatever order the stage file lists its blocks in: the cells of each kind
/// of block and the anchor cell of every car, one bit per cell. Two stages look alike when their pictures match.
struct BoardPicture {
    uint64_t player = 0;
    uint64_t fixed = 0;
    uint64_t horizontal = 0;
    uint64_t vertical = 0;
    uint64_t anchors = 0;

    bool operator<(const BoardPicture& other) const { return tie() < other.tie(); }
    bool operator==(const BoardPicture& other) const { return tie() == other.tie(); }

private:
    std::tuple<uint64_t, uint64_t, uint64_t, uint64_t, uint64_t> tie() const
    {
        return std::tie(player, fixed, horizontal, vertical, anchors);
    }
};
