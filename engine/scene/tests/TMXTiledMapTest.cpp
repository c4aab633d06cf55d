/*
 * Checks the loading of TMX maps: which layer encodings are read, which documents are refused and
 * with what log line, and how objects come out. The documents are put together as strings, written
 * to a temporary folder and loaded from there by path. The encoders turn one list of six GIDs into
 * the binary layer formats, so the reader's result can be compared with that same list. The log
 * capture lives as long as the fixture, so a test sees the lines of all its loads unless it clears
 * them.
 */
#include "engine/scene/TMXTiledMap.h"

#include "engine/testing/Harness.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::TMXObjectGroup;
using engine::TMXTiledMap;
using engine::ValueMap;
using engine::testing::Harness;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

// Three bytes make a 24-bit chunk, cut into four 6-bit digits. The six GIDs are 24 bytes and give
// 32 digits with no padding; the 20 bytes of the short-layer case leave two over and end in one
// equals sign.
std::string base64(const std::string& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast through unsigned char matters for bytes such as 0x80, which would otherwise be
        // negative where char is signed and set the chunk's upper bits.
        unsigned chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        text += digits[(chunk >> 18) & 63];
        text += digits[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return text;
}

// Four bytes per GID, lowest first, as TMX layer data has them: 0x80000005 becomes 05 00 00 80.
// Shifting keeps this independent of the host's byte order.
std::string littleEndian(const std::vector<std::uint32_t>& gids)
{
    std::string bytes;
    for (std::uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((gid >> shift) & 0xFF));
    }
    return bytes;
}

/// `bytes` deflated with a zlib header (windowBits 15) or a gzip one (31).
std::string deflated(const std::string& bytes, int windowBits)
{
    // Zeroed fields select zlib's default allocators; they must be set before deflateInit2 reads
    // them.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the most a single pass can need, so one deflate call with Z_FINISH can
    // complete. The string is cut to total_out afterwards.
    std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The six GIDs of a 3 x 2 layer, one with a flip bit set, so that byte order and width both show.
const std::vector<std::uint32_t> kGids = {1, 2, 3, 0, 0x80000005u, 6};

// mapAttributes replaces the default rather than adding to it, so a caller that passes its own has
// to give the orientation again, as the infinite case does.
std::string mapWith(const std::string& layerData, const std::string& mapAttributes = "orientation=\"orthogonal\"")
{
    return "<?xml version=\"1.0\"?>\n<map version=\"1.10\" " + mapAttributes +
           " width=\"3\" height=\"2\" tilewidth=\"40\" tileheight=\"40\">\n"
           " <layer id=\"1\" name=\"board\" width=\"3\" height=\"2\">\n" +
           layerData + "\n </layer>\n</map>\n";
}

class TMXTiledMapTest : public ::testing::Test {
protected:
    // Every call uses the same file name, so a loop over cases relies on create() reading the file
    // anew.
    TMXTiledMap* load(const std::string& document)
    {
        return TMXTiledMap::create(folder.writeFile("map.tmx", document));
    }

    Harness harness;
    TempFolder folder;
    LogCapture log;
};

TEST_F(TMXTiledMapTest, ReadsEveryLayerEncoding)
{
    const std::string raw = littleEndian(kGids);
    // All of these forms must give kGids. 2147483653 is 0x80000005 in decimal, and a tile element
    // without a gid stands for 0.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"base64", "<data encoding=\"base64\">" + base64(raw) + "</data>"},
        {"base64 with white space", "<data encoding=\"base64\">\n   " + base64(raw).insert(8, "\n  ") + "\n  </data>"},
        {"base64 zlib", "<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(raw, 15)) + "</data>"},
        {"base64 gzip", "<data encoding=\"base64\" compression=\"gzip\">" + base64(deflated(raw, 31)) + "</data>"},
        {"csv", "<data encoding=\"csv\">\n1,2,3,\n0,2147483653,6\n</data>"},
        {"tile elements", "<data><tile gid=\"1\"/><tile gid=\"2\"/><tile gid=\"3\"/><tile/>"
                          "<tile gid=\"2147483653\"/><tile gid=\"6\"/></data>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMXTiledMap* map = load(mapWith(c.data));
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getTileLayers().size(), 1u);
        EXPECT_EQ(map->getTileLayers()[0].name, "board");
        EXPECT_EQ(map->getTileLayers()[0].gids, kGids);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TMXTiledMapTest, RefusesWhatItCannotReadWithOneLineNamingTheFile)
{
    const std::string raw = littleEndian(kGids);
    // fault is a part of the expected message. The truncated data is 20 / 4 = 5 GIDs; the broken
    // zlib text is valid base64, so it gets past decoding and fails at inflating.
    const struct {
        const char* what;
        std::string document;
        const char* fault;
    } cases[] = {
        {"too few GIDs", mapWith("<data encoding=\"base64\">" + base64(raw.substr(0, 20)) + "</data>"),
         "layer \"board\": layer data holds 5 tiles where the layer has 6"},
        {"too many csv GIDs", mapWith("<data encoding=\"csv\">1,2,3,4,5,6,7</data>"), "holds 7 tiles"},
        {"zstd", mapWith("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
         "compression \"zstd\" is not supported"},
        {"unknown encoding", mapWith("<data encoding=\"hex\">00</data>"), "encoding \"hex\" is not supported"},
        {"broken zlib", mapWith("<data encoding=\"base64\" compression=\"zlib\">" + base64("not zlib") + "</data>"),
         "does not inflate as zlib"},
        {"csv text", mapWith("<data encoding=\"csv\">1,2,x,4,5,6</data>"), "\"x\", which is not a tile number"},
        {"isometric", mapWith("<data encoding=\"csv\">1,2,3,0,5,6</data>", "orientation=\"isometric\""),
         "orientation \"isometric\" is not supported"},
        {"infinite", mapWith("<data encoding=\"csv\">1,2,3,0,5,6</data>", "orientation=\"orthogonal\" infinite=\"1\""),
         "infinite maps are not supported"},
        {"malformed XML", "<map width=\"3\"><layer></map>", "malformed XML"},
        {"no map", "<tileset/>", "no <map> element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so that the count of one below belongs to this document alone.
        log.clear();
        EXPECT_EQ(load(c.document), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(folder.path() + "map.tmx: "), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.fault), std::string::npos) << log.lines()[0];
    }
}

TEST_F(TMXTiledMapTest, AMissingFileIsNullWithoutALine)
{
    EXPECT_EQ(TMXTiledMap::create("maps/stage_999.tmx"), nullptr);
    EXPECT_EQ(TMXTiledMap::create(folder.path() + "absent.tmx"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TMXTiledMapTest, ObjectsAreValueMapsWithYUp)
{
    TMXTiledMap* map = load(R"(<?xml version="1.0"?>
<map orientation="orthogonal" width="8" height="12" tilewidth="40" tileheight="40">
 <objectgroup name="enemy">
  <object id="1" name="0" x="14.9" y="10" width="40" height="40">
   <properties>
    <property name="upndown" type="bool" value="true"/>
    <property name="x" type="float" value="999"/>
    <property name="note">first line
second line</property>
   </properties>
  </object>
  <object id="2" gid="3" x="7" y="50" width="40" height="40" visible="0"/>
  <object id="3"/>
 </objectgroup>
 <objectgroup name="enemy"><object name="second group"/></objectgroup>
 <objectgroup name="block"/>
</map>)");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(map->getMapSize(), engine::Size(8, 12));
    EXPECT_EQ(map->getTileSize(), engine::Size(40, 40));

    TMXObjectGroup* enemy = map->getObjectGroup("enemy");
    ASSERT_NE(enemy, nullptr);
    // Three, not four: the second group named enemy is not merged into the first.
    ASSERT_EQ(enemy->getObjects().size(), 3u);
    const ValueMap& rectangle = enemy->getObjects()[0].asValueMap();
    // The attribute wins over the custom property of the same name, which says 999.
    EXPECT_FLOAT_EQ(rectangle.at("x").asFloat(), 14.9f);
    // Map height 12 x 40 = 480, less the y of 10 and the height of 40, as a rectangle's y is its
    // top edge in the file.
    EXPECT_FLOAT_EQ(rectangle.at("y").asFloat(), 430);
    EXPECT_EQ(rectangle.at("y").getType(), engine::Value::Type::Float);
    EXPECT_EQ(rectangle.at("name").asString(), "0");
    EXPECT_EQ(rectangle.at("name").asInt(), 0);
    EXPECT_EQ(rectangle.at("visible").asString(), "1");
    EXPECT_TRUE(rectangle.at("visible").asBool());
    EXPECT_TRUE(rectangle.at("upndown").asBool());
    // The value comes from the element's text when there is no value attribute, line break
    // included.
    EXPECT_EQ(rectangle.at("note").asString(), "first line\nsecond line");

    const ValueMap& tile = enemy->getObjects()[1].asValueMap();
    // A tile object's y is its bottom edge, so the height is not subtracted: 480 - 50 = 430.
    EXPECT_FLOAT_EQ(tile.at("y").asFloat(), 430);
    EXPECT_EQ(tile.at("gid").asString(), "3");
    EXPECT_FALSE(tile.at("visible").asBool());

    const ValueMap& bare = enemy->getObjects()[2].asValueMap();
    const std::vector<std::pair<const char*, const char*>> defaults = {
        {"name", ""}, {"type", ""}, {"rotation", "0"}, {"gid", "0"}, {"visible", "1"}};
    for (const auto& [key, text] : defaults) EXPECT_EQ(bare.at(key).asString(), text) << key;
    EXPECT_FLOAT_EQ(bare.at("width").asFloat(), 0);
    EXPECT_FLOAT_EQ(bare.at("y").asFloat(), 480);

    EXPECT_EQ(enemy->getObject("0").at("x").asFloat(), rectangle.at("x").asFloat());
    // The name is in the other enemy group, and a name not found gives an empty map.
    EXPECT_TRUE(enemy->getObject("second group").empty());
    ASSERT_NE(map->getObjectGroup("block"), nullptr);
    EXPECT_TRUE(map->getObjectGroup("block")->getObjects().empty());
    EXPECT_EQ(map->getObjectGroup("grid"), nullptr);
    EXPECT_EQ(map->getObjectGroups().size(), 3u);
}

} // namespace
