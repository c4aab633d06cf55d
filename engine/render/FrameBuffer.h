#pragma once

namespace engine {

/// A framebuffer object with an RGBA texture of a fixed pixel size as its colour buffer.
///
/// Needs a current GL context to be made and destroyed.
class FrameBuffer {
public:
    FrameBuffer() = default;
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    /// Makes the framebuffer; false (with a log line naming `what`) when GL cannot complete it.
    bool init(int pixelWidth, int pixelHeight, const char* what);

    unsigned getName() const { return _framebuffer; }
    /// The colour texture, whose rows run bottom-up as GL draws them.
    unsigned getTexture() const { return _texture; }
    int getPixelWidth() const { return _width; }
    int getPixelHeight() const { return _height; }
    /// Deletes the GL objects; the context that made them must be current.
    void reset();

private:
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
