#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/Mat4.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class CustomCommand;
class GLContext;
class GLProgram;
class Image;
class Texture2D;

/// Draws what the nodes queue while the scene is visited, in one render pass per frame.
///
/// Nodes hand over triangles already in window units (their transform applied) and custom commands; `render`
/// runs them by global z (stable, so visit order within one z) and draws consecutive triangles of one texture
/// and one program as a single batch. Everything is blended as premultiplied alpha: (1, 1 - source alpha).
/// The renderer needs its GL context to be current for its whole life.
class Renderer {
public:
    /// Builds the standard programs (see `GLProgram`) in the current context.
    explicit Renderer(GLContext* context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    GLContext* getContext() const { return _context; }

    // --- Frames (the director calls these) --------------------------------------------------------------------
    /// Starts a frame: the context's framebuffer cleared to opaque black, a projection that spans `windowSize`
    /// (design units) over it, the model-view stack and the counters reset.
    void beginFrame(const Size& windowSize);
    /// Runs everything queued since the frame or the render target began.
    void render();
    /// The pixels of the frame drawn last.
    Image readFrame() const;
    /// The straight-alpha colour of one pixel of the frame drawn last (origin bottom-left); transparent outside.
    Color4B readPixel(int x, int y) const;
    /// Writes the frame drawn last to a PNG file; false, with a log line, when it cannot.
    bool saveFrame(const std::string& fullPath) const;
    /// For tests: makes every `saveFrame` fail, as a full disk would.
    void setCaptureFailure(bool fail) { _captureFailure = fail; }

    // --- Render targets ---------------------------------------------------------------------------------------
    /// Draws into `framebuffer` (of the given pixel size, spanning `size` design units) from now until
    /// `endTarget`, after clearing it to `clearColor`; what was queued before waits for the next `render`.
    void beginTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, const Size& size,
                     const Color4F& clearColor);
    /// Renders what was queued into the target and goes back to where drawing went before.
    void endTarget();

    // --- Queue ------------------------------------------------------------------------------------------------
    /// Queues triangles; `indices` count from the first of `vertices`. A null texture draws untextured.
    void addTriangles(float globalZOrder, GLProgram* program, const Texture2D* texture, const Vertex* vertices,
                      std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount);
    /// Queues a quad given as its bottom-left, bottom-right, top-left and top-right corners.
    void addQuad(float globalZOrder, GLProgram* program, const Texture2D* texture, const Vertex quad[4]);
    /// Queues `command`, which must live until the frame is rendered.
    void addCommand(CustomCommand* command);

    /// Clips what is drawn from now on to `windowRect` (design units of the current target); null stops clipping.
    /// Called from custom commands, in the render pass, so that it falls between the right draws.
    void setScissor(const Rect* windowRect);

    /// The standard program called `name`, or null.
    GLProgram* getProgram(const std::string& name) const;

    // --- Model-view matrix stack ------------------------------------------------------------------------------
    void pushMatrix();
    /// Goes back to the matrix pushed last; the bottom of the stack stays.
    void popMatrix();
    /// Replaces the top of the stack.
    void loadMatrix(const Mat4& matrix);
    const Mat4& getMatrix() const { return _modelView.back(); }
    /// Window units (or the render target's) to clip space.
    const Mat4& getProjection() const { return _target.projection; }

    // --- Counters of the current frame ------------------------------------------------------------------------
    unsigned getDrawnBatches() const { return _drawnBatches; }
    unsigned getDrawnVertices() const { return _drawnVertices; }
    /// For code that draws with GL directly (one draw call is one batch).
    void addDrawnBatchesAndVertices(unsigned batches, unsigned vertices);

private:
    struct Command {
        float globalZOrder = 0;
        GLProgram* program = nullptr;
        unsigned texture = 0;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        CustomCommand* custom = nullptr;
    };
    struct Queue {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    struct Target {
        unsigned framebuffer = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Size size; // design units spanned
        Mat4 projection;
    };
    struct SavedTarget {
        Target target;
        Queue queue;
        std::vector<Mat4> modelView;
    };

    void bindTarget(const Color4F* clearColor);
    /// The GL state every batch and custom command starts from.
    void resetDrawState();
    void flushBatch();

    GLContext* _context;
    std::map<std::string, GLProgram*> _programs;
    Target _target;
    std::vector<SavedTarget> _savedTargets;
    Queue _queue;
    std::vector<Mat4> _modelView{Mat4::IDENTITY};

    // The batch being gathered in `render`.
    GLProgram* _batchProgram = nullptr;
    unsigned _batchTexture = 0;
    std::vector<Vertex> _batchVertices;
    std::vector<std::uint16_t> _batchIndices;

    unsigned _drawnBatches = 0;
    unsigned _drawnVertices = 0;
    bool _captureFailure = false;
};

} // namespace engine
