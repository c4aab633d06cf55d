#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace testing {

// A binary property list built object by object: every offset and reference four bytes wide, object 0 the top.
class BinaryPlist {
public:
    /// Adds an object from its raw bytes (marker first) and gives its number.
    std::uint32_t add(const std::string& bytes)
    {
        _objects.push_back(bytes);
        return static_cast<std::uint32_t>(_objects.size() - 1);
    }
    static std::string ref(std::uint32_t object) { return bigEndian(object, 4); }
    static std::string utf16(const std::u16string& text)
    {
        std::string bytes(1, static_cast<char>(0x60 | text.size()));
        for (char16_t unit : text) bytes += bigEndian(unit, 2);
        return bytes;
    }
    std::string bytes() const
    {
        std::string data = "bplist00";
        std::string offsets;
        for (const std::string& object : _objects) {
            offsets += bigEndian(data.size(), 4);
            data += object;
        }
        const std::size_t tableStart = data.size();
        data += offsets;
        data += std::string(6, '\0') + '\x04' + '\x04' + bigEndian(_objects.size(), 8) + bigEndian(0, 8) +
                bigEndian(tableStart, 8);
        return data;
    }

private:
    static std::string bigEndian(std::uint64_t value, int width)
    {
        std::string bytes;
        for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    }
    std::vector<std::string> _objects;
};

// A dictionary of one entry, key and value given as raw objects.
inline std::string binaryDict(const std::string& key, const std::string& value)
{
    BinaryPlist plist;
    plist.add(std::string("\xD1") + BinaryPlist::ref(1) + BinaryPlist::ref(2));
    plist.add(key);
    plist.add(value);
    return plist.bytes();
}

} // namespace testing
} // namespace engine
