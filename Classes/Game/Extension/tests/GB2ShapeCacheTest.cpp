/*
 * Checks how the shape cache reads fixture files and puts their shapes on Box2D bodies. Small
 * builders assemble the file's text from points, polygons and fixtures; the test class writes that
 * text to a temporary file, loads it and reads the fixtures back from a new body. Since the cache
 * is one shared object, it is reset around each test. The cases cover unit conversion, order,
 * replacement, reset and the log line that goes with a shape that is skipped.
 */
#include "Game/Extension/GB2ShapeCache-x.h"

#include "Game/Layer/tests/PlayWorld.h"

#include "engine/testing/TempFolder.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::testing::LogCapture;

// Wraps point strings as a property-list array: "{0,0}" becomes <string>{0,0}</string> inside
// <array>.
std::string points(const std::vector<std::string>& list)
{
    std::string text = "<array>";
    for (const std::string& p : list) text += "<string>" + p + "</string>";
    return text + "</array>";
}

/// A fixture dictionary with every key, of `type`, followed by `shapeKeys`; `leaveOut` drops one key.
std::string fixture(const std::string& type, const std::string& shapeKeys, const std::string& leaveOut = "")
{
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"density", "<real>2</real>"},           {"friction", "<real>0.25</real>"},
        {"restitution", "<real>0.5</real>"},     {"isSensor", "<true/>"},
        {"filter_categoryBits", "<integer>2</integer>"}, {"filter_maskBits", "<integer>65533</integer>"},
        {"filter_groupIndex", "<integer>-3</integer>"},  {"fixture_type", "<string>" + type + "</string>"},
    };
    std::string text = "<dict>";
    for (const auto& [key, value] : keys) {
        // Dropping a key by name lets a test build a fixture that is complete but for that one,
        // such as "friction".
        if (key != leaveOut) text += "<key>" + key + "</key>" + value;
    }
    return text + shapeKeys + "</dict>";
}

// Each inner list becomes one polygon of the same fixture.
std::string polygons(const std::vector<std::vector<std::string>>& list)
{
    std::string text = "<key>polygons</key><array>";
    for (const auto& polygon : list) text += points(polygon);
    return text + "</array>";
}

// A file with one body, anchored at (0.25, 0.75). `ptm` is the whole key and value, so an empty
// text leaves the ratio out altogether.
std::string shapeFile(const std::string& body, const std::vector<std::string>& fixtures,
                      const std::string& ptm = "<key>ptm_ratio</key><real>32</real>")
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>bodies</key>"
                       "<dict><key>" + body + "</key><dict><key>anchorpoint</key><string>{0.25,0.75}</string>"
                       "<key>fixtures</key><array>";
    for (const std::string& f : fixtures) text += f;
    return text + "</array></dict></dict><key>metadata</key><dict>" + ptm + "</dict></dict></plist>";
}

// Its corner {64,32} differs in x and y, so a test can tell the two scales apart.
const std::vector<std::string> kTriangle = {"{0,0}", "{64,0}", "{64,32}"};

class GB2ShapeCacheTest : public ::testing::Test {
protected:
    // The cache outlives a single test; without a reset before and after, shapes would carry over
    // into the next one.
    GB2ShapeCacheTest() { cache->reset(); }
    ~GB2ShapeCacheTest() override { cache->reset(); }

    void add(const std::string& text, float scaleX = 1, float scaleY = 1)
    {
        cache->addShapesWithFile(folder.writeFile("shape.plist", text), scaleX, scaleY);
    }

    /// The body's fixtures in the order they were created (Box2D lists the newest first).
    std::vector<b2Fixture*> fixturesOf(const std::string& name)
    {
        b2BodyDef definition;
        b2Body* body = world.CreateBody(&definition);
        cache->addFixturesToBody(body, name);
        std::vector<b2Fixture*> list;
        // Inserting at the front turns Box2D's newest-first list back into creation order.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) list.insert(list.begin(), f);
        return list;
    }

    // The cast holds for polygon fixtures only; a circle's shape has no such vertices.
    static std::vector<b2Vec2> verticesOf(const b2Fixture* fixture)
    {
        const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
        return {shape->m_vertices, shape->m_vertices + shape->m_count};
    }

    play::PlayWorld playWorld;
    engine::testing::TempFolder folder;
    GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
    b2World world{b2Vec2(0, 0)};
};

TEST_F(GB2ShapeCacheTest, PolygonPointsArePixelsOverPtmAndContentScaleTimesTheFileScales)
{
    LogCapture log;
    // With a ratio of 32 and a content scale of 2, {64,32} becomes 64 / 64 * 1.5 = 1.5 and 32 / 64
    // * 1 = 0.5.
    add(shapeFile("car", {fixture("POLYGON", polygons({kTriangle}))}), 1.5f, 1);
    EXPECT_TRUE(log.contains("ptmRatio = 32.000000"));
    const std::vector<b2Fixture*> fixtures = fixturesOf("car");
    ASSERT_EQ(fixtures.size(), 1u);
    const std::vector<b2Vec2> vertices = verticesOf(fixtures[0]);
    ASSERT_EQ(vertices.size(), 3u);
    bool found = false;
    // Box2D builds a hull and may reorder the points, so the corner is searched for and not
    // expected at an index.
    for (const b2Vec2& v : vertices) found = found || (std::abs(v.x - 1.5f) < 1e-6f && std::abs(v.y - 0.5f) < 1e-6f);
    EXPECT_TRUE(found);

    const b2Fixture* f = fixtures[0];
    EXPECT_FLOAT_EQ(f->GetDensity(), 2);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.25f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
    EXPECT_TRUE(f->IsSensor());
    EXPECT_EQ(f->GetFilterData().categoryBits, 2);
    EXPECT_EQ(f->GetFilterData().maskBits, 65533);
    EXPECT_EQ(f->GetFilterData().groupIndex, -3);
    EXPECT_EQ(cache->anchorPointForShape("car"), engine::Vec2(0.25f, 0.75f));
}

TEST_F(GB2ShapeCacheTest, CirclesIgnoreTheFileScales)
{
    add(shapeFile("ball", {fixture("CIRCLE", "<key>circle</key><dict><key>radius</key><real>32</real>"
                                             "<key>position</key><string>{32,32}</string></dict>")}),
        1.5f, 3);
    const std::vector<b2Fixture*> fixtures = fixturesOf("ball");
    ASSERT_EQ(fixtures.size(), 1u);
    const auto* circle = static_cast<const b2CircleShape*>(fixtures[0]->GetShape());
    // 32 / (32 * 2) = 0.5 for the radius and both coordinates; file scales of 1.5 and 3 would have
    // shown up as 0.75 or 1.5.
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.y, 0.5f);
}

TEST_F(GB2ShapeCacheTest, PolygonsOfAGroupBecomeFixturesInFileOrder)
{
    const std::vector<std::string> square = {"{0,0}", "{64,0}", "{64,64}", "{0,64}"};
    // Eight points are the most a Box2D polygon takes by default. The three polygons have 3, 4 and
    // 8 points, so the vertex counts reveal their order.
    const std::vector<std::string> octagon = {"{20,0}", "{40,0}", "{60,20}", "{60,40}",
                                              "{40,60}", "{20,60}", "{0,40}", "{0,20}"};
    add(shapeFile("car", {fixture("POLYGON", polygons({kTriangle, square, octagon}))}));
    const std::vector<b2Fixture*> fixtures = fixturesOf("car");
    ASSERT_EQ(fixtures.size(), 3u);
    EXPECT_EQ(verticesOf(fixtures[0]).size(), 3u);
    EXPECT_EQ(verticesOf(fixtures[1]).size(), 4u);
    EXPECT_EQ(verticesOf(fixtures[2]).size(), 8u);
}

TEST_F(GB2ShapeCacheTest, ALaterFileReplacesABodyOfTheSameName)
{
    add(shapeFile("car", {fixture("POLYGON", polygons({kTriangle, kTriangle}))}));
    add(shapeFile("car", {fixture("POLYGON", polygons({kTriangle}))}));
    // Two fixtures from the first file and one from the second: adding instead of replacing would
    // give 3.
    EXPECT_EQ(fixturesOf("car").size(), 1u);
}

TEST_F(GB2ShapeCacheTest, ResetForgetsShapesAndKeepsPtmRatio)
{
    // The ratio is 40 here, so that the last check cannot pass on the 32 used by the other tests.
    add(shapeFile("car", {fixture("POLYGON", polygons({kTriangle}))}, "<key>ptm_ratio</key><real>40</real>"));
    cache->reset();
    // Capturing starts after the load and the reset, so the two lines counted below come from the
    // two lookups of the unknown name.
    LogCapture log;
    EXPECT_TRUE(fixturesOf("car").empty());
    EXPECT_EQ(cache->anchorPointForShape("car"), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("no shape named car"));
    EXPECT_FLOAT_EQ(cache->getPtmRatio(), 40);
}

TEST_F(GB2ShapeCacheTest, BadShapesAreSkippedWithALine)
{
    // One point more than a polygon may have.
    const std::vector<std::string> nine = {"{0,0}", "{10,0}", "{20,5}", "{30,15}", "{35,30}",
                                           "{30,45}", "{20,55}", "{10,60}", "{0,60}"};
    const struct {
        const char* what;
        std::string file;
        const char* line;
    } cases[] = {
        {"9 points", shapeFile("car", {fixture("POLYGON", polygons({nine}))}), "a polygon of 9 points is skipped"},
        {"2 points", shapeFile("car", {fixture("POLYGON", polygons({{"{0,0}", "{64,0}"}}))}),
         "a polygon of 2 points is skipped"},
        {"collinear", shapeFile("car", {fixture("POLYGON", polygons({{"{0,0}", "{32,0}", "{64,0}"}}))}),
         "a polygon of 3 points is skipped"},
        {"welded points", shapeFile("car", {fixture("POLYGON", polygons({{"{0,0}", "{0.01,0}", "{64,0}"}}))}),
         "a polygon of 3 points is skipped"},
        {"ptm 0", shapeFile("car", {fixture("POLYGON", polygons({kTriangle}))}, "<key>ptm_ratio</key><real>0</real>"),
         "no \"metadata\" / \"ptm_ratio\" above 0"},
        {"no ptm", shapeFile("car", {fixture("POLYGON", polygons({kTriangle}))}, ""),
         "no \"metadata\" / \"ptm_ratio\" above 0"},
        {"unknown type", shapeFile("car", {fixture("EDGE", polygons({kTriangle}))}),
         "addShapesWithFile"},
        {"missing key", shapeFile("car", {fixture("POLYGON", polygons({kTriangle}), "friction")}),
         "lacks \"friction\""},
        {"zero radius", shapeFile("car", {fixture("CIRCLE", "<key>circle</key><dict><key>radius</key><real>0</real>"
                                                            "<key>position</key><string>{0,0}</string></dict>")}),
         "a circle needs a radius above 0"},
    };
    // A bad shape must leave its line in the log and no fixture on the body. The collinear points
    // enclose no area. In "welded points" the first two lie 0.01 / 64, about 0.00016, apart; Box2D
    // merges points that close, which leaves two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A body kept from the previous case would make the check for no fixtures meaningless.
        cache->reset();
        LogCapture log;
        add(c.file);
        EXPECT_TRUE(log.contains(c.line)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_TRUE(fixturesOf("car").empty());
    }
}

} // namespace
