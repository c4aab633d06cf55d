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
/// and one program as a single batch. Everything is blended as premultiplied alpha: (1, 1 - source alpha), except
/// triangles of a standard program that are fully opaque (an opaque texture or none, every vertex at full alpha):
/// they are written as they are, which gives the same pixels for less work.
///
/// A frame whose queue is the same as the last drawn frame's (same triangles, textures and programs, no custom
/// command, no render target drawn since) is not drawn again: the framebuffer already holds its picture.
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
    /// Starts a frame: a projection that spans `windowSize` (design units) over the context's framebuffer, the
    /// model-view stack and the counters reset. The framebuffer is cleared to opaque black when the frame is
    /// rendered.
    void beginFrame(const Size& windowSize);
    /// Runs everything queued since the frame or the render target began.
    void render();
    /// Ends the frame the director visited: renders it when it differs from the last drawn frame or when `force`
    /// is set, and drops it otherwise. Whether it was drawn.
    bool endFrame(bool force);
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
    /// Queues a clip: what is drawn after it in the render pass is clipped to `windowRect` (design units of the
    /// current target), or no longer clipped when it is null. Unlike a custom command, a clip is compared from
    /// frame to frame, so a still clipped view is not drawn again.
    void addClip(float globalZOrder, const Rect* windowRect);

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
        std::uint64_t textureSerial = 0;
        bool opaque = false;
        bool clip = false;
        bool clipped = false; // with clip: whether drawing is clipped to clipRect from here on
        Rect clipRect;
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
    bool isOpaque(const GLProgram* program, const Texture2D* texture, const Vertex* vertices,
                  std::size_t vertexCount) const;
    /// Pixels of the current target, [left, right) x [bottom, top).
    struct PixelRect {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };
    enum class FrameChange { None, Part, Whole };
    /// How the queue differs from what the last drawn frame drew; for `Part`, `damage` bounds every pixel whose
    /// picture may differ.
    FrameChange compareWithLastFrame(PixelRect& damage) const;
    /// The pixels that `command` of `queue` may cover.
    PixelRect pixelBounds(const Queue& queue, const Command& command) const;

    GLContext* _context;
    std::map<std::string, GLProgram*> _programs;
    GLProgram* _textureColorProgram = nullptr;
    GLProgram* _colorProgram = nullptr;
    Target _target;
    std::vector<SavedTarget> _savedTargets;
    Queue _queue;
    std::vector<Mat4> _modelView{Mat4::IDENTITY};
    bool _clearPending = false;
    // What the last drawn frame queued, and whether a render target was drawn since (its texture may show).
    Queue _lastFrame;
    Target _lastFrameTarget;
    bool _targetDrawnSinceFrame = false;
    // While a frame is drawn over the last one, only these pixels of it are drawn again.
    bool _damageOnly = false;
    PixelRect _damage;

    // The batch being gathered in `render`.
    GLProgram* _batchProgram = nullptr;
    unsigned _batchTexture = 0;
    bool _batchOpaque = false;
    std::vector<Vertex> _batchVertices;
    std::vector<std::uint16_t> _batchIndices;

    unsigned _drawnBatches = 0;
    unsigned _drawnVertices = 0;
    bool _captureFailure = false;
};

} // namespace engine
