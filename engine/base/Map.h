#pragma once

#include "engine/base/Log.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// An unordered map from keys to reference-counted pointers that holds one reference to each value.
template <class K, class V>
class Map {
public:
    using Storage = std::unordered_map<K, V>;
    using const_iterator = typename Storage::const_iterator;

    Map() = default;
    Map(const Map& other) : _items(other._items) { retainAll(); }
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            Map copy(other);
            _items.swap(copy._items);
        }
        return *this;
    }
    ~Map() { clear(); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    /// Stores `object` under `key`, releasing what was stored there before; a null object is refused with a log
    /// line.
    void insert(const K& key, V object)
    {
        if (!object) {
            log("Map::insert: null object refused");
            return;
        }
        object->retain();
        auto it = _items.find(key);
        if (it != _items.end()) {
            V old = it->second;
            it->second = object;
            old->release();
        } else {
            _items.emplace(key, object);
        }
    }
    /// The value under `key`, or null.
    V at(const K& key) const
    {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _items.count(key) != 0; }
    void erase(const K& key)
    {
        auto it = _items.find(key);
        if (it == _items.end()) return;
        V old = it->second;
        _items.erase(it);
        old->release();
    }
    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(_items.size());
        for (const auto& entry : _items) result.push_back(entry.first);
        return result;
    }
    void clear()
    {
        Storage old;
        old.swap(_items);
        for (auto& entry : old) entry.second->release();
    }

private:
    void retainAll()
    {
        for (auto& entry : _items) entry.second->retain();
    }

    Storage _items;
};

} // namespace engine
