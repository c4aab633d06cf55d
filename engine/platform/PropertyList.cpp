/*
 * Turns property-list bytes into engine values and engine values back into XML. On reading, the
 * bytes first pass a checker, XmlChecker over a pugixml tree or BinaryChecker over the raw object
 * table, and only then go to libplist, whose node tree toValue copies into a Value. On writing,
 * dictNode and toNode build a libplist tree that toXml serialises. A read failure travels up as
 * false with one error text, and the first fault found ends the work.
 */
#include "engine/platform/PropertyList.h"

#include <plist/plist.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Deeper documents are refused before anything recursive walks them.
constexpr int kMaxDepth = 256;

// Deleter for the root of a libplist tree. plist_free releases the children too, so a PlistPtr may
// hold a root but never a node that already belongs to an array or dictionary.
struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// ---- checking an XML document ------------------------------------------------------------------------------

class XmlChecker {
public:
    // Keeps a reference, so the text must outlive the checker. It has to be the buffer the
    // document was loaded from, because error lines are counted in it.
    explicit XmlChecker(const std::string& data) : _data(data) {}

    bool check(const pugi::xml_document& document, std::string& error)
    {
        // A default-constructed node tests false, so `plist` here and `value` below also serve as
        // "not seen yet" flags.
        pugi::xml_node plist;
        for (pugi::xml_node node : document.children()) {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                return fail(node, "text outside the <plist> element", error);
            }
            if (node.type() != pugi::node_element) continue;
            if (plist) return fail(node, "more than one top-level element", error);
            plist = node;
        }
        if (!plist || std::strcmp(plist.name(), "plist") != 0) {
            error = "the top-level element is not <plist>";
            return false;
        }
        pugi::xml_node value;
        for (pugi::xml_node node : plist.children()) {
            // pugixml drops whitespace-only text by default, so the indentation between elements
            // does not show up here as text.
            if (!isElementOrText(node)) continue;
            if (node.type() != pugi::node_element) return fail(node, "text directly inside <plist>", error);
            if (value) return fail(node, "<plist> holds more than one value", error);
            value = node;
        }
        if (!value) {
            error = "<plist> holds no value";
            return false;
        }
        // The root value counts as depth 1 here but as depth 0 in toValue, so this check reaches
        // the shared limit one level earlier.
        return checkValue(value, 1, error);
    }

private:
    static bool isElementOrText(const pugi::xml_node& node)
    {
        return node.type() == pugi::node_element || node.type() == pugi::node_pcdata ||
               node.type() == pugi::node_cdata;
    }

    int lineOf(const pugi::xml_node& node) const
    {
        std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        std::size_t end = std::min(static_cast<std::size_t>(offset), _data.size());
        return 1 + static_cast<int>(std::count(_data.begin(), _data.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }

    // The result is always false, which lets callers write `return fail(...)` and report and leave
    // in one step.
    bool fail(const pugi::xml_node& node, const std::string& what, std::string& error) const
    {
        error = what + " (line " + std::to_string(lineOf(node)) + ")";
        return false;
    }

    // The element holds text only (no child element).
    bool checkTextOnly(const pugi::xml_node& node, std::string& error) const
    {
        // Text and CDATA children pass. The fault is reported on the child element, so the line in
        // the message points at the intruder and not at its parent.
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                return fail(child, std::string("<") + child.name() + "> inside <" + node.name() +
                                       ">, where only text may stand", error);
            }
        }
        return true;
    }

    // Strips blanks from both ends, so " 12\n" becomes "12". An element without text gives "",
    // which both number checks refuse.
    static std::string trimmedText(const pugi::xml_node& node)
    {
        std::string text = node.text().get();
        const char* blanks = " \t\r\n";
        std::size_t first = text.find_first_not_of(blanks);
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }

    // Accepts decimal integers that fit 64 bits: down to -2^63 with a minus sign, up to 2^64-1
    // without one. The whole text has to be consumed, so "12abc" stops at 'a' and fails, and so
    // does a lone "-", where nothing is consumed.
    static bool isInteger(const std::string& text)
    {
        if (text.empty()) return false;
        // The conversions set errno on overflow but do not reset it on success, so an old value
        // would make a good number look out of range.
        errno = 0;
        char* end = nullptr;
        if (text[0] == '-') {
            std::strtoll(text.c_str(), &end, 10);
        } else {
            std::strtoull(text.c_str(), &end, 10);
        }
        return errno == 0 && *end == '\0';
    }

    static bool isReal(const std::string& text)
    {
        // For empty text strtod would leave `end` on the terminator, and the test below would take
        // it for a number.
        if (text.empty()) return false;
        char* end = nullptr;
        std::strtod(text.c_str(), &end);
        return *end == '\0';
    }

    // Checks one value and, through recursion, everything under it. Containers pass depth + 1 to
    // their children, and testing the depth before anything else is what bounds the recursion: 256
    // nested arrays pass, and the 257th is refused.
    bool checkValue(const pugi::xml_node& node, int depth, std::string& error) const
    {
        if (depth > kMaxDepth) return fail(node, "values nested too deeply", error);
        const std::string name = node.name();
        if (name == "dict") return checkDict(node, depth, error);
        if (name == "array") {
            for (pugi::xml_node child : node.children()) {
                if (!isElementOrText(child)) continue;
                if (child.type() != pugi::node_element) return fail(child, "text directly inside <array>", error);
                if (!checkValue(child, depth + 1, error)) return false;
            }
            return true;
        }
        if (name == "string") return checkTextOnly(node, error);
        if (name == "integer") {
            if (!checkTextOnly(node, error)) return false;
            if (!isInteger(trimmedText(node))) {
                return fail(node, "<integer> holds \"" + trimmedText(node) + "\", which is not an integer", error);
            }
            return true;
        }
        if (name == "real") {
            if (!checkTextOnly(node, error)) return false;
            if (!isReal(trimmedText(node))) {
                return fail(node, "<real> holds \"" + trimmedText(node) + "\", which is not a number", error);
            }
            return true;
        }
        // The element name is the whole value, so any text or child element inside is a fault:
        // <true>no</true> is refused.
        if (name == "true" || name == "false") {
            for (pugi::xml_node child : node.children()) {
                if (isElementOrText(child)) return fail(node, "<" + name + "/> is not empty", error);
            }
            return true;
        }
        // These two are genuine property-list kinds without a counterpart among the values built
        // here, so they get their own message. toValue refuses the same kinds when they come from
        // a binary document.
        if (name == "date" || name == "data") return fail(node, "<" + name + "> values are not read", error);
        return fail(node, "<" + name + "> is not a property-list value", error);
    }

    // Walks the children as a two-state machine: a null `pendingKey` means a <key> must come next,
    // a set one means its value must. For the children key a, integer, key b, the loop ends with b
    // pending and the dictionary is refused. Repeated keys are not a fault here.
    bool checkDict(const pugi::xml_node& dict, int depth, std::string& error) const
    {
        pugi::xml_node pendingKey;
        for (pugi::xml_node child : dict.children()) {
            if (!isElementOrText(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text directly inside <dict>", error);
            const bool isKey = std::strcmp(child.name(), "key") == 0;
            if (!pendingKey) {
                if (!isKey) return fail(child, std::string("<") + child.name() + "> where a <key> should be", error);
                if (!checkTextOnly(child, error)) return false;
                pendingKey = child;
                continue;
            }
            if (isKey) {
                // Two keys in a row: the first one is at fault, so the message names it and its
                // line.
                return fail(pendingKey, std::string("key \"") + pendingKey.text().get() + "\" has no value", error);
            }
            if (!checkValue(child, depth + 1, error)) return false;
            // The pair is complete; going back to null makes the next element have to be a key.
            pendingKey = pugi::xml_node();
        }
        if (pendingKey) {
            return fail(pendingKey, std::string("key \"") + pendingKey.text().get() + "\" has no value", error);
        }
        return true;
    }

    // Borrowed, not copied.
    const std::string& _data;
};

// ---- checking a binary document ---------------------------------------------------------------------------

// libplist 2.2 reads a binary document recursively, copies every shared object anew and asserts on a string
// holding U+0000, so its object graph is walked here first, without recursion: deep nesting, a graph that
// expands beyond kMaxNodes values (the game's largest holds about 6,000) and any string or key with
// U+0000 are refused before libplist sees them.
constexpr std::uint64_t kMaxNodes = 1 << 16;

// Every offset it follows is held below `_tableStart`, which itself lies at least 32 bytes before
// the end of the data; this keeps the reads inside the buffer. The string passed in is borrowed
// and must outlive the checker.
class BinaryChecker {
public:
    explicit BinaryChecker(const std::string& data) : _data(reinterpret_cast<const unsigned char*>(data.data())),
                                                      _size(data.size()) {}

    // Reads the trailer, then walks from the top object with an explicit stack. A shared object is
    // visited once for each reference to it, so the walk measures the tree as libplist would
    // expand it, not the number of stored objects. Kinds other than strings, arrays and
    // dictionaries only have their offset checked.
    bool check(std::string& error)
    {
        constexpr std::size_t kHeader = 8;
        constexpr std::size_t kTrailer = 32;
        // With fewer than 40 bytes the trailer pointer below would reach into the header or before
        // the data.
        if (_size < kHeader + kTrailer) return damaged(error);
        const unsigned char* trailer = _data + _size - kTrailer;
        // The fields read from the trailer are the byte width of a table entry, the byte width of
        // an object reference, and then, as 8-byte numbers, the object count, the index of the top
        // object and the start of the offset table.
        _offsetSize = trailer[6];
        _refSize = trailer[7];
        const std::uint64_t objects = bigEndian(trailer + 8, 8);
        const std::uint64_t top = bigEndian(trailer + 16, 8);
        _tableStart = bigEndian(trailer + 24, 8);
        const std::uint64_t tableRoom = _size - kTrailer;
        // The order matters: the widths are tested before the division and `_tableStart` before
        // the subtraction, so neither a zero divisor nor a wrapped difference can occur. Dividing
        // the room avoids a product that could overflow. With 100 bytes, a table at 60 and 2-byte
        // offsets, (68 - 60) / 2 allows 4 objects.
        if (_offsetSize < 1 || _offsetSize > 8 || _refSize < 1 || _refSize > 8 || objects == 0 || top >= objects ||
            _tableStart < kHeader || _tableStart > tableRoom || objects > (tableRoom - _tableStart) / _offsetSize) {
            return damaged(error);
        }
        _objects = objects;

        struct Pending {
            std::uint64_t object;
            int depth;
        };
        std::vector<Pending> pending{{top, 0}};
        std::uint64_t expanded = 0;
        while (!pending.empty()) {
            const Pending next = pending.back();
            pending.pop_back();
            // This also ends cycles: an array that refers to itself is pushed one level deeper on
            // each visit until it passes the limit.
            if (next.depth > kMaxDepth) {
                error = "values nested too deeply";
                return false;
            }
            ++expanded;
            std::uint64_t at = 0;
            if (!objectOffset(next.object, at)) return damaged(error);
            // The high four bits of the first byte give the kind: 5 and 6 are strings of one-byte
            // and two-byte units, A is an array and D a dictionary.
            const unsigned marker = _data[at] >> 4;
            if (marker != 0x5 && marker != 0x6 && marker != 0xA && marker != 0xD) continue;
            std::uint64_t count = 0;
            std::uint64_t start = 0;
            if (!countAt(at, count, start)) return damaged(error);
            if (marker == 0x5 || marker == 0x6) {
                const std::uint64_t unit = marker == 0x5 ? 1 : 2;
                // countAt leaves `start` no greater than `_tableStart`, so the subtraction cannot
                // wrap.
                if (count > (_tableStart - start) / unit) return damaged(error);
                if (holdsZeroUnit(_data + start, count, unit)) {
                    error = "a string or key holds U+0000";
                    return false;
                }
                continue;
            }
            // A dictionary stores a reference for each key and one for each value, so its keys are
            // walked and checked like any other object.
            const std::uint64_t refs = marker == 0xD ? count * 2 : count;
            // The first test guards the doubling above: a count of 2^63 would wrap to 0 references
            // and pass the second test.
            if (count > _tableStart || refs > (_tableStart - start) / _refSize) return damaged(error);
            // Values visited plus values waiting never exceed kMaxNodes, so this subtraction
            // cannot wrap either. Keys count too: a root dictionary of 32,767 entries needs 65,534
            // of the 65,535 places left and passes, while one of 32,768 is refused. Testing before
            // the loop keeps the stack from growing past the limit.
            if (refs > kMaxNodes - expanded - pending.size()) {
                error = "more than " + std::to_string(kMaxNodes) + " values";
                return false;
            }
            for (std::uint64_t i = 0; i < refs; ++i) {
                const std::uint64_t child = bigEndian(_data + start + i * _refSize, _refSize);
                // Indexes are checked before they are pushed, which is what objectOffset relies
                // on.
                if (child >= _objects) return damaged(error);
                pending.push_back({child, next.depth + 1});
            }
        }
        return true;
    }

private:
    // Most significant byte first: 01 2C gives 1 * 256 + 44 = 300. Callers keep `width` at 8 or
    // less, the most that 64 bits can hold.
    static std::uint64_t bigEndian(const unsigned char* bytes, std::size_t width)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[i];
        return value;
    }

    // Looks at whole units only. In two-byte text 01 00 00 41 the two adjacent zeros belong to
    // different units, so it holds no U+0000.
    static bool holdsZeroUnit(const unsigned char* bytes, std::uint64_t count, std::uint64_t unit)
    {
        for (std::uint64_t i = 0; i < count; ++i) {
            if (bytes[i * unit] == 0 && (unit == 1 || bytes[i * unit + 1] == 0)) return true;
        }
        return false;
    }

    static bool damaged(std::string& error)
    {
        error = "a damaged binary property list";
        return false;
    }

    // Needs object < _objects, since check() has proved the table large enough for just that many
    // entries. A result inside the header or at or beyond the table is refused, so the marker byte
    // at `at` can be read.
    bool objectOffset(std::uint64_t object, std::uint64_t& at) const
    {
        at = bigEndian(_data + _tableStart + object * _offsetSize, _offsetSize);
        return at >= 8 && at < _tableStart;
    }

    // The element count of the object at `at` (from its marker, or from the integer that follows a marker of
    // 0xF) and where its contents start.
    bool countAt(std::uint64_t at, std::uint64_t& count, std::uint64_t& start) const
    {
        count = _data[at] & 0xF;
        start = at + 1;
        if (count != 0xF) return true;
        if (start >= _tableStart || (_data[start] >> 4) != 0x1) return false;
        // The low bits of the integer's marker are a power of two. The bytes 5F 11 01 2C describe
        // a string: F says that an integer follows, 11 gives it 2^1 = 2 bytes, the count is 300
        // and the contents start at `at` + 4.
        const std::uint64_t width = std::uint64_t{1} << (_data[start] & 0xF);
        if (width > 8 || width > _tableStart - start - 1) return false;
        count = bigEndian(_data + start + 1, static_cast<std::size_t>(width));
        start += 1 + width;
        return true;
    }

    const unsigned char* _data;
    std::uint64_t _size;
    // This and the fields below stay zero until check() has read the trailer; objectOffset and
    // countAt depend on them.
    std::uint64_t _offsetSize = 0;
    std::uint64_t _refSize = 0;
    std::uint64_t _objects = 0;
    std::uint64_t _tableStart = 0;
};

// ---- libplist nodes to values ------------------------------------------------------------------------------

std::string takeString(char* text)
{
    std::string result = text ? text : "";
    // The text is a heap copy that libplist hands over, so it is released here once copied;
    // callers must not use the pointer again.
    std::free(text);
    return result;
}

// Picks the narrowest kind that holds the number: 4294967295 becomes unsigned, 4294967296 and
// -3000000000 become doubles. A stored -1 arrives as 2^64-1 and the signed cast turns it back into
// -1.
Value integerValue(std::uint64_t raw)
{
    // libplist 2.2 keeps integers as 64 unsigned bits and writes them back signed.
    auto v = static_cast<std::int64_t>(raw);
    if (v >= INT_MIN && v <= INT_MAX) return Value(static_cast<int>(v));
    if (v > INT_MAX && v <= static_cast<std::int64_t>(UINT_MAX)) return Value(static_cast<unsigned>(v));
    return Value(static_cast<double>(v));
}

// Copies a libplist node and everything under it into `out`. `out` is assigned only on success, so
// a fault deep inside drops the partly built containers and leaves the caller's value as it was.
bool toValue(plist_t node, int depth, Value& out, std::string& error)
{
    if (depth > kMaxDepth) {
        error = "values nested too deeply";
        return false;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out = Value(b != 0);
        return true;
    }
    case PLIST_UINT: {
        std::uint64_t u = 0;
        plist_get_uint_val(node, &u);
        out = integerValue(u);
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        out = Value(d);
        return true;
    }
    case PLIST_STRING: {
        // By pointer and length: libplist asserts when asked to copy a string holding U+0000.
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        std::string value(text ? text : "", text ? static_cast<std::size_t>(length) : 0);
        // toNode hands strings on as C strings, so a text accepted with a zero inside would be cut
        // there when written again.
        if (value.find('\0') != std::string::npos) {
            error = "a string holds U+0000";
            return false;
        }
        out = Value(std::move(value));
        return true;
    }
    case PLIST_ARRAY: {
        ValueVector items;
        std::uint32_t n = plist_array_get_size(node);
        items.reserve(n);
        // By iterator: libplist 2.2 finds an item by its index walking the array from its start.
        plist_array_iter iter = nullptr;
        plist_array_new_iter(node, &iter);
        bool ok = true;
        for (std::uint32_t i = 0; ok && i < n; ++i) {
            plist_t child = nullptr;
            // The item still belongs to the array and must not be freed here.
            plist_array_next_item(node, iter, &child);
            if (!child) {
                error = "an array item is missing";
                ok = false;
                break;
            }
            Value item;
            ok = toValue(child, depth + 1, item, error);
            if (ok) items.push_back(std::move(item));
        }
        // libplist allocates the iterator and leaves freeing it to the caller. That is why the
        // loop records failure in `ok` and breaks instead of returning.
        std::free(iter);
        if (ok) out = Value(std::move(items));
        return ok;
    }
    case PLIST_DICT: {
        ValueMap entries;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        bool ok = true;
        for (std::uint32_t i = 0, n = plist_dict_get_size(node); ok && i < n; ++i) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iter, &key, &item);
            // Taken over before the item is tested, so the key copy is released on the failure
            // path as well. The item itself stays the dictionary's.
            std::string name = takeString(key);
            if (!item) {
                error = "key \"" + name + "\" has no value";
                ok = false;
                break;
            }
            Value value;
            ok = toValue(item, depth + 1, value, error);
            if (ok) entries[name] = std::move(value);
        }
        std::free(iter);
        if (ok) out = Value(std::move(entries));
        return ok;
    }
    case PLIST_DATE: error = "date values are not read"; return false;
    case PLIST_DATA: error = "data values are not read"; return false;
    default: error = "a value of an unknown kind"; return false;
    }
}

// ---- values to libplist nodes ------------------------------------------------------------------------------

plist_t toNode(const Value& value);

// Sorts pointers to the entries, which avoids copying values and makes the output independent of
// the map's iteration order. plist_dict_set_item takes over each new node, so only the returned
// dictionary is left for the caller to free or attach.
plist_t dictNode(const ValueMap& map)
{
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    plist_t dict = plist_new_dict();
    for (const auto* entry : entries) plist_dict_set_item(dict, entry->first.c_str(), toNode(entry->second));
    return dict;
}

plist_t intKeyDictNode(const ValueMapIntKey& map)
{
    std::vector<const ValueMapIntKey::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) entries.push_back(&entry);
    // Sorted as numbers, before they become text, so 2 comes before 10. Read back, such a map is
    // an ordinary one with string keys, as toValue builds no int-keyed maps.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    plist_t dict = plist_new_dict();
    for (const auto* entry : entries) {
        plist_dict_set_item(dict, std::to_string(entry->first).c_str(), toNode(entry->second));
    }
    return dict;
}

// Builds a new node tree that the caller owns until it attaches it to a parent or frees it.
plist_t toNode(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::Boolean: return plist_new_bool(value.asBool() ? 1 : 0);
    case Value::Type::Integer:
        // Widened with its sign, so -1 travels as 2^64-1, the form that integerValue undoes.
        return plist_new_uint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value.asInt())));
    case Value::Type::Unsigned: return plist_new_uint(value.asUnsignedInt());
    // Both kinds share one node type, so a float comes back as a double after a write and a read.
    case Value::Type::Float:
    case Value::Type::Double: return plist_new_real(value.asDouble());
    case Value::Type::String: return plist_new_string(value.asString().c_str());
    case Value::Type::Vector: {
        plist_t array = plist_new_array();
        for (const Value& item : value.asValueVector()) plist_array_append_item(array, toNode(item));
        return array;
    }
    case Value::Type::Map: return dictNode(value.asValueMap());
    case Value::Type::IntKeyMap: return intKeyDictNode(value.asIntKeyMap());
    case Value::Type::None: break;
    }
    // A null still produces a node, so array items behind it keep their index and a dictionary
    // keeps the key.
    return plist_new_string("");
}

} // namespace

bool PropertyList::parse(const std::string& data, Value& root, std::string& error)
{
    // Cleared first, and toValue assigns only on success, so after a failure `root` is a null
    // value and not its old contents.
    root = Value();
    if (data.empty()) {
        error = "the file is empty";
        return false;
    }
    // libplist takes 32-bit lengths; without this test a size of 2^32 + 10 would be cut to 10
    // below.
    if (data.size() > UINT32_MAX) {
        error = "the file is too large";
        return false;
    }
    const auto length = static_cast<std::uint32_t>(data.size());
    // Whatever lacks the binary header is treated as XML, so arbitrary bytes are reported as
    // malformed XML.
    const bool binary = plist_is_binary(data.data(), length) != 0;
    if (binary) {
        if (!BinaryChecker(data).check(error)) return false;
    } else {
        // XML has no way to hold U+0000, and libplist would keep it inside a string or key.
        if (data.find('\0') != std::string::npos) {
            error = "a NUL byte in an XML document";
            return false;
        }
        // This tree serves the check only. load_buffer works on its own copy, so libplist parses
        // the same untouched bytes afterwards.
        pugi::xml_document document;
        pugi::xml_parse_result result = document.load_buffer(data.data(), data.size());
        if (!result) {
            error = std::string("not well-formed XML: ") + result.description() + " at byte " +
                    std::to_string(result.offset);
            return false;
        }
        if (!XmlChecker(data).check(document, error)) return false;
    }
    plist_t parsed = nullptr;
    if (binary) {
        plist_from_bin(data.data(), length, &parsed);
    } else {
        plist_from_xml(data.data(), length, &parsed);
    }
    // Owns the tree from here on, so each return below frees it.
    PlistPtr node(parsed);
    if (!node) {
        error = binary ? "a damaged binary property list" : "not a property list";
        return false;
    }
    return toValue(node.get(), 0, root, error);
}

std::string PropertyList::toXml(const ValueMap& root)
{
    PlistPtr node(dictNode(root));
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node.get(), &xml, &length);
    // Copied before libplist's buffer is released with its matching free function.
    std::string text(xml ? xml : "", length);
    plist_to_xml_free(xml);
    return text;
}

// Returns string literals, so the caller has nothing to free. Both map kinds get the same name
// because both are written as dictionaries.
const char* PropertyList::describeKind(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::Map:
    case Value::Type::IntKeyMap: return "a dictionary";
    case Value::Type::Vector: return "an array";
    case Value::Type::String: return "a string";
    case Value::Type::Boolean: return "a boolean";
    case Value::Type::Float:
    case Value::Type::Double: return "a real";
    case Value::Type::Integer:
    case Value::Type::Unsigned: return "an integer";
    case Value::Type::None: break;
    }
    return "nothing";
}

} // namespace engine
