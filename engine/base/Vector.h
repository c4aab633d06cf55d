/*
 * Wraps a std::vector of pointers and keeps the reference counts in step with its contents. Adding
 * an element retains it and removing one releases it, while moves and swaps carry the references
 * along without touching a count. An object stored twice is retained twice. Releases come after
 * the list has been updated, because a release may delete the object and run its destructor.
 */
#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A std::vector of reference-counted pointers that holds one reference to each element it contains. A null
/// pointer is never held: adding one is refused with a log line.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& other) : _items(other._items) { retainAll(); }
    Vector(Vector&& other) noexcept : _items(std::move(other._items)) { other._items.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // The new elements are retained before the old ones are released, which happens when
            // `copy` goes out of scope holding the old list. An object present in both lists
            // therefore never drops to zero.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // Releases the old elements first; the swap then leaves `other` empty.
            clear();
            _items.swap(other._items);
        }
        return *this;
    }

    void swap(Vector& other) noexcept { _items.swap(other._items); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void reserve(std::size_t n) { _items.reserve(n); }

    // The pointer is returned without an extra reference, so a caller that keeps it beyond the
    // element's stay must retain it.
    T at(std::size_t index) const { return _items.at(index); }
    T front() const { return _items.front(); }
    T back() const { return _items.back(); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    bool contains(T object) const { return std::find(_items.begin(), _items.end(), object) != _items.end(); }
    /// Index of the first occurrence, or -1.
    long getIndex(T object) const
    {
        auto it = std::find(_items.begin(), _items.end(), object);
        return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
    }

    void pushBack(T object)
    {
        if (refused(object, "pushBack")) return;
        object->retain();
        _items.push_back(object);
    }
    // `index` may be from 0 to size(), where size() appends.
    void insert(std::size_t index, T object)
    {
        if (refused(object, "insert")) return;
        object->retain();
        _items.insert(_items.begin() + static_cast<long>(index), object);
    }
    // The vector must not be empty.
    void popBack()
    {
        T last = _items.back();
        _items.pop_back();
        last->release();
    }
    void erase(std::size_t index)
    {
        T object = _items.at(index);
        _items.erase(_items.begin() + static_cast<long>(index));
        object->release();
    }
    /// Removes the first occurrence of `object`; does nothing when it is not held.
    void eraseObject(T object)
    {
        long index = getIndex(object);
        if (index >= 0) erase(static_cast<std::size_t>(index));
    }
    void replace(std::size_t index, T object)
    {
        if (refused(object, "replace")) return;
        // Retained before the old element is released, so replacing an object with itself cannot
        // delete it.
        object->retain();
        T old = _items.at(index);
        _items[index] = object;
        old->release();
    }
    void clear()
    {
        // The list is emptied before any release, so a destructor that reaches back into this
        // vector sees it empty and cannot disturb the loop.
        std::vector<T> old;
        old.swap(_items);
        for (T object : old) object->release();
    }

    /// The underlying pointers, for algorithms that reorder without changing ownership.
    std::vector<T>& data() { return _items; }
    const std::vector<T>& data() const { return _items; }

private:
    static bool refused(T object, const char* operation)
    {
        if (object) return false;
        log("Vector::%s: null object refused", operation);
        return true;
    }
    // Run after the raw pointers have been copied, to give this vector its own reference for each
    // entry.
    void retainAll()
    {
        for (T object : _items) object->retain();
    }

    std::vector<T> _items;
};

} // namespace engine
