#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/FrameBuffer.h"

#include <string>

namespace engine {

class Node;

/// An off-screen picture that nodes are drawn into and that can be saved as a PNG file.
///
/// Its size is given in whole design units; it holds that size times the content scale factor in pixels (a
/// render texture of the window size has the frame's pixels). Drawing is done at once:
///
///     RenderTexture* texture = RenderTexture::create(320, 160);
///     texture->beginWithClear(1, 1, 1, 1);
///     texture->visit(sprite);        // the sprite at its own position, in the texture's units
///     texture->end();
///     texture->saveToFile("picture.png");
class RenderTexture : public Ref {
public:
    /// Null (logged) when the size is not positive, nothing draws (no renderer) or GL cannot make it.
    static RenderTexture* create(int width, int height);
    RenderTexture() = default;
    bool init(int width, int height);

    /// Clears the texture to the colour (straight alpha, 0 to 1) and starts drawing into it.
    void beginWithClear(float r, float g, float b, float a);
    /// Draws `node` and its children into the texture (between begin and end), as if the texture were the window.
    void visit(Node* node);
    /// Finishes the drawing; the screen's drawing goes on where it was.
    void end();

    /// Writes the picture as a PNG file with alpha: `fileName` in the writable folder (a full path is used as it
    /// is). False, with a log line, when it cannot be written.
    bool saveToFile(const std::string& fileName) const;

    const Size& getSize() const { return _size; }
    int getPixelsWide() const { return _frameBuffer.getPixelWidth(); }
    int getPixelsHigh() const { return _frameBuffer.getPixelHeight(); }

private:
    Size _size;
    FrameBuffer _frameBuffer;
    bool _drawing = false;
};

} // namespace engine
