/*
 * Checks property lists in both directions: maps are written as XML and read back, and XML or
 * binary documents are parsed into values or refused with a reason. Small helpers wrap an XML body
 * in its prologue or assemble binary documents from raw objects, which allows damaged and hostile
 * shapes that a normal writer would not produce. Most checks run over tables of cases and name the
 * case on failure. Limits on nesting are tested from both sides, once at the greatest accepted
 * depth and once just beyond it.
 */
#include "engine/platform/PropertyList.h"

#include "engine/platform/tests/BinaryPlist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::BinaryPlist;
using testing::binaryDict;

std::string xmlPlist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed parse the test
// therefore goes on, with a null value.
Value parsed(const std::string& data)
{
    Value root;
    std::string error;
    EXPECT_TRUE(PropertyList::parse(data, root, error)) << error;
    return root;
}

ValueMap roundTrip(const ValueMap& map)
{
    return parsed(PropertyList::toXml(map)).asValueMap();
}

// Written and read differ where the XML form has no matching kind: a float, a null and a map with
// int keys.
struct RoundTripCase {
    const char* name;
    ValueMap written;
    ValueMap read; // what reading it back gives
};

TEST(PropertyListTest, WrittenDocumentsReadBack)
{
    const ValueMap stage{{"Item_001", Value(ValueVector{Value("3,5,0,2,2,0"), Value("1,2,1,1,3,1")})}};
    const ValueMap nested{{"bodies", Value(ValueMap{{"main_player", Value(ValueMap{
                                                          {"anchorpoint", Value("{0.5, 0.5}")},
                                                          {"fixtures", Value(ValueVector{Value(ValueMap{
                                                                           {"friction", Value(0.2)},
                                                                           {"isSensor", Value(false)},
                                                                       })})},
                                                      })}})},
                          {"metadata", Value(ValueMap{{"ptm_ratio", Value(32.0)}})}};
    // Integers read back by range: 4000000000 lies above INT_MAX (2147483647) and returns as
    // unsigned. 0.3f returns as the double nearest to the float, about 0.3000000119, not as 0.3.
    // Null returns as an empty string, and the int key -1 as the text "-1".
    const RoundTripCase cases[] = {
        {"empty", {}, {}},
        {"stage lines", stage, stage},
        {"nested dictionaries and arrays", nested, nested},
        {"integer limits",
         {{"min", Value(INT_MIN)}, {"max", Value(INT_MAX)}, {"zero", Value(0)}, {"neg", Value(-5)}},
         {{"min", Value(INT_MIN)}, {"max", Value(INT_MAX)}, {"zero", Value(0)}, {"neg", Value(-5)}}},
        {"unsigned above the int range", {{"u", Value(4000000000u)}}, {{"u", Value(4000000000u)}}},
        {"booleans", {{"t", Value(true)}, {"f", Value(false)}}, {{"t", Value(true)}, {"f", Value(false)}}},
        {"doubles keep every digit", {{"d", Value(0.1)}, {"e", Value(-1e300)}},
         {{"d", Value(0.1)}, {"e", Value(-1e300)}}},
        {"a float reads back as the double of the same value", {{"f", Value(0.3f)}},
         {{"f", Value(static_cast<double>(0.3f))}}},
        {"markup characters and Japanese text", {{"s", Value("a<b>&c \"q\" 'x' ヒント日本語")}},
         {{"s", Value("a<b>&c \"q\" 'x' ヒント日本語")}}},
        {"keys with markup characters", {{"<k&>", Value("v")}}, {{"<k&>", Value("v")}}},
        {"empty string and empty containers",
         {{"s", Value("")}, {"a", Value(ValueVector{})}, {"m", Value(ValueMap{})}},
         {{"s", Value("")}, {"a", Value(ValueVector{})}, {"m", Value(ValueMap{})}}},
        {"null is written as an empty string", {{"n", Value()}}, {{"n", Value("")}}},
        {"int-keyed maps become decimal keys", {{"m", Value(ValueMapIntKey{{2, Value("b")}, {-1, Value("a")}})}},
         {{"m", Value(ValueMap{{"2", Value("b")}, {"-1", Value("a")}})}}},
    };
    for (const RoundTripCase& c : cases) {
        EXPECT_EQ(roundTrip(c.written), c.read) << c.name;
    }
}

TEST(PropertyListTest, KeysAreWrittenInSortedOrder)
{
    // The keys are given as b, c, a, so output in the order of the list would fail.
    std::string xml = PropertyList::toXml({{"b", Value(1)}, {"c", Value(2)}, {"a", Value(3)}});
    std::size_t a = xml.find("<key>a</key>");
    std::size_t b = xml.find("<key>b</key>");
    std::size_t c = xml.find("<key>c</key>");
    // Checking `c` alone is enough: npos is the largest size_t, so a missing `a` or `b` would fail
    // one of the comparisons below.
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST(PropertyListTest, ReadsIntegersOfEveryWidth)
{
    // The values step through the kinds: -5 and 2147483647 fit int, 4294967295 fits only unsigned,
    // and 4294967297 (2^32 + 1) fits neither and becomes a double, which holds it exactly. Spaces
    // around the digits are ignored.
    Value root = parsed(xmlPlist("<array><integer>-5</integer><integer>2147483647</integer>"
                                 "<integer>4294967295</integer><integer>4294967297</integer>"
                                 "<integer> 7 </integer></array>"));
    const ValueVector& items = root.asValueVector();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], Value(-5));
    EXPECT_EQ(items[1], Value(INT_MAX));
    EXPECT_EQ(items[2], Value(4294967295u));
    EXPECT_EQ(items[3], Value(4294967297.0));
    EXPECT_EQ(items[4], Value(7));
}

TEST(PropertyListTest, ReadsBinaryDocuments)
{
    plist_t dict = plist_new_dict();
    // The dictionary takes ownership of the node, as the array does with its items, so the single
    // plist_free of `dict` releases the whole tree.
    plist_dict_set_item(dict, "name", plist_new_string("日本"));
    plist_t array = plist_new_array();
    // The cast gives 2^64 - 3, the same 64 bits as -3, and the reader has to give back the signed
    // number.
    plist_array_append_item(array, plist_new_uint(static_cast<uint64_t>(-3)));
    plist_array_append_item(array, plist_new_real(2.5));
    plist_array_append_item(array, plist_new_bool(1));
    plist_dict_set_item(dict, "items", array);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bin, &length);
    // Copied with its length because binary data contains NUL bytes, and copied before the buffer
    // is freed.
    std::string data(bin, length);
    std::free(bin);
    plist_free(dict);

    ValueMap expected{{"name", Value("日本")}, {"items", Value(ValueVector{Value(-3), Value(2.5), Value(true)})}};
    EXPECT_EQ(parsed(data).asValueMap(), expected);

    Value root;
    std::string error;
    // A binary property list ends in a 32-byte trailer that locates its objects; the cut leaves 26
    // bytes of it.
    EXPECT_FALSE(PropertyList::parse(data.substr(0, data.size() - 6), root, error));
    EXPECT_NE(error.find("damaged binary"), std::string::npos) << error;
}

// A depth of 2 gives "<array><array></array></array>"; the innermost array is empty and counts
// towards the depth.
std::string nestedArrays(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s;
}

// Arrays of one element each, `depth` deep around an empty array.
std::string binaryNestedArrays(std::uint32_t depth)
{
    BinaryPlist plist;
    // 0xA1 marks an array of one element. Object i refers to object i + 1, which is added next,
    // and the last reference meets the empty array (0xA0) added after the loop. Depth 2 thus gives
    // objects 0, 1 and 2, three arrays in all.
    for (std::uint32_t i = 0; i < depth; ++i) plist.add(std::string("\xA1") + BinaryPlist::ref(i + 1));
    plist.add("\xA0");
    return plist.bytes();
}

// `depth` levels of arrays holding the next level twice: a small file that expands to 2^depth values.
std::string binarySharedArrays(std::uint32_t depth)
{
    BinaryPlist plist;
    for (std::uint32_t i = 0; i < depth; ++i) {
        // Both references name the same object, so each level adds 9 bytes but doubles the
        // expanded size. Depth 40 needs 361 bytes of objects and stands for 2^40 innermost arrays.
        plist.add(std::string("\xA2") + BinaryPlist::ref(i + 1) + BinaryPlist::ref(i + 1));
    }
    plist.add("\xA0");
    return plist.bytes();
}

// Holds a fragment of the message rather than the whole, so the rest of the wording and the line
// number can change freely.
struct MalformedCase {
    const char* name;
    std::string data;
    const char* error; // a fragment of the message
};

TEST(PropertyListTest, MalformedDocumentsFailWithTheReason)
{
    // Serves as a valid string object, as the key in most binary cases and as the value where the
    // key is the broken part.
    const std::string key = BinaryPlist::utf16(u"k");
    const std::string full = xmlPlist("<array><string>a</string><string>b</string></array>");
    // Some cases turn on exact numbers. The first truncation keeps "</s" of the closing tag.
    // 99999999999999999999 exceeds 2^64 - 1. The literal after "\x53" is split because the "a"
    // would otherwise be read as another hex digit. Reference 9 points past a document holding
    // objects 0 to 2. In "\x6F\x10\x40" the length follows as a one-byte integer: 64 UTF-16 units,
    // or 128 bytes, more than remain in the file.
    const MalformedCase cases[] = {
        {"empty", "", "empty"},
        {"not XML", "hello", "not well-formed XML"},
        {"truncated inside an element", full.substr(0, full.find("</string>") + 3), "not well-formed XML"},
        {"truncated before </plist>", full.substr(0, full.find("</plist>")), "not well-formed XML"},
        {"no plist element", "<array><string>a</string></array>", "not <plist>"},
        {"plist without a value", xmlPlist(""), "holds no value"},
        {"two values", xmlPlist("<array/><dict/>"), "more than one value"},
        {"key without value at the end", xmlPlist("<dict><key>a</key><string>x</string><key>b</key></dict>"),
         "key \"b\" has no value"},
        {"key followed by a key", xmlPlist("<dict><key>a</key><key>b</key><string>x</string></dict>"),
         "key \"a\" has no value"},
        {"value where a key should be", xmlPlist("<dict><integer>1</integer><string>x</string></dict>"),
         "<integer> where a <key> should be"},
        {"element inside a key", xmlPlist("<dict><key><string>a</string></key><string>x</string></dict>"),
         "<string> inside <key>"},
        {"element inside a string", xmlPlist("<array><string><integer>1</integer></string></array>"),
         "<integer> inside <string>"},
        {"integer that is not a number", xmlPlist("<array><integer>abc</integer></array>"), "not an integer"},
        {"empty integer", xmlPlist("<array><integer></integer></array>"), "not an integer"},
        {"integer beyond 64 bits", xmlPlist("<array><integer>99999999999999999999</integer></array>"),
         "not an integer"},
        {"real that is not a number", xmlPlist("<array><real>1.5x</real></array>"), "not a number"},
        {"text inside an array", xmlPlist("<array>loose<string>a</string></array>"), "text directly inside"},
        {"unknown element", xmlPlist("<array><foo/></array>"), "<foo> is not a property-list value"},
        {"date", xmlPlist("<array><date>2013-09-09T00:00:00Z</date></array>"), "<date> values are not read"},
        {"non-empty true", xmlPlist("<array><true>1</true></array>"), "<true/> is not empty"},
        {"deep nesting", xmlPlist(nestedArrays(300)), "nested too deeply"},
        {"NUL byte in XML", xmlPlist("<dict><key>k</key><string>a") + std::string(1, '\0') + "b</string></dict>",
         "NUL byte"},
        // Binary documents are walked before libplist, which recurses, copies shared objects and asserts on U+0000.
        {"string holding U+0000", binaryDict(key, BinaryPlist::utf16(std::u16string(u"a\0b", 3))), "U+0000"},
        {"key holding U+0000", binaryDict(BinaryPlist::utf16(std::u16string(u"a\0b", 3)), key), "U+0000"},
        {"ASCII string holding NUL", binaryDict(key, std::string("\x53" "a\0b", 4)), "U+0000"},
        {"100,000 nested arrays", binaryNestedArrays(100000), "nested too deeply"},
        {"257 nested arrays", binaryNestedArrays(257), "nested too deeply"},
        {"shared arrays expanding to 2^40 values", binarySharedArrays(40), "more than"},
        {"a reference past the last object", binaryDict(key, std::string("\xA1") + BinaryPlist::ref(9)),
         "damaged binary"},
        {"a string running into the offset table", binaryDict(key, "\x6F\x10\x40"), "damaged binary"},
    };
    for (const MalformedCase& c : cases) {
        // Starts as a non-null value, so the null check below proves that a failed parse clears
        // the result instead of leaving it untouched.
        Value root(123);
        std::string error;
        EXPECT_FALSE(PropertyList::parse(c.data, root, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(root.isNull()) << c.name;
    }
}

TEST(PropertyListTest, BinaryDocumentsAtTheLimitsAreRead)
{
    const std::string key = BinaryPlist::utf16(u"k");
    // The greatest accepted depth: 256 arrays around the empty one. The table of malformed
    // documents holds the same shape with 257, which is refused.
    EXPECT_EQ(parsed(binaryNestedArrays(256)).getType(), Value::Type::Vector);
    EXPECT_EQ(parsed(binaryDict(key, BinaryPlist::utf16(u"ab"))).asValueMap(), (ValueMap{{"k", Value("ab")}}));
}

TEST(PropertyListTest, ErrorsGiveTheLine)
{
    Value root;
    std::string error;
    ASSERT_FALSE(PropertyList::parse(xmlPlist("<dict>\n<key>a</key>\n</dict>"), root, error));
    EXPECT_NE(error.find("(line 5)"), std::string::npos) << error;
}

} // namespace
} // namespace engine
