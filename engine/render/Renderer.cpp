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
#include <cstddef>
#include <limits>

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

const char* const kPositionUniformColorVertex = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = 1.0;
}
)";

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
    for (const Builtin& builtin : builtins) {
        GLProgram* program = GLProgram::createWithSources(builtin.vertex, builtin.fragment, builtin.name);
        if (!program) continue;
        program->bindStandardAttributes();
        if (!program->link()) continue;
        program->updateUniforms();
        program->retain();
        _programs[builtin.name] = program;
    }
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
    _savedTargets.clear();
    _queue = Queue();
    _modelView.assign(1, Mat4::IDENTITY);
    _drawnBatches = 0;
    _drawnVertices = 0;
    Size pixels = _context->getPixelSize();
    _target.framebuffer = _context->getFramebuffer();
    _target.pixelWidth = static_cast<int>(pixels.width);
    _target.pixelHeight = static_cast<int>(pixels.height);
    _target.size = windowSize;
    _target.projection = Mat4::orthographic(0, windowSize.width, 0, windowSize.height, -1024, 1024);
    const Color4F black(0, 0, 0, 1);
    bindTarget(&black);
}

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
    _queue = Queue();
    std::vector<Command>& commands = queue.commands;
    bool oneZ = std::all_of(commands.begin(), commands.end(),
                            [&](const Command& c) { return c.globalZOrder == commands.front().globalZOrder; });
    if (!oneZ) {
        std::stable_sort(commands.begin(), commands.end(),
                         [](const Command& a, const Command& b) { return a.globalZOrder < b.globalZOrder; });
    }
    resetDrawState();
    for (const Command& command : commands) {
        if (command.custom) {
            flushBatch();
            if (command.custom->func) command.custom->func();
            // The command may have drawn with GL directly and left its own state behind.
            resetDrawState();
            continue;
        }
        if (command.program != _batchProgram || command.texture != _batchTexture ||
            _batchVertices.size() + command.vertexCount > kMaxBatchVertices) {
            flushBatch();
            _batchProgram = command.program;
            _batchTexture = command.texture;
        }
        auto base = static_cast<std::uint16_t>(_batchVertices.size());
        auto first = queue.vertices.begin() + static_cast<long>(command.firstVertex);
        _batchVertices.insert(_batchVertices.end(), first, first + static_cast<long>(command.vertexCount));
        for (std::size_t i = 0; i < command.indexCount; ++i) {
            _batchIndices.push_back(static_cast<std::uint16_t>(base + queue.indices[command.firstIndex + i]));
        }
    }
    flushBatch();
}

void Renderer::resetDrawState()
{
    // Batches and custom commands point their attributes at client memory, which needs no buffer bound.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::flushBatch()
{
    GLProgram* program = _batchProgram;
    _batchProgram = nullptr;
    if (_batchIndices.empty() || !program) {
        _batchVertices.clear();
        _batchIndices.clear();
        return;
    }
    program->use();
    program->setMVPMatrix(_target.projection * _modelView.back());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto* data = reinterpret_cast<const char*>(_batchVertices.data());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          data + offsetof(Vertex, x));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          data + offsetof(Vertex, color));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          data + offsetof(Vertex, u));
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
    glBindFramebuffer(GL_FRAMEBUFFER, _context->getFramebuffer());
    Image image;
    image.initWithFramebuffer(0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    return image;
}

Color4B Renderer::readPixel(int x, int y) const
{
    Size pixels = _context->getPixelSize();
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
    flushBatch();
    if (!windowRect || _target.size.width <= 0 || _target.size.height <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    float sx = _target.pixelWidth / _target.size.width;
    float sy = _target.pixelHeight / _target.size.height;
    auto left = static_cast<GLint>(std::floor(windowRect->getMinX() * sx));
    auto bottom = static_cast<GLint>(std::floor(windowRect->getMinY() * sy));
    auto right = static_cast<GLint>(std::ceil(windowRect->getMaxX() * sx));
    auto top = static_cast<GLint>(std::ceil(windowRect->getMaxY() * sy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// --- Render targets ----------------------------------------------------------------------------------------------

void Renderer::beginTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Size& size,
                           const Color4F& clearColor)
{
    _savedTargets.push_back(SavedTarget{_target, std::move(_queue), std::move(_modelView)});
    _queue = Queue();
    _modelView.assign(1, Mat4::IDENTITY);
    _target.framebuffer = framebuffer;
    _target.pixelWidth = pixelWidth;
    _target.pixelHeight = pixelHeight;
    _target.size = size;
    _target.projection = Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024);
    bindTarget(&clearColor);
}

void Renderer::endTarget()
{
    if (_savedTargets.empty()) {
        log("Renderer::endTarget: no render target was begun");
        return;
    }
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
    command.texture = texture ? texture->getName() : 0;
    command.firstVertex = _queue.vertices.size();
    command.vertexCount = vertexCount;
    command.firstIndex = _queue.indices.size();
    command.indexCount = indexCount;
    _queue.vertices.insert(_queue.vertices.end(), vertices, vertices + vertexCount);
    _queue.indices.insert(_queue.indices.end(), indices, indices + indexCount);
    _queue.commands.push_back(command);
}

void Renderer::addQuad(float globalZOrder, GLProgram* program, const Texture2D* texture, const Vertex quad[4])
{
    static const std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
    addTriangles(globalZOrder, program, texture, quad, 4, kQuadIndices, 6);
}

void Renderer::addCommand(CustomCommand* command)
{
    if (!command) return;
    Command entry;
    entry.globalZOrder = command->getGlobalZOrder();
    entry.custom = command;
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
    _modelView.push_back(_modelView.back());
}

void Renderer::popMatrix()
{
    if (_modelView.size() > 1) _modelView.pop_back();
}

void Renderer::loadMatrix(const Mat4& matrix)
{
    _modelView.back() = matrix;
}

void Renderer::addDrawnBatchesAndVertices(unsigned batches, unsigned vertices)
{
    _drawnBatches += batches;
    _drawnVertices += vertices;
}

} // namespace engine
