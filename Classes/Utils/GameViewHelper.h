#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Label;
}

/// Screen metrics. The frame size is the view's, in device pixels; window and visible sizes are the director's,
/// in design units.
class GameViewHelper {
public:
    /// Visible size over frame size; computed once (and logged), then kept.
    static engine::Vec2 getNativeScreenScale();
    /// Window size over the design size of its orientation (320 x 480 or 480 x 320); computed once, then kept.
    static engine::Vec2 getBGScaleRate();
    /// The height kept free for the banner ad.
    static float getAdHeight();
    static bool isOrientationPortrait();
    /// Sets the label's TTF font size to `size` in whole units.
    static void changeLabelTTFFontSize(engine::Label* label, float size);
    /// Whether the frame's short side is more than two thirds of its long side.
    static bool isAspectRatioWidePortrait();
    /// Whether the frame is exactly 2:3.
    static bool isIphone4s();
    /// Window size over 320 x 568, each side turned to its reciprocal when greater than 1.
    static engine::Vec2 scaleRatio();
    /// Tests only: forgets both kept answers.
    static void resetCaches();
};
