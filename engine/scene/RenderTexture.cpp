/*
 * Draws nodes into an off-screen frame buffer and writes its pixels to a PNG file. beginWithClear
 * redirects the shared renderer to the buffer, visit draws into it and end hands the renderer
 * back. _drawing enforces that order: a second begin, or a visit or end outside the pair, does
 * nothing.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeServices.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height)
{
    if (width <= 0 || height <= 0) {
        log("RenderTexture: cannot make a texture of %d x %d", width, height);
        return false;
    }
    if (!NodeServices::get().getRenderer()) {
        log("RenderTexture: nothing draws (no renderer)");
        return false;
    }
    float scale = NodeServices::get().getContentScaleFactor();
    // Rounded, not cut off: 101 units at scale 1.5 are 151.5 and give 152 pixels.
    int pixelsWide = static_cast<int>(std::lround(width * scale));
    int pixelsHigh = static_cast<int>(std::lround(height * scale));
    if (!_frameBuffer.init(pixelsWide, pixelsHigh, "RenderTexture")) return false;
    _size = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    Renderer* renderer = NodeServices::get().getRenderer();
    if (!renderer || _drawing) return;
    // The buffer's size goes in pixels and _size in design units, so nodes keep their usual
    // coordinates. The clear colour is multiplied by its alpha: 1, 0, 0, 0.5 clears to 0.5, 0, 0,
    // 0.5.
    renderer->beginTarget(_frameBuffer.getName(), _frameBuffer.getPixelWidth(), _frameBuffer.getPixelHeight(), _size,
                          Color4F(r * a, g * a, b * a, a));
    _drawing = true;
}

void RenderTexture::visit(Node* node)
{
    Renderer* renderer = NodeServices::get().getRenderer();
    if (!node || !renderer || !_drawing) return;
    // Starting from the identity leaves out the transforms of the node's parents.
    node->visit(renderer, AffineTransform::IDENTITY, 0);
}

void RenderTexture::end()
{
    Renderer* renderer = NodeServices::get().getRenderer();
    if (!renderer || !_drawing) return;
    renderer->endTarget();
    _drawing = false;
}

bool RenderTexture::saveToFile(const std::string& fileName) const
{
    std::string path = !fileName.empty() && fileName.front() == '/'
                           ? fileName
                           : FileUtils::getInstance()->getWritablePath() + fileName;
    // The current binding is remembered and put back after reading, so saving does not redirect
    // whatever is drawn next.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer.getName());
    Image image;
    image.initWithFramebuffer(0, 0, _frameBuffer.getPixelWidth(), _frameBuffer.getPixelHeight());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image.saveToPng(path);
}

} // namespace engine
