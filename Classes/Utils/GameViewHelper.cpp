/*
 * Answers questions about screen size, shape and scale from the director and its view, and adjusts
 * label font sizes. The two scale getters share a pattern: a file-level vector starts at zero, is
 * filled on the first call and is returned from then on, until resetCaches sets it back to zero.
 * The other metrics are worked out on each call or are constant.
 */
#include "Utils/GameViewHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Size.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Label.h"

namespace {

// The zero vector stands for "not computed yet".
engine::Vec2 s_nativeScreenScale = engine::Vec2::ZERO;
engine::Vec2 s_bgScaleRate = engine::Vec2::ZERO;

const engine::Size& frameSize()
{
    return engine::Director::getInstance()->getOpenGLView()->getFrameSize();
}

} // namespace

engine::Vec2 GameViewHelper::getNativeScreenScale()
{
    // The view and its frame size must be set up before the first call, because that answer is the
    // one kept.
    if (s_nativeScreenScale == engine::Vec2::ZERO) {
        engine::Size frame = frameSize();
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::log("native framesize = %f %f", frame.width, frame.height);
        engine::log("visible size = %f %f", visible.width, visible.height);
        s_nativeScreenScale = engine::Vec2(visible.width / frame.width, visible.height / frame.height);
    }
    return s_nativeScreenScale;
}

engine::Vec2 GameViewHelper::getBGScaleRate()
{
    if (s_bgScaleRate == engine::Vec2::ZERO) {
        engine::Size window = engine::Director::getInstance()->getWinSize();
        // A 640 x 1136 window is taller than wide, so it is divided by 320 x 480, giving about (2,
        // 2.37). A square window counts as landscape.
        engine::Size design = window.width < window.height ? engine::Size(320, 480) : engine::Size(480, 320);
        s_bgScaleRate = engine::Vec2(window.width / design.width, window.height / design.height);
    }
    return s_bgScaleRate;
}

float GameViewHelper::getAdHeight()
{
    return 50.0f;
}

bool GameViewHelper::isOrientationPortrait()
{
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Strictly greater, so a square area is not portrait.
    return visible.height > visible.width;
}

void GameViewHelper::changeLabelTTFFontSize(engine::Label* label, float size)
{
    if (!label) return;
    engine::TTFConfig config = label->getTTFConfig();
    // The cast cuts the fraction off: 17.9 becomes 17.
    config.fontSize = static_cast<float>(static_cast<int>(size));
    label->setTTFConfig(config);
}

bool GameViewHelper::isAspectRatioWidePortrait()
{
    const engine::Size& frame = frameSize();
    // Short side over long side, so turning the device does not change the answer. 768 x 1024
    // gives 0.75, which is wide; 640 x 1136 gives about 0.56, which is not.
    float aspect = frame.width < frame.height ? frame.width / frame.height : frame.height / frame.width;
    return aspect > 2.0f / 3.0f;
}

bool GameViewHelper::isIphone4s()
{
    const engine::Size& frame = frameSize();
    // An exact comparison works because 1.5 has an exact float value: 960 / 640 matches. Height is
    // divided by width, so the same frame held sideways gives about 0.67 and does not match.
    return frame.height / frame.width == 1.5f;
}

engine::Vec2 GameViewHelper::scaleRatio()
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Vec2 ratio(window.width / 320.0f, window.height / 568.0f);
    // The result never exceeds 1 on either axis: a 640 x 568 window gives (2, 1), which becomes
    // (0.5, 1).
    if (ratio.x > 1) ratio.x = 1 / ratio.x;
    if (ratio.y > 1) ratio.y = 1 / ratio.y;
    return ratio;
}

void GameViewHelper::resetCaches()
{
    s_nativeScreenScale = engine::Vec2::ZERO;
    s_bgScaleRate = engine::Vec2::ZERO;
}
