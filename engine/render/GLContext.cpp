/*
 * Remembers the context that last announced itself through becameCurrent, without owning it, and
 * forgets it when that context is destroyed.
 */
#include "engine/render/GLContext.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

GLContext* s_current = nullptr;

const char* glString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "?";
}

} // namespace

GLContext::~GLContext()
{
    if (s_current == this) s_current = nullptr;
}

GLContext* GLContext::getCurrent()
{
    return s_current;
}

void GLContext::becameCurrent()
{
    // Shared by all contexts, so only the first one in the process logs its strings.
    static bool logged = false;
    if (!logged) {
        log("GL renderer: %s (%s)", glString(GL_RENDERER), glString(GL_VERSION));
        logged = true;
    }
    s_current = this;
}

} // namespace engine
