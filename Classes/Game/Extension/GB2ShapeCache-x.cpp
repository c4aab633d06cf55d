/*
 * Turns body plists into ready Box2D fixture definitions and stamps them onto bodies on request.
 * Loading checks each body, fixture and shape before Box2D sees it, converts file points to
 * metres, and stores the result by name as a chain of records that own their shapes. Attaching
 * walks that chain and changes nothing in it, so one loaded shape can serve many bodies. A file
 * has to be loaded before its names can be looked up.
 */
#include "Game/Extension/GB2ShapeCache-x.h"

#include "engine/base/Log.h"
#include "engine/base/PointFromString.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

/// Box2D treats points closer than this as one (its weld distance); its polygon set-up stops the program on them.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;

// The loader reads these with `at` and no further test, so a fixture must have all of them before
// its values are read.
const char* const kFixtureKeys[] = {"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction",
                                    "density", "restitution", "isSensor", "fixture_type"};

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 for points in line.
// With o (0,0), a (1,0), b (0,1) it gives 1.
float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The area of the convex hull of `points`.
float hullArea(std::vector<b2Vec2> points)
{
    // The hull is built as a monotone chain, which needs the points ordered by x, then y. `points`
    // must not be empty, since `points.size() - 1` below would wrap around.
    std::sort(points.begin(), points.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last sorted point already ends the lower chain, so the way back starts one before it.
    // `lower` keeps the upper chain from popping that shared point. The walk ends by adding the
    // first point again, which closes the ring for the area sum.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Shoelace sum over the closed ring, positive because the hull runs counter-clockwise. A unit
    // square sums to 2 and so has area 1.
    float area = 0;
    for (std::size_t i = 0; i + 1 < k; ++i) area += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
    return area / 2;
}

/// `points` without those within the weld distance of an earlier one.
std::vector<b2Vec2> welded(const std::vector<b2Vec2>& points)
{
    std::vector<b2Vec2> kept;
    // Points are compared with kept ones only. For A, B, C in a row, each 0.6 weld distances from
    // the next, B is dropped, but C is 1.2 from A and stays.
    for (const b2Vec2& p : points) {
        bool near = std::any_of(kept.begin(), kept.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
        });
        if (!near) kept.push_back(p);
    }
    return kept;
}

bool hasKey(const ValueMap& map, const char* key)
{
    return map.find(key) != map.end();
}

} // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache()
{
    // The static is initialised once, on the first call, and the cache is never deleted.
    static GB2ShapeCache* instance = [] {
        auto* cache = new GB2ShapeCache();
        cache->init();
        return cache;
    }();
    return instance;
}

bool GB2ShapeCache::init()
{
    return true;
}

void GB2ShapeCache::addShapesWithFile(const std::string& file, float scaleX, float scaleY)
{
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(file);
    // The static empty map gives the reference something that outlives the lambda, so a file
    // without metadata falls through to the ratio check.
    const ValueMap& metadata = [&]() -> const ValueMap& {
        auto found = dictionary.find("metadata");
        static const ValueMap none;
        return found == dictionary.end() ? none : found->second.asValueMap();
    }();
    auto ratio = metadata.find("ptm_ratio");
    // Written as a negated `>` so that NaN is refused along with 0 and negatives; the ratio is a
    // divisor below.
    if (ratio == metadata.end() || !(ratio->second.asFloat() > 0)) {
        log("GB2ShapeCache: %s: no \"metadata\" / \"ptm_ratio\" above 0; the file adds no shapes", file.c_str());
        return;
    }
    ptmRatio = ratio->second.asFloat();
    log("ptmRatio = %f", ptmRatio);
    const float scale = Director::getInstance()->getContentScaleFactor();
    // With a ratio of 32 and a content scale of 2 this is 64, so a file x of 128 becomes 2 metres
    // at scaleX 1.
    const float perMetre = ptmRatio * scale;

    auto bodies = dictionary.find("bodies");
    if (bodies == dictionary.end()) return;
    for (const auto& [name, bodyValue] : bodies->second.asValueMap()) {
        const ValueMap& body = bodyValue.asValueMap();
        if (!hasKey(body, "anchorpoint") || !hasKey(body, "fixtures")) {
            log("GB2ShapeCache: %s: body %s lacks \"anchorpoint\" or \"fixtures\" and is skipped", file.c_str(),
                name.c_str());
            continue;
        }
        auto definition = std::make_unique<BodyDef>();
        definition->anchorPoint = pointFromString(body.at("anchorpoint").asString());
        // `tail` points at the empty link where the next record goes, so appending keeps file
        // order without walking the chain.
        std::unique_ptr<FixtureDef>* tail = &definition->fixtures;
        auto append = [&](b2FixtureDef fixture, std::unique_ptr<b2Shape> shape) {
            auto record = std::make_unique<FixtureDef>();
            record->fixture = fixture;
            record->shape = std::move(shape);
            // The definition points into its own record. The shape sits on the heap, so its
            // address holds when the record's ownership moves into the chain.
            record->fixture.shape = record->shape.get();
            *tail = std::move(record);
            tail = &(*tail)->next;
        };

        const ValueVector& fixtures = body.at("fixtures").asValueVector();
        for (std::size_t f = 0; f < fixtures.size(); ++f) {
            const ValueMap& fixtureData = fixtures[f].asValueMap();
            const char* missing = nullptr;
            for (const char* key : kFixtureKeys) {
                // Keeps the first missing key, which is the one the log names.
                if (!hasKey(fixtureData, key)) missing = missing ? missing : key;
            }
            if (missing) {
                log("GB2ShapeCache: %s: body %s, fixture %zu lacks \"%s\" and is skipped", file.c_str(), name.c_str(),
                    f, missing);
                continue;
            }
            b2FixtureDef fixture;
            // The masks are cut to 16 bits, so both 65535 and -1 become 0xFFFF; the group index
            // stays signed, so negative groups survive.
            fixture.filter.categoryBits = static_cast<uint16>(fixtureData.at("filter_categoryBits").asInt());
            fixture.filter.maskBits = static_cast<uint16>(fixtureData.at("filter_maskBits").asInt());
            fixture.filter.groupIndex = static_cast<int16>(fixtureData.at("filter_groupIndex").asInt());
            fixture.friction = fixtureData.at("friction").asFloat();
            fixture.density = fixtureData.at("density").asFloat();
            fixture.restitution = fixtureData.at("restitution").asFloat();
            fixture.isSensor = fixtureData.at("isSensor").asBool();

            const std::string type = fixtureData.at("fixture_type").asString();
            if (type == "POLYGON" && hasKey(fixtureData, "polygons")) {
                // One file fixture may list several polygons. Each becomes a Box2D fixture of its
                // own with the same filter and material values, and a bad one is skipped without
                // losing its siblings.
                for (const Value& polygon : fixtureData.at("polygons").asValueVector()) {
                    std::vector<b2Vec2> points;
                    for (const Value& text : polygon.asValueVector()) {
                        const Vec2 p = pointFromString(text.asString());
                        points.emplace_back(p.x / perMetre * scaleX, p.y / perMetre * scaleY);
                    }
                    const std::vector<b2Vec2> vertices = welded(points);
                    const int count = static_cast<int>(vertices.size());
                    // The count tests must come first, because hullArea needs a point to work on.
                    // The area test catches points that are distinct but in line, and its negated
                    // form refuses NaN too.
                    if (count < 3 || count > b2_maxPolygonVertices || !(hullArea(vertices) > b2_epsilon)) {
                        log("GB2ShapeCache: %s: body %s, fixture %zu: a polygon of %zu points is skipped (it needs 3 "
                            "to %d distinct points spanning an area)",
                            file.c_str(), name.c_str(), f, points.size(), b2_maxPolygonVertices);
                        continue;
                    }
                    auto shape = std::make_unique<b2PolygonShape>();
                    // Set builds the convex hull itself, so neither the winding in the file nor a
                    // mirroring negative scale matters.
                    shape->Set(vertices.data(), count);
                    append(fixture, std::move(shape));
                }
            } else if (type == "CIRCLE" && hasKey(fixtureData, "circle")) {
                const ValueMap& circle = fixtureData.at("circle").asValueMap();
                // A missing radius becomes 0 and is refused by the same test as a bad one.
                const float radius = hasKey(circle, "radius") ? circle.at("radius").asFloat() / perMetre : 0;
                if (!(radius > 0) || !hasKey(circle, "position")) {
                    log("GB2ShapeCache: %s: body %s, fixture %zu: a circle needs a radius above 0 and a position; "
                        "skipped",
                        file.c_str(), name.c_str(), f);
                    continue;
                }
                const Vec2 centre = pointFromString(circle.at("position").asString());
                auto shape = std::make_unique<b2CircleShape>();
                shape->m_radius = radius;
                shape->m_p.Set(centre.x / perMetre, centre.y / perMetre);
                append(fixture, std::move(shape));
            } else {
                log("GB2ShapeCache-x.cpp %s %d: %s: body %s, fixture %zu: unknown fixture type \"%s\" or its shape "
                    "missing; skipped",
                    __func__, __LINE__, file.c_str(), name.c_str(), f, type.c_str());
            }
        }
        // Stored even if every fixture was skipped: the name then still has its anchor point but
        // adds no fixtures. Replacing an entry frees the old chain.
        shapeObjects[name] = std::move(definition);
    }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name)
{
    auto found = shapeObjects.find(name);
    if (found == shapeObjects.end()) {
        log("GB2ShapeCache: no shape named %s; the body gets no fixtures", name.c_str());
        return;
    }
    for (FixtureDef* fixture = found->second->fixtures.get(); fixture; fixture = fixture->next.get()) {
        // CreateFixture clones the shape, so the body doesn't depend on this cache afterwards,
        // even after a reset. Box2D forbids the call while the world is locked, for example inside
        // a contact callback.
        body->CreateFixture(&fixture->fixture);
    }
}

Vec2 GB2ShapeCache::anchorPointForShape(const std::string& name)
{
    auto found = shapeObjects.find(name);
    if (found == shapeObjects.end()) {
        log("GB2ShapeCache: no shape named %s; anchor point (0.5, 0.5)", name.c_str());
        return Vec2(0.5f, 0.5f);
    }
    return found->second->anchorPoint;
}

void GB2ShapeCache::reset()
{
    shapeObjects.clear();
}
