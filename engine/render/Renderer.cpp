/*
 * Turns queued triangles, clips and custom commands into GL ES 2 draw calls, and skips or narrows
 * the work when a frame repeats the last one. `addTriangles` copies vertices and indices into the
 * queue, where commands refer to them by offset; `endFrame` compares that queue with the last
 * drawn one, and `render` sorts it, gathers batches and flushes them. `beginTarget` sets the
 * target, queue and matrix stack aside and `endTarget` renders and restores them, so pairs can
 * nest. The batch members are shared by `render`, `flushBatch` and `setScissor`, so gathered
 * triangles must be flushed before GL state changes under them. A frame runs from `beginFrame`
 * through queueing to `endFrame`, with its targets ended before that.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <limits>
#include <utility>

namespace engine {

namespace {

const char* const kPositionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Vertex colour and texel are both taken as premultiplied, so their product is premultiplied too
// and suits the blending in `flushBatch`. `isOpaque` relies on this exact formula: with both
// alphas at 1 the result has alpha 1.
const char* const kPositionTextureColorFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

const char* const kPositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
}
)";

const char* const kPositionColorFragment = R"(
varying vec4 v_color;
void main()
{
    gl_FragColor = v_color;
}
)";

// The point size is written because GL ES leaves it undefined for GL_POINTS when the vertex shader
// does not set it.
const char* const kPositionUniformColorVertex = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = 1.0;
}
)";

// The colour comes from a uniform, which `isOpaque` cannot see in the vertices, so triangles
// queued with this program are blended even when `u_color` is opaque.
const char* const kPositionUniformColorFragment = R"(
uniform vec4 u_color;
void main()
{
    gl_FragColor = u_color;
}
)";

// Indices are 16-bit in GL ES 2, so a batch holds at most this many vertices.
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();

} // namespace

Renderer::Renderer(GLContext* context) : _context(context)
{
    struct Builtin {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Builtin builtins[] = {
        {GLProgram::SHADER_POSITION_TEXTURE_COLOR, kPositionTextureColorVertex, kPositionTextureColorFragment},
        {GLProgram::SHADER_POSITION_COLOR, kPositionColorVertex, kPositionColorFragment},
        {GLProgram::SHADER_POSITION_UNIFORM_COLOR, kPositionUniformColorVertex, kPositionUniformColorFragment},
    };
    // A program that cannot be created or linked is left out of the map. `getProgram` then gives
    // null for its name, and `addTriangles` drops what is queued with a null program.
    for (const Builtin& builtin : builtins) {
        GLProgram* program = GLProgram::createWithSources(builtin.vertex, builtin.fragment, builtin.name);
        if (!program) continue;
        // Attribute locations take effect only at the next link, so they are bound before it.
        // Uniform locations exist only in a linked program, so the uniforms come after.
        program->bindStandardAttributes();
        if (!program->link()) continue;
        program->updateUniforms();
        // The map holds its own reference, which the destructor gives back.
        program->retain();
        _programs[builtin.name] = program;
    }
    // Kept apart from the map because `isOpaque` compares against them for every draw queued,
    // where a lookup by name would cost more.
    _textureColorProgram = getProgram(GLProgram::SHADER_POSITION_TEXTURE_COLOR);
    _colorProgram = getProgram(GLProgram::SHADER_POSITION_COLOR);
    // A null context is accepted here only: `beginFrame` and the reading methods use it without a
    // check.
    if (_context) {
        Size pixels = _context->getPixelSize();
        _target.framebuffer = _context->getFramebuffer();
        _target.pixelWidth = static_cast<int>(pixels.width);
        _target.pixelHeight = static_cast<int>(pixels.height);
    }
}

Renderer::~Renderer()
{
    for (auto& entry : _programs) entry.second->release();
}

// --- Frames ----------------------------------------------------------------------------------------------------

void Renderer::beginFrame(const Size& windowSize)
{
    // Targets still open from an earlier frame are forgotten, not rendered. `render` and
    // `setScissor` take an empty list to mean that drawing goes to the frame itself.
    _savedTargets.clear();
    _queue = Queue();
    _modelView.assign(1, Mat4::IDENTITY);
    _drawnBatches = 0;
    _drawnVertices = 0;
    // Read again each frame, so a change of the context's size or framebuffer is followed;
    // `compareWithLastFrame` then sees another target and asks for a whole redraw.
    Size pixels = _context->getPixelSize();
    _target.framebuffer = _context->getFramebuffer();
    _target.pixelWidth = static_cast<int>(pixels.width);
    _target.pixelHeight = static_cast<int>(pixels.height);
    _target.size = windowSize;
    _target.projection = Mat4::orthographic(0, windowSize.width, 0, windowSize.height, -1024, 1024);
    // The clear is only noted here and done in `render`. Clearing now would wipe the picture that
    // `endFrame` may decide to keep.
    _clearPending = true;
}

bool Renderer::endFrame(bool force)
{
    PixelRect damage;
    const FrameChange change =
        force || _targetDrawnSinceFrame ? FrameChange::Whole : compareWithLastFrame(damage);
    if (change == FrameChange::None) {
        // Taking back the clear along with the queue keeps a later `render` from blanking the
        // picture that stays.
        _queue = Queue();
        _clearPending = false;
        return false;
    }
    // Lowered only when a frame is really drawn. The flag cannot be set on the path that returns
    // early, since it forces `Whole`.
    _targetDrawnSinceFrame = false;
    // Copied before `render` moves the queue away. The copy is in queue order, not sorted by z,
    // which is also the order the next frame is compared in.
    _lastFrame = _queue;
    _lastFrameTarget = _target;
    // A framebuffer object keeps the last frame, so only what changed is drawn again over it; a window's back
    // buffer holds nothing certain after a swap.
    _damageOnly = change == FrameChange::Part && !_context->isWindow();
    // `render` reads both the flag and the rectangle through `setScissor`, so they must be set
    // before it runs.
    _damage = damage;
    render();
    _damageOnly = false;
    // The scissor test also limits glClear, so a clip left on by the last command would keep the
    // next frame's clear from reaching the whole framebuffer.
    glDisable(GL_SCISSOR_TEST);
    return true;
}

Renderer::PixelRect Renderer::pixelBounds(const Queue& queue, const Command& command) const
{
    // Needs at least one vertex, since the results of the searches are dereferenced;
    // `addTriangles` queues no empty draw, and clips and custom commands never get here.
    const auto first = queue.vertices.begin() + static_cast<long>(command.firstVertex);
    const auto last = first + static_cast<long>(command.vertexCount);
    auto [minX, maxX] = std::minmax_element(first, last, [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(first, last, [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
    // The current target's scale serves the last frame's queue as well, because
    // `compareWithLastFrame` has already made sure that both targets have the same size, and one
    // above zero.
    const float toPixelX = _target.pixelWidth / _target.size.width;
    const float toPixelY = _target.pixelHeight / _target.size.height;
    // A pixel is covered when its centre is inside; one more on each side keeps clear of rounding.
    auto clamped = [](float value, int size) { return static_cast<int>(std::clamp(value, 0.0f, float(size))); };
    PixelRect bounds;
    // With 480 units over 960 pixels, a quad from x = 10.25 to 20.25 stands at 20.5 to 40.5
    // pixels, so left is 20 - 1 = 19 and right is 41 + 1 = 42. A quad wholly off one side clamps
    // to an empty range at that edge.
    bounds.left = clamped(std::floor(minX->x * toPixelX) - 1, _target.pixelWidth);
    bounds.right = clamped(std::ceil(maxX->x * toPixelX) + 1, _target.pixelWidth);
    bounds.bottom = clamped(std::floor(minY->y * toPixelY) - 1, _target.pixelHeight);
    bounds.top = clamped(std::ceil(maxY->y * toPixelY) + 1, _target.pixelHeight);
    return bounds;
}

Renderer::FrameChange Renderer::compareWithLastFrame(PixelRect& damage) const
{
    const Target& last = _lastFrameTarget;
    if (_target.framebuffer != last.framebuffer || _target.pixelWidth != last.pixelWidth ||
        _target.pixelHeight != last.pixelHeight || _target.size.width != last.size.width ||
        _target.size.height != last.size.height || _target.size.width <= 0 || _target.size.height <= 0) {
        return FrameChange::Whole;
    }
    const std::vector<Command>& now = _queue.commands;
    const std::vector<Command>& before = _lastFrame.commands;
    // Commands are paired by position, so one added or removed would shift all that follow; such a
    // frame is drawn whole.
    if (now.size() != before.size()) return FrameChange::Whole;
    bool damaged = false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Command& a = now[i];
        const Command& b = before[i];
        // What a custom command draws is its own, so a frame that has one is always drawn whole; so is one whose
        // clipping changed.
        if (a.custom || b.custom || a.clip != b.clip) return FrameChange::Whole;
        if (a.clip) {
            if (a.clipped != b.clipped || !(a.clipRect == b.clipRect) || a.globalZOrder != b.globalZOrder) {
                return FrameChange::Whole;
            }
            // An unchanged clip covers no pixels of its own and adds nothing to the damage.
            continue;
        }
        // Vertices are compared as bytes: a position that is the same number is the same picture.
        const bool same =
            a.globalZOrder == b.globalZOrder && a.program == b.program && a.texture == b.texture &&
            a.textureSerial == b.textureSerial && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
            std::memcmp(&_queue.vertices[a.firstVertex], &_lastFrame.vertices[b.firstVertex],
                        a.vertexCount * sizeof(Vertex)) == 0 &&
            std::equal(_queue.indices.begin() + static_cast<long>(a.firstIndex),
                       _queue.indices.begin() + static_cast<long>(a.firstIndex + a.indexCount),
                       _lastFrame.indices.begin() + static_cast<long>(b.firstIndex));
        // Indices count from a command's own first vertex, so a command still matches when earlier
        // ones grew and moved its data within the arrays.
        if (same) continue;
        // Both where it was and where it is now are drawn again.
        for (const PixelRect& r : {pixelBounds(_queue, a), pixelBounds(_lastFrame, b)}) {
            // The first rectangle replaces `damage` instead of joining it: the zeros it starts
            // with would stretch the result to the bottom-left corner. After that, columns 19 to
            // 42 joined with 29 to 52 give 19 to 52.
            if (!damaged) {
                damage = r;
                damaged = true;
                continue;
            }
            damage.left = std::min(damage.left, r.left);
            damage.bottom = std::min(damage.bottom, r.bottom);
            damage.right = std::max(damage.right, r.right);
            damage.top = std::max(damage.top, r.top);
        }
    }
    return damaged ? FrameChange::Part : FrameChange::None;
}

// A null colour binds without clearing, which `endTarget` needs to go back to a picture already
// partly drawn.
void Renderer::bindTarget(const Color4F* clearColor)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    glViewport(0, 0, _target.pixelWidth, _target.pixelHeight);
    if (clearColor) {
        glClearColor(clearColor->r, clearColor->g, clearColor->b, clearColor->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::render()
{
    // Custom commands may queue more; that waits for the next render.
    Queue queue = std::move(_queue);
    // A moved-from vector has no promised content, so the member gets a fresh queue for what
    // custom commands add.
    _queue = Queue();
    std::vector<Command>& commands = queue.commands;
    // While a render target is open the frame's clear stays pending; the target was cleared by
    // `beginTarget`.
    if (_clearPending && _savedTargets.empty()) {
        _clearPending = false;
        const Color4F black(0, 0, 0, 1);
        // glClear obeys the scissor, so setting it to the damage first leaves the rest of the kept
        // picture alone. The null rectangle means no clip beyond the damage.
        if (_damageOnly) setScissor(nullptr);
        bindTarget(&black);
    }
    // Usual frames with a single z skip the sort. On an empty queue the predicate never runs, so
    // `front` is not called.
    bool oneZ = std::all_of(commands.begin(), commands.end(),
                            [&](const Command& c) { return c.globalZOrder == commands.front().globalZOrder; });
    if (!oneZ) {
        // Only the commands move; their offsets into the vertices and indices stay valid. Clips
        // are sorted too: one queued at z 1 before a draw at z 0 comes after that draw and does
        // not clip it.
        std::stable_sort(commands.begin(), commands.end(),
                         [](const Command& a, const Command& b) { return a.globalZOrder < b.globalZOrder; });
    }
    resetDrawState();
    for (const Command& command : commands) {
        if (command.custom) {
            // Triangles gathered so far come before this command, so they must reach the
            // framebuffer before it draws.
            flushBatch();
            if (command.custom->func) command.custom->func();
            // The command may have drawn with GL directly and left its own state behind.
            resetDrawState();
            continue;
        }
        if (command.clip) {
            setScissor(command.clipped ? &command.clipRect : nullptr);
            continue;
        }
        // A command is never split between batches: with 65000 vertices gathered, one of 600 would
        // make 65600, over 65535, so it starts a new batch. After a flush `_batchProgram` is null
        // and differs from every queued program, so the batch members are always set afresh.
        if (command.program != _batchProgram || command.texture != _batchTexture ||
            command.opaque != _batchOpaque || _batchVertices.size() + command.vertexCount > kMaxBatchVertices) {
            flushBatch();
            _batchProgram = command.program;
            _batchTexture = command.texture;
            _batchOpaque = command.opaque;
        }
        // Indices are shifted from the command's own vertices to the batch's: a quad's 0, 1, 2, 2,
        // 1, 3 behind four vertices become 4, 5, 6, 6, 5, 7. The limit above keeps the sums within
        // 16 bits.
        auto base = static_cast<std::uint16_t>(_batchVertices.size());
        auto first = queue.vertices.begin() + static_cast<long>(command.firstVertex);
        _batchVertices.insert(_batchVertices.end(), first, first + static_cast<long>(command.vertexCount));
        for (std::size_t i = 0; i < command.indexCount; ++i) {
            _batchIndices.push_back(static_cast<std::uint16_t>(base + queue.indices[command.firstIndex + i]));
        }
    }
    // Nothing follows the last batch to flush it, so it is drawn here.
    flushBatch();
}

void Renderer::resetDrawState()
{
    // Batches and custom commands point their attributes at client memory, which needs no buffer bound.
    glDisable(GL_DEPTH_TEST);
    // A mirrored quad winds the other way round and would vanish with culling on.
    glDisable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::flushBatch()
{
    GLProgram* program = _batchProgram;
    // Cleared before the early return as well, so the next triangles open a new batch in either
    // case.
    _batchProgram = nullptr;
    if (_batchIndices.empty() || !program) {
        _batchVertices.clear();
        _batchIndices.clear();
        return;
    }
    program->use();
    // The matrix on top of the stack at drawing time applies to the whole batch, not the one that
    // was there when its triangles were queued.
    program->setMVPMatrix(_target.projection * _modelView.back());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    if (_batchOpaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // The source is already multiplied by its alpha, so it is added as it is: half-transparent
        // red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    const auto* data = reinterpret_cast<const char*>(_batchVertices.data());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    // Only x and y are supplied; GL fills the missing z with 0 and w with 1 for the vec4 in the
    // shader.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          data + offsetof(Vertex, x));
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          data + offsetof(Vertex, color));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          data + offsetof(Vertex, u));
    // GL reads client memory during this call, so the vectors may be cleared and reused
    // afterwards.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batchIndices.size()), GL_UNSIGNED_SHORT, _batchIndices.data());
    glDisableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glDisableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);

    addDrawnBatchesAndVertices(1, static_cast<unsigned>(_batchVertices.size()));
    _batchVertices.clear();
    _batchIndices.clear();
}

Image Renderer::readFrame() const
{
    Size pixels = _context->getPixelSize();
    // Reads the context's framebuffer even while a render target is open, then binds the current
    // target again so that drawing goes on where it was.
    glBindFramebuffer(GL_FRAMEBUFFER, _context->getFramebuffer());
    Image image;
    image.initWithFramebuffer(0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    return image;
}

Color4B Renderer::readPixel(int x, int y) const
{
    Size pixels = _context->getPixelSize();
    // Valid positions run from 0 to size - 1; others are answered without touching GL.
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return Color4B(0, 0, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _context->getFramebuffer());
    Image pixel;
    pixel.initWithFramebuffer(x, y, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    return pixel.getPixel(0, 0);
}

bool Renderer::saveFrame(const std::string& fullPath) const
{
    if (_captureFailure) {
        log("Renderer: the capture into '%s' fails (failure switched on for a test)", fullPath.c_str());
        return false;
    }
    return readFrame().saveToPng(fullPath);
}

void Renderer::setScissor(const Rect* windowRect)
{
    // The gathered triangles belong under the old clip, so they are drawn before it changes.
    flushBatch();
    // A frame drawn over the last one stays inside what changed, clipped or not.
    const bool damageOnly = _damageOnly && _savedTargets.empty();
    if (!damageOnly && (!windowRect || _target.size.width <= 0 || _target.size.height <= 0)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Starts from the damage or the whole target, and the clip can only shrink it. The damage is
    // left out inside a render target because it is measured in the frame's pixels.
    GLint left = damageOnly ? _damage.left : 0;
    GLint bottom = damageOnly ? _damage.bottom : 0;
    GLint right = damageOnly ? _damage.right : _target.pixelWidth;
    GLint top = damageOnly ? _damage.top : _target.pixelHeight;
    if (windowRect && _target.size.width > 0 && _target.size.height > 0) {
        float sx = _target.pixelWidth / _target.size.width;
        float sy = _target.pixelHeight / _target.size.height;
        // Rounded outwards so that partly covered pixels stay in: at two pixels per unit, a clip
        // from 10.25 to 20.25 spans pixels 20 to 41. With damage starting at 30 it is cut to 30 to
        // 41, a width of 11.
        left = std::max(left, static_cast<GLint>(std::floor(windowRect->getMinX() * sx)));
        bottom = std::max(bottom, static_cast<GLint>(std::floor(windowRect->getMinY() * sy)));
        right = std::min(right, static_cast<GLint>(std::ceil(windowRect->getMaxX() * sx)));
        top = std::min(top, static_cast<GLint>(std::ceil(windowRect->getMaxY() * sy)));
    }
    glEnable(GL_SCISSOR_TEST);
    // Areas that do not meet would give a negative size, which GL rejects, keeping the old
    // scissor. Zero makes it draw nothing.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// --- Render targets ----------------------------------------------------------------------------------------------

void Renderer::beginTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Size& size,
                           const Color4F& clearColor)
{
    // The outer queue is put aside unrendered, so what it holds is drawn after this target is
    // finished and can use its texture.
    _savedTargets.push_back(SavedTarget{_target, std::move(_queue), std::move(_modelView)});
    _queue = Queue();
    _modelView.assign(1, Mat4::IDENTITY);
    _target.framebuffer = framebuffer;
    _target.pixelWidth = pixelWidth;
    _target.pixelHeight = pixelHeight;
    _target.size = size;
    _target.projection = Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024);
    // A draw that shows this target's texture may look unchanged in the queue, so the next
    // `endFrame` must draw the whole frame.
    _targetDrawnSinceFrame = true;
    bindTarget(&clearColor);
}

void Renderer::endTarget()
{
    if (_savedTargets.empty()) {
        log("Renderer::endTarget: no render target was begun");
        return;
    }
    // Must run before the saved state is popped: `_target` still names this target, and the
    // non-empty list keeps the frame's clear and damage out of it.
    render();
    SavedTarget saved = std::move(_savedTargets.back());
    _savedTargets.pop_back();
    _target = saved.target;
    _queue = std::move(saved.queue);
    _modelView = std::move(saved.modelView);
    bindTarget(nullptr);
}

// --- Queue -------------------------------------------------------------------------------------------------------

void Renderer::addTriangles(float globalZOrder, GLProgram* program, const Texture2D* texture,
                            const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                            std::size_t indexCount)
{
    if (!program || vertexCount == 0 || indexCount == 0) return;
    if (vertexCount > kMaxBatchVertices) {
        log("Renderer: %zu vertices in one draw are more than the %zu a batch can hold; not drawn", vertexCount,
            kMaxBatchVertices);
        return;
    }
    Command command;
    command.globalZOrder = globalZOrder;
    command.program = program;
    // Batches are split by GL name, with 0 for no texture. The serial goes along for
    // `compareWithLastFrame`, so the same name with another serial counts as a change.
    command.texture = texture ? texture->getName() : 0;
    command.textureSerial = texture ? texture->getUploadSerial() : 0;
    // Judged once, at queue time, against the pixel scale of the target current now.
    command.opaque = isOpaque(program, texture, vertices, vertexCount);
    // Offsets, not pointers, because the vectors reallocate as they grow.
    command.firstVertex = _queue.vertices.size();
    command.vertexCount = vertexCount;
    command.firstIndex = _queue.indices.size();
    command.indexCount = indexCount;
    _queue.vertices.insert(_queue.vertices.end(), vertices, vertices + vertexCount);
    _queue.indices.insert(_queue.indices.end(), indices, indices + indexCount);
    _queue.commands.push_back(command);
}

namespace {

// The texel coordinates (pixels of a picture `texels` wide) that linear sampling reads along one axis of a
// quad whose edges stand at `low` and `high` pixels with texture coordinates `atLow` and `atHigh` there: those
// of the pixel centres on or between the edges.
std::pair<float, float> sampledAlong(float low, float high, float atLow, float atHigh, int texels)
{
    // For edges at 10 and 14 the centres run from 10.5 to 13.5. With coordinates 0 to 0.5 over 16
    // texels, these read at 1 and 7, where the edges themselves would give 0 and 8.
    const float firstCentre = std::ceil(low - 0.5f) + 0.5f;
    const float lastCentre = std::floor(high - 0.5f) + 0.5f;
    // Divides by the width, so `high` must be greater than `low`; `isOpaque` checks that first.
    auto at = [&](float centre) { return texels * (atLow + (centre - low) / (high - low) * (atHigh - atLow)); };
    const float a = at(firstCentre);
    const float b = at(lastCentre);
    // A flipped picture has its larger coordinate at the low edge, so the two are put in order.
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

bool Renderer::isOpaque(const GLProgram* program, const Texture2D* texture, const Vertex* vertices,
                        std::size_t vertexCount) const
{
    // The standard programs give the vertex colour times the texel: at full alpha, blending by (1, 1 - alpha)
    // keeps the source exactly. Other programs may make alpha of their own.
    if (program != (texture ? _textureColorProgram : _colorProgram)) return false;
    // Colours are interpolated between vertices, so a single one below 255 makes part of the
    // triangles translucent.
    if (!std::all_of(vertices, vertices + vertexCount, [](const Vertex& v) { return v.color.a == 255; })) return false;
    if (!texture) return true;
    const Vertex* end = vertices + vertexCount;
    auto [minX, maxX] = std::minmax_element(vertices, end, [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(vertices, end, [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
    // A quad upright on the screen, its picture upright in it, is sampled only at its pixel centres, which stand
    // inside its edges: a picture framed by a transparent border in its sheet is opaque there. Anything else is
    // judged by every texture coordinate it spans.
    const bool upright = vertexCount == 4 && std::all_of(vertices, end, [&](const Vertex& v) {
        // Every corner must stand on an extreme x and y, and its u may depend on x alone and its v
        // on y alone. A picture turned by 90 degrees fails this and takes the wider test below.
        return (v.x == minX->x || v.x == maxX->x) && (v.y == minY->y || v.y == maxY->y) &&
               v.u == (v.x == minX->x ? minX->u : maxX->u) && v.v == (v.y == minY->y ? minY->v : maxY->v);
    });
    const int wide = texture->getPixelsWide();
    const int high = texture->getPixelsHigh();
    // A quad without width or height would divide by zero in `sampledAlong`, so it goes to the
    // general test.
    if (upright && minX->x < maxX->x && minY->y < maxY->y && _target.size.width > 0 && _target.size.height > 0) {
        const float toPixelX = _target.pixelWidth / _target.size.width;
        const float toPixelY = _target.pixelHeight / _target.size.height;
        auto [s0, s1] = sampledAlong(minX->x * toPixelX, maxX->x * toPixelX, minX->u, maxX->u, wide);
        auto [t0, t1] = sampledAlong(minY->y * toPixelY, maxY->y * toPixelY, minY->v, maxY->v, high);
        return texture->isOpaqueWithin(s0, t0, s1, t1);
    }
    auto [minU, maxU] = std::minmax_element(vertices, end, [](const Vertex& a, const Vertex& b) { return a.u < b.u; });
    auto [minV, maxV] = std::minmax_element(vertices, end, [](const Vertex& a, const Vertex& b) { return a.v < b.v; });
    // Texture coordinates become texels here: u from 0.25 to 0.75 in a texture 64 wide asks about
    // 16 to 48.
    return texture->isOpaqueWithin(minU->u * wide, minV->v * high, maxU->u * wide, maxV->v * high);
}

void Renderer::addQuad(float globalZOrder, GLProgram* program, const Texture2D* texture, const Vertex quad[4])
{
    // Two triangles that share the diagonal from bottom-right to top-left, both wound the same
    // way.
    static const std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
    addTriangles(globalZOrder, program, texture, quad, 4, kQuadIndices, 6);
}

void Renderer::addCommand(CustomCommand* command)
{
    if (!command) return;
    Command entry;
    // The z is read now, so changing it on the command afterwards does not move it within this
    // pass.
    entry.globalZOrder = command->getGlobalZOrder();
    entry.custom = command;
    _queue.commands.push_back(entry);
}

void Renderer::addClip(float globalZOrder, const Rect* windowRect)
{
    Command entry;
    entry.globalZOrder = globalZOrder;
    entry.clip = true;
    entry.clipped = windowRect != nullptr;
    // The rectangle is copied, so the caller's need not outlive the call, unlike a custom command.
    if (windowRect) entry.clipRect = *windowRect;
    _queue.commands.push_back(entry);
}

GLProgram* Renderer::getProgram(const std::string& name) const
{
    auto found = _programs.find(name);
    return found == _programs.end() ? nullptr : found->second;
}

// --- Model-view matrix stack -------------------------------------------------------------------------------------

void Renderer::pushMatrix()
{
    // The new top starts as a copy, so the current matrix stays the same until `loadMatrix`
    // replaces it.
    _modelView.push_back(_modelView.back());
}

void Renderer::popMatrix()
{
    // One matrix must remain, since `getMatrix`, `loadMatrix` and `flushBatch` read the top
    // without a check.
    if (_modelView.size() > 1) _modelView.pop_back();
}

void Renderer::loadMatrix(const Mat4& matrix)
{
    _modelView.back() = matrix;
}

void Renderer::addDrawnBatchesAndVertices(unsigned batches, unsigned vertices)
{
    // Render targets drawn while the scene is visited count too, as only `beginFrame` sets the
    // counters back to zero.
    _drawnBatches += batches;
    _drawnVertices += vertices;
}

} // namespace engine
