/*
 * Makes a texture and a framebuffer that draws into it, and deletes both. `init` begins with
 * `reset` and falls back to it when the framebuffer is incomplete, so an object holds either a
 * complete pair with its size or only zeros. The GL context has to be current for all of this, the
 * destructor included.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {

FrameBuffer::~FrameBuffer()
{
    reset();
}

bool FrameBuffer::init(int pixelWidth, int pixelHeight, const char* what)
{
    reset();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > maxSize || pixelHeight > maxSize) {
        log("%s: cannot make a framebuffer of %d x %d pixels (the limit is %d)", what, pixelWidth, pixelHeight,
            maxSize);
        return false;
    }
    GLint previous = 0;
    // Remembered so that a caller in the middle of drawing gets its own target back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default filter expects mipmaps, which this texture lacks; clamping is what OpenGL ES 2
    // requires for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth, pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("%s: the framebuffer of %d x %d pixels is incomplete (status 0x%x)", what, pixelWidth, pixelHeight,
            status);
        reset();
        return false;
    }
    _width = pixelWidth;
    _height = pixelHeight;
    return true;
}

void FrameBuffer::reset()
{
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_texture) glDeleteTextures(1, &_texture);
    // Zeroed so that a second `reset` deletes nothing.
    _framebuffer = 0;
    _texture = 0;
    _width = 0;
    _height = 0;
}

} // namespace engine
