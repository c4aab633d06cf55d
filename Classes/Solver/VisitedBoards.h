#pragma once

#include "Board.h"
#include "BoardLayout.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

/// The boards a search has expanded, by their `boardKey`, with the link to the board each came from.
///
/// A start board that `BoardLayout` fits is searched as packed positions: each entry is a few machine words and
/// the index of its parent entry, found again through an open-addressing table of entry indexes; entry 0 is the
/// start board, under "". The table may also hold positions queued but not yet expanded, which lie past
/// `size()` and count as not visited. Any other start board is kept whole, by key, as the boards themselves say.
class VisitedBoards {
public:
    static constexpr std::uint32_t NO_ENTRY = 0xFFFFFFFFu;

    std::size_t size() const { return _layout ? _expanded : _boards.size(); }
    bool empty() const { return size() == 0; }
    /// 1 when a board was expanded under the key, else 0.
    std::size_t count(const std::string& key) const;
    /// The board expanded under the key, with both its keys; Board() when there is none.
    Board operator[](const std::string& key) const;
    /// The smallest key expanded: "" once the start board has been expanded.
    std::string firstKey() const;
    void clear();

    // Whole boards, for a start board that packed positions cannot stand for.
    void store(const std::string& key, Board board) { _boards[key] = std::move(board); }

    // Packed positions of the layout's words().
    void usePacked(std::shared_ptr<const BoardLayout> layout);
    const BoardLayout& layout() const { return *_layout; }
    std::uint32_t entries() const { return static_cast<std::uint32_t>(_parents.size()); }
    const std::uint64_t* position(std::uint32_t entry) const { return &_positions[entry * _layout->words()]; }
    /// Entries below this have been expanded; the search marks them in entry order.
    void markExpanded() { ++_expanded; }
    std::uint32_t parent(std::uint32_t entry) const { return _parents[entry]; }
    /// The board of an entry, with its boardKey and its parent's as parentKey.
    Board board(std::uint32_t entry) const;
    /// The key of an entry: "" for the start board, else `Board::getHash` of its grid.
    std::string key(std::uint32_t entry) const;
    /// The boards from the position, whose parent entry is given (NO_ENTRY for the start board), back to the
    /// start board, each with its keys.
    std::vector<Board> boardsBackFrom(const std::uint64_t* position, std::uint32_t parent) const;

    /// The entry of the position, or NO_ENTRY.
    template <int Words>
    std::uint32_t find(const std::uint64_t* position) const
    {
        for (std::size_t slot = slotOf<Words>(position);; slot = (slot + 1) & _mask) {
            const std::uint32_t entry = _slots[slot];
            if (entry == NO_ENTRY || samePosition<Words>(entry, position)) {
                return entry;
            }
        }
    }

    /// Adds an entry for the position, found by its key from then on unless it is the start board (which is
    /// found only under ""), and returns it.
    template <int Words>
    std::uint32_t add(const std::uint64_t* position, std::uint32_t parent, bool start = false)
    {
        reserveEntry<Words>();
        const std::uint32_t entry = entries();
        _positions.insert(_positions.end(), position, position + Words);
        _parents.push_back(parent);
        if (!start) {
            std::size_t slot = slotOf<Words>(position);
            while (_slots[slot] != NO_ENTRY) {
                slot = (slot + 1) & _mask;
            }
            _slots[slot] = entry;
            ++_keyed;
        }
        return entry;
    }

    /// Adds the position as a new entry when the table does not hold it yet; whether it did.
    template <int Words>
    bool addIfNew(const std::uint64_t* position, std::uint32_t parent)
    {
        if (find<Words>(position) != NO_ENTRY) {
            return false;
        }
        add<Words>(position, parent);
        return true;
    }

private:
    template <int Words>
    std::size_t slotOf(const std::uint64_t* position) const
    {
        std::uint64_t hash = position[0];
        for (int i = 1; i < Words; ++i) {
            hash = (hash ^ (hash >> 29)) * 0xBF58476D1CE4E5B9ull + position[i];
        }
        hash ^= hash >> 31;
        hash *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(hash >> _shift);
    }

    template <int Words>
    bool samePosition(std::uint32_t entry, const std::uint64_t* position) const
    {
        const std::uint64_t* stored = &_positions[static_cast<std::size_t>(entry) * Words];
        for (int i = 0; i < Words; ++i) {
            if (stored[i] != position[i]) {
                return false;
            }
        }
        return true;
    }

    // Room for one more entry, done before anything changes so that running out of memory leaves the entries
    // as they were.
    template <int Words>
    void reserveEntry()
    {
        if (_parents.size() >= NO_ENTRY - 1) {
            throw std::bad_alloc();
        }
        if (_positions.size() + Words > _positions.capacity()) {
            _positions.reserve(_positions.capacity() * 2 + Words * 1024);
        }
        if (_parents.size() == _parents.capacity()) {
            _parents.reserve(_parents.capacity() * 2 + 1024);
        }
        if ((_keyed + 1) * 2 > _slots.size()) {
            growTable<Words>();
        }
    }

    template <int Words>
    void growTable()
    {
        std::vector<std::uint32_t> previous(_slots.empty() ? 1024 : _slots.size() * 2, NO_ENTRY);
        previous.swap(_slots);
        _mask = _slots.size() - 1;
        _shift = 64;
        for (std::size_t n = _slots.size(); n > 1; n >>= 1) {
            --_shift;
        }
        for (std::uint32_t entry : previous) {
            if (entry == NO_ENTRY) {
                continue;
            }
            std::size_t slot = slotOf<Words>(position(entry));
            while (_slots[slot] != NO_ENTRY) {
                slot = (slot + 1) & _mask;
            }
            _slots[slot] = entry;
        }
    }

    /// The expanded entry under the key, or NO_ENTRY.
    std::uint32_t expandedEntry(const std::string& key) const;

    std::map<std::string, Board> _boards;

    std::shared_ptr<const BoardLayout> _layout;
    std::vector<std::uint64_t> _positions; // words() per entry
    std::vector<std::uint32_t> _parents;   // NO_ENTRY for the start board
    std::vector<std::uint32_t> _slots;     // entry indexes by position hash, NO_ENTRY where free
    std::size_t _mask = 0;
    int _shift = 64;
    std::size_t _keyed = 0;
    std::size_t _expanded = 0;
};
