#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

/// How the design size is fitted to the frame.
enum class ResolutionPolicy {
    /// The design width spans the frame's width; the visible height follows the frame's aspect.
    FixedWidth,
};

/// The view the director draws into: its frame size in device pixels and the design resolution laid over it.
class GLView : public Ref {
public:
    /// A view of 640 x 1136 pixels, the desktop program's default portrait frame.
    static GLView* create(const std::string& name);
    static GLView* createWithFrameSize(const std::string& name, const Size& frameSize);

    const std::string& getViewName() const { return _name; }
    const Size& getFrameSize() const { return _frameSize; }
    void setFrameSize(const Size& frameSize);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    /// The design size stretched to the frame's aspect by the policy: the window size in design units.
    Size getWindowSize() const;
    /// Under the fixed-width policy the whole window is visible.
    Size getVisibleSize() const { return getWindowSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    /// Device pixels per design unit.
    float getScale() const;
    /// A point of the frame in pixels as the window system gives it (origin top-left, y down) in design units
    /// (origin bottom-left, y up), where touches are dispatched.
    Vec2 convertToDesign(const Vec2& framePoint) const;

private:
    GLView() = default;

    std::string _name;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::FixedWidth;
};

} // namespace engine
