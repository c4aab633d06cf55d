/*
 * Maps between frame pixels and design units with one scale taken from the widths. The window size
 * and point conversion both derive from that scale on each call, so a changed frame or design size
 * takes effect at once.
 */
#include "engine/platform/GLView.h"

namespace engine {

GLView* GLView::create(const std::string& name)
{
    return createWithFrameSize(name, Size(640, 1136));
}

GLView* GLView::createWithFrameSize(const std::string& name, const Size& frameSize)
{
    auto* view = new GLView();
    view->_name = name;
    view->_frameSize = frameSize;
    // Until a design resolution is set, one design unit is one pixel.
    view->_designSize = frameSize;
    view->autorelease();
    return view;
}

void GLView::setFrameSize(const Size& frameSize)
{
    _frameSize = frameSize;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    _designSize = Size(width, height);
    _policy = policy;
}

float GLView::getScale() const
{
    return _designSize.width > 0 ? _frameSize.width / _designSize.width : 1.0f;
}

Vec2 GLView::convertToDesign(const Vec2& framePoint) const
{
    float scale = getScale();
    if (scale <= 0) return framePoint;
    // With a 640 x 1136 frame and a design width of 320 the scale is 2, so the pixel (100, 136)
    // becomes (50, 500).
    return getVisibleOrigin() + Vec2(framePoint.x / scale, (_frameSize.height - framePoint.y) / scale);
}

Size GLView::getWindowSize() const
{
    float scale = getScale();
    if (scale <= 0) return _designSize;
    // The design height plays no part: the same frame and design width give 320 x 568.
    return Size(_designSize.width, _frameSize.height / scale);
}

} // namespace engine
