#pragma once

namespace engine {

/// The settings of scroll and page views that screens leave as the engine has them, in one place.
struct ScrollDefaults {
    /// How far (design units) a finger that pressed a button inside a scroll or page view may move before the
    /// press is cancelled and the finger drags the view instead: a little more than a steady finger wanders.
    static constexpr float CANCEL_PRESS_DISTANCE = 8;
    /// How far past either end the content can be dragged, as a fraction of the view's length along the scroll
    /// direction; it springs back when the finger lifts.
    static constexpr float BOUNCE_FRACTION = 0.2f;
    /// Seconds content dragged past an end takes to spring back.
    static constexpr float BOUNCE_BACK_SECONDS = 0.3f;
    /// How far a swipe must drag a page, as a fraction of the page width, to turn to the next or previous page;
    /// a shorter swipe springs back to the page it started on.
    static constexpr float PAGE_TURN_FRACTION = 0.15f;
    /// Seconds a scroll to a page takes, whether from a swipe or a call.
    static constexpr float PAGE_SCROLL_SECONDS = 0.3f;
};

} // namespace engine
