#pragma once

#include "engine/base/Vec2.h"

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>

/// One fixture of a body shape: a Box2D fixture definition with the shape it points to, and the next fixture of
/// the body (each record owns the rest of its chain).
class FixtureDef {
public:
    FixtureDef() = default;
    FixtureDef(const FixtureDef&) = delete;
    FixtureDef& operator=(const FixtureDef&) = delete;

    std::unique_ptr<FixtureDef> next;
    b2FixtureDef fixture;
    std::unique_ptr<b2Shape> shape;
    /// Always 0; nothing reads it.
    int userValue = 0;
};

/// One named body shape: its fixtures, in file order, and the anchor point of the sprite it fits.
class BodyDef {
public:
    BodyDef() = default;
    BodyDef(const BodyDef&) = delete;
    BodyDef& operator=(const BodyDef&) = delete;

    std::unique_ptr<FixtureDef> fixtures;
    engine::Vec2 anchorPoint;
};

/// The body shapes read from body plists ("metadata" / "ptm_ratio", "bodies" / name / "anchorpoint" and
/// "fixtures"), shared by the whole process, and the adding of a shape's fixtures to a Box2D body.
///
/// A file point p becomes the vertex p / ptm_ratio / content scale factor, times the file's two scale factors
/// (circles keep their size). A bad shape never stops the program: a file without a positive "ptm_ratio" adds
/// nothing; a fixture with a missing key, an unknown type, a circle without a positive radius, or a polygon
/// that is not 3 to 8 distinct points spanning an area is skipped with a log line.
class GB2ShapeCache {
public:
    static GB2ShapeCache* sharedGB2ShapeCache();
    bool init();

    /// Reads the bodies of `file`; a body already known under one of its names is replaced.
    void addShapesWithFile(const std::string& file, float scaleX, float scaleY);
    /// Creates the named shape's fixtures on `body`, in file order; none (and a log line) for an unknown name.
    void addFixturesToBody(b2Body* body, const std::string& name);
    /// The named shape's anchor point; (0.5, 0.5) and a log line for an unknown name.
    engine::Vec2 anchorPointForShape(const std::string& name);
    /// Forgets every shape; the pixels-per-metre value of the last file read stays.
    void reset();

    float getPtmRatio() const { return ptmRatio; }

private:
    GB2ShapeCache() = default;

    std::map<std::string, std::unique_ptr<BodyDef>> shapeObjects;
    float ptmRatio = 0;
};
