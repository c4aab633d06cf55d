#include "engine/render/Texture2D.h"

#include "engine/base/Create.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {

Texture2D* Texture2D::createWithImage(const Image& image)
{
    return createAutoreleased<Texture2D>(image);
}

Texture2D::~Texture2D()
{
    if (_name && GLContext::getCurrent()) glDeleteTextures(1, &_name);
}

bool Texture2D::init(const Image& image)
{
    if (image.isEmpty()) return false;
    _pixelsWide = image.getWidth();
    _pixelsHigh = image.getHeight();
    if (!GLContext::getCurrent()) return true;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures of any size are allowed in GL ES 2 only without mipmaps and with edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pixelsWide, _pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getData().data());
    return true;
}

Size Texture2D::getContentSize(float contentScaleFactor) const
{
    float scale = contentScaleFactor > 0 ? contentScaleFactor : 1;
    return Size(_pixelsWide / scale, _pixelsHigh / scale);
}

} // namespace engine
