#pragma once

/// The screen behind a pause overlay. Every operation does nothing unless the screen overrides it.
class PauseDelegate {
public:
    /// Back to the game.
    virtual void restartTouched();
    virtual void titleTouched();
    virtual void moreAppsTouched();
    virtual void playTouched();

protected:
    // Never deleted through this interface: the screen is a scene-graph node and goes with its scene.
    ~PauseDelegate() = default;
};
