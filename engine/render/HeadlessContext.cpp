#include "engine/render/HeadlessContext.h"

#include "engine/base/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace engine {

namespace {

bool hasClientExtension(const char* name)
{
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return extensions && std::strstr(extensions, name) != nullptr;
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(const Size& pixelSize)
{
    if (!hasClientExtension("EGL_MESA_platform_surfaceless")) {
        log("HeadlessContext: EGL has no Mesa surfaceless platform");
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log("HeadlessContext: cannot initialise the surfaceless EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    std::unique_ptr<HeadlessContext> context(new HeadlessContext());
    context->_display = display;

    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount == 0) {
        config = nullptr; // EGL_KHR_no_config_context: the context needs no config when it has no surface
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext egl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl == EGL_NO_CONTEXT) {
        log("HeadlessContext: cannot create a GL ES 2 context (error 0x%x)", eglGetError());
        return nullptr;
    }
    context->_context = egl;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl)) {
        log("HeadlessContext: cannot make the context current (error 0x%x)", eglGetError());
        return nullptr;
    }
    context->becameCurrent();
    if (!context->_frameBuffer.init(static_cast<int>(pixelSize.width), static_cast<int>(pixelSize.height),
                                    "HeadlessContext")) {
        return nullptr;
    }
    return context;
}

HeadlessContext::~HeadlessContext()
{
    // The display stays initialised for the life of the process (eglGetPlatformDisplay hands every context the
    // same one): terminating it would unload Mesa's driver, and the next context would load it again.
    EGLDisplay display = _display;
    if (!display || !_context) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(_context));
    _frameBuffer.reset();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(_context));
}

Size HeadlessContext::getPixelSize() const
{
    return Size(static_cast<float>(_frameBuffer.getPixelWidth()), static_cast<float>(_frameBuffer.getPixelHeight()));
}

void HeadlessContext::present()
{
    // llvmpipe keeps every draw of the frame queued, with its own copy of the vertices and indices, until the
    // context is flushed; a window's swap flushes, and a headless frame must too, or the queue grows without end.
    glFlush();
}

} // namespace engine
