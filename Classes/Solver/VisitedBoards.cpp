/*
 * Answers lookups by text key in one of two forms: whole boards held in a map or, once usePacked
 * has installed a layout, packed entries from which boards are rebuilt on request. A packed lookup
 * packs the key, probes the table for the layout's word count and checks the result against the
 * expanded count. usePacked discards earlier contents, so it has to come before any add.
 */
#include "VisitedBoards.h"

#include <utility>

std::size_t VisitedBoards::count(const std::string& key) const
{
    if (!_layout) {
        return _boards.count(key);
    }
    return expandedEntry(key) != NO_ENTRY ? 1 : 0;
}

Board VisitedBoards::operator[](const std::string& key) const
{
    if (!_layout) {
        const auto entry = _boards.find(key);
        return entry != _boards.end() ? entry->second : Board();
    }
    const std::uint32_t entry = expandedEntry(key);
    return entry != NO_ENTRY ? board(entry) : Board();
}

std::string VisitedBoards::firstKey() const
{
    if (!_layout) {
        return _boards.empty() ? std::string() : _boards.begin()->first;
    }
    return std::string();
}

void VisitedBoards::clear()
{
    *this = VisitedBoards();
}

void VisitedBoards::usePacked(std::shared_ptr<const BoardLayout> layout)
{
    // Clearing replaces the whole object, _layout included, so it has to come before the new
    // layout is stored.
    clear();
    _layout = std::move(layout);
    switch (_layout->words()) {
    case 1: growTable<1>(); break;
    case 2: growTable<2>(); break;
    default: growTable<3>(); break;
    }
}

Board VisitedBoards::board(std::uint32_t entry) const
{
    Board result = _layout->unpack(position(entry));
    result.boardKey = key(entry);
    result.parentKey = _parents[entry] == NO_ENTRY ? std::string() : key(_parents[entry]);
    return result;
}

std::string VisitedBoards::key(std::uint32_t entry) const
{
    return _parents[entry] == NO_ENTRY ? std::string() : _layout->unpack(position(entry)).getHash();
}

std::vector<Board> VisitedBoards::boardsBackFrom(const std::uint64_t* position, std::uint32_t parent) const
{
    std::vector<Board> steps{_layout->unpack(position)};
    if (parent != NO_ENTRY) {
        steps.back().boardKey = steps.back().getHash();
    }
    // A board's parentKey is filled in one step late, once its predecessor has been unpacked and
    // its key computed.
    for (std::uint32_t entry = parent; entry != NO_ENTRY; entry = _parents[entry]) {
        Board before = _layout->unpack(this->position(entry));
        if (_parents[entry] != NO_ENTRY) {
            before.boardKey = before.getHash();
        }
        steps.back().parentKey = before.boardKey;
        steps.push_back(std::move(before));
    }
    return steps;
}

std::uint32_t VisitedBoards::expandedEntry(const std::string& key) const
{
    std::uint32_t entry = NO_ENTRY;
    if (key.empty()) {
        // add skips the table for a start board, so the empty key maps straight to entry 0.
        entry = entries() > 0 ? 0 : NO_ENTRY;
    } else {
        std::uint64_t packed[BoardLayout::MAX_WORDS];
        if (_layout->packKey(key, packed)) {
            switch (_layout->words()) {
            case 1: entry = find<1>(packed); break;
            case 2: entry = find<2>(packed); break;
            default: entry = find<3>(packed); break;
            }
        }
    }
    // With 5 entries and 3 expanded, entries 3 and 4 are still queued and report as absent.
    return entry != NO_ENTRY && entry < _expanded ? entry : NO_ENTRY;
}
