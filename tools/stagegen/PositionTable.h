#pragma once

#include <cstdint>
#include <vector>

/// Finds the number of a packed position among the positions found so far: an open-addressing hash table
/// holding indices into the caller's list of packed positions.
class PositionTable {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    explicit PositionTable(const std::vector<uint64_t>& positions) : _positions(positions) { grow(1024); }

    /// The index of key in the position list, or kMissing.
    uint32_t find(uint64_t key) const
    {
        for (size_t slot = hash(key) & _mask;; slot = (slot + 1) & _mask) {
            const uint32_t index = _slots[slot];
            if (index == kMissing || _positions[index] == key) {
                return index;
            }
        }
    }

    /// Takes in the position the caller has just appended to the list; it must not be in the table yet.
    void addLast()
    {
        if ((_count + 1) * 2 > _slots.size()) {
            grow(_slots.size() * 2);
        }
        place(_positions[_count], _count);
        ++_count;
    }

private:
    static uint64_t hash(uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return key;
    }

    void place(uint64_t key, uint32_t index)
    {
        size_t slot = hash(key) & _mask;
        while (_slots[slot] != kMissing) {
            slot = (slot + 1) & _mask;
        }
        _slots[slot] = index;
    }

    void grow(size_t slotCount)
    {
        _slots.assign(slotCount, kMissing);
        _mask = slotCount - 1;
        for (uint32_t index = 0; index < _count; ++index) {
            place(_positions[index], index);
        }
    }

    const std::vector<uint64_t>& _positions;
    std::vector<uint32_t> _slots;
    size_t _mask = 0;
    uint32_t _count = 0;
};
