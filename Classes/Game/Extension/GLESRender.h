#pragma once

#include <box2d/box2d.h>

namespace engine {
class GLProgram;
}

/// Draws what a Box2D world's debug drawing asks for with GL directly, in the engine's uniform-colour program.
///
/// World coordinates are multiplied by `ratio` (pixels per metre); the model-view matrix is the renderer's at the
/// time of the call. Every drawing counts its draw calls and vertices in the renderer's statistics.
class GLESDebugDraw : public b2Draw {
public:
    GLESDebugDraw();
    explicit GLESDebugDraw(float ratio);
    ~GLESDebugDraw() override = default;

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    /// One point; `size` is not used.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;
    /// Draws nothing; Box2D never calls it.
    virtual void DrawString(int x, int y, const char* format, ...);
    /// The box's outline; Box2D never calls it.
    virtual void DrawAABB(b2AABB* aabb, const b2Color& color);

private:
    /// Uses the program with the renderer's matrices.
    void prepare();
    /// Draws `count` points of `vertices` (already in pixels) as `mode` in one colour.
    void drawArray(unsigned mode, const b2Vec2* vertices, int count, float r, float g, float b, float a);
    void countDrawn(unsigned batches, unsigned vertices);
    /// The circle's 16 points in pixels.
    void circlePoints(const b2Vec2& center, float radius, b2Vec2 points[16]) const;

    float ratio = 1;
    engine::GLProgram* shaderProgram = nullptr;
    int colorLocation = -1;
};
