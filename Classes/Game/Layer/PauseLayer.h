#pragma once

#include "Utils/ModalLayer.h"

#include <functional>

namespace engine {
class Menu;
class Ref;
} // namespace engine

class PauseDelegate;

/// The full-screen overlay of two forms: the play scene's pause menu (stage select, back to the game) and the
/// loading screen over stage select, whose start button shows after 3.3 s. It takes every touch while shown.
class PauseLayer : public ModalLayer {
public:
    /// The pause form takes the screen behind it as `delegate`; null when the overlay cannot be built.
    static PauseLayer* create(PauseDelegate* delegate, bool isLoading);
    /// The loading form takes what its start button runs.
    static PauseLayer* create(const std::function<void()>& callback, bool isLoading);

    PauseLayer();
    ~PauseLayer() override;

    bool init(PauseDelegate* delegate, bool isLoading);
    bool init(const std::function<void()>& callback, bool isLoading);

    PauseDelegate* getDelegate() const;
    /// The pause form's menu, or null.
    engine::Menu* getMenu() const;

    void restartTouched(engine::Ref* sender);
    void titleTouched(engine::Ref* sender);
    void playTouched(engine::Ref* sender);
    void moreAppsTouched(engine::Ref* sender);

    /// Ends the loading wait: the spinner goes and the start button comes.
    void prepareDone();

    /// Runs a progress meter's carrier up to 100 in three pushes over 4 to 5 s, then ends the wait.
    void startMeterAnim();
    /// Shows the carrier's height on the meter, when both exist.
    void meterUpdate(float dt);

private:
    void buildPauseForm(float scale);
    void buildLoadingForm(float scale);

    std::function<void()> _playCallback;
    PauseDelegate* _delegate = nullptr;
};
