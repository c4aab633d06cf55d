/*
 * Draws Box2D's debug primitives straight through GL ES. The outline, fill, point and segment
 * calls share one path: select the program and load the matrices, scale the points from metres to
 * pixels, submit them in one colour, then report the cost to the renderer. Transforms, and the
 * radius line of a solid circle, are built from segments. Since matrices are read at each call,
 * the caller must have loaded the wanted model-view matrix beforehand.
 */
#include "Game/Extension/GLESRender.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int kCircleSegments = 16;

// The drawers are called inside the render pass, where a GL error would otherwise go unseen.
#define CHECK_GL_ERROR_DEBUG()                                                                                   \
    do {                                                                                                         \
        const GLenum glError = glGetError();                                                                     \
        if (glError) log("OpenGL error 0x%04X in %s %s %d\n", glError, __FILE__, __func__, __LINE__);             \
    } while (false)

} // namespace

GLESDebugDraw::GLESDebugDraw() : GLESDebugDraw(1) {}

GLESDebugDraw::GLESDebugDraw(float pixelsPerMetre)
    : ratio(pixelsPerMetre), shaderProgram(GLProgram::getBuiltin(GLProgram::SHADER_POSITION_UNIFORM_COLOR))
{
    // Looked up once and reused for each drawing. Without a program the location stays -1 and
    // drawArray returns before using it.
    if (shaderProgram) colorLocation = shaderProgram->getUniformLocation(GLProgram::UNIFORM_NAME_COLOR);
}

void GLESDebugDraw::prepare()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!shaderProgram || !renderer) return;
    // The program must be current before uniforms are set. This is repeated for each primitive, so
    // it doesn't rely on GL state left by earlier drawing.
    shaderProgram->use();
    shaderProgram->setUniformsForBuiltins(*renderer);
}

void GLESDebugDraw::drawArray(unsigned mode, const b2Vec2* vertices, int count, float r, float g, float b, float a)
{
    if (!shaderProgram) return;
    glUniform4f(colorLocation, r, g, b, a);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    // Stride 0 means tightly packed pairs of floats, which is how b2Vec2 lies in memory. GL reads
    // the pointer as client memory only while no array buffer is bound; the points then need to
    // live just until glDrawArrays returns, so callers can pass local arrays.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glDrawArrays(mode, 0, count);
}

void GLESDebugDraw::countDrawn(unsigned batches, unsigned vertices)
{
    if (Renderer* renderer = Director::getInstance()->getRenderer()) {
        renderer->addDrawnBatchesAndVertices(batches, vertices);
    }
}

void GLESDebugDraw::circlePoints(const b2Vec2& center, float radius, b2Vec2 points[kCircleSegments]) const
{
    // One step is 22.5 degrees. With centre (2,1), radius 0.5 and ratio 32, k = 0 gives (2.5,1) in
    // metres and (80,32) in pixels.
    const float step = 2.0f * b2_pi / kCircleSegments;
    for (int k = 0; k < kCircleSegments; ++k) {
        const float theta = static_cast<float>(k) * step;
        const b2Vec2 point = center + radius * b2Vec2(std::cos(theta), std::sin(theta));
        points[k] = ratio * point;
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    prepare();
    // Scaled in a copy, as Box2D's vertices are const and in metres.
    std::vector<b2Vec2> points(vertices, vertices + vertexCount);
    for (b2Vec2& point : points) point *= ratio;
    drawArray(GL_LINE_LOOP, points.data(), vertexCount, color.r, color.g, color.b, 1);
    countDrawn(1, static_cast<unsigned>(vertexCount));
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    prepare();
    std::vector<b2Vec2> points(vertices, vertices + vertexCount);
    for (b2Vec2& point : points) point *= ratio;
    // The fill at half strength is premultiplied, as the engine blends.
    drawArray(GL_TRIANGLE_FAN, points.data(), vertexCount, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    // Drawn after the fill so that the full-strength outline lies on top.
    drawArray(GL_LINE_LOOP, points.data(), vertexCount, color.r, color.g, color.b, 1);
    // The same vertices are submitted twice, so a box of 4 counts as 2 batches and 8 vertices.
    countDrawn(2, static_cast<unsigned>(vertexCount * 2));
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    prepare();
    b2Vec2 points[kCircleSegments];
    circlePoints(center, radius, points);
    drawArray(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1);
    countDrawn(1, kCircleSegments);
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    prepare();
    b2Vec2 points[kCircleSegments];
    circlePoints(center, radius, points);
    // The fan starts from a point on the rim; as the outline is convex, it covers the disc without
    // a centre vertex.
    drawArray(GL_TRIANGLE_FAN, points, kCircleSegments, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    drawArray(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1);
    countDrawn(2, kCircleSegments * 2);
    // The radius line along `axis` makes the rotation visible. DrawSegment counts itself, which
    // brings a solid circle to 3 batches and 34 vertices.
    DrawSegment(center, center + radius * axis, color);
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    prepare();
    const b2Vec2 points[2] = {ratio * p1, ratio * p2};
    drawArray(GL_LINES, points, 2, color.r, color.g, color.b, 1);
    countDrawn(1, 2);
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf)
{
    // In metres, since DrawSegment applies the ratio: at 32 pixels per metre each axis is 12.8
    // pixels long. The x axis is red, the y axis green.
    const float axisScale = 0.4f;
    DrawSegment(xf.p, xf.p + axisScale * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + axisScale * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float, const b2Color& color)
{
    prepare();
    const b2Vec2 point = ratio * p;
    drawArray(GL_POINTS, &point, 1, color.r, color.g, color.b, 1);
    countDrawn(1, 1);
    CHECK_GL_ERROR_DEBUG();
}

void GLESDebugDraw::DrawString(int, int, const char*, ...) {}

void GLESDebugDraw::DrawAABB(b2AABB* aabb, const b2Color& color)
{
    prepare();
    // The corners go round the box from the lower bound; any other order would make the line loop
    // cross itself.
    const b2Vec2 points[4] = {ratio * aabb->lowerBound, ratio * b2Vec2(aabb->upperBound.x, aabb->lowerBound.y),
                              ratio * aabb->upperBound, ratio * b2Vec2(aabb->lowerBound.x, aabb->upperBound.y)};
    drawArray(GL_LINE_LOOP, points, 4, color.r, color.g, color.b, 1);
    countDrawn(1, 4);
    CHECK_GL_ERROR_DEBUG();
}
