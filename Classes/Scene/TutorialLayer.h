#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

#include <string>

namespace engine {
class Event;
class Ref;
class Sprite;
class Touch;
} // namespace engine

/// The tutorial, itself the scene: a miniature board of four pieces and six steps. Two steps point at the
/// player's car and at the fixed block, three ask for a drag (the vertical car up, the horizontal car to the left,
/// the player's car down and out), and the last one closes. It ends on the title (opened by the title's help
/// button) or in level select (the first start). Entering it clears the first-run flag, also when it is left early.
class TutorialLayer : public engine::Scene {
public:
    /// Null when the scene cannot be built.
    static TutorialLayer* create();

    TutorialLayer();
    ~TutorialLayer() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool getShouldBackToTitle() const { return _shouldBackToTitle; }
    virtual void setShouldBackToTitle(bool backToTitle) { _shouldBackToTitle = backToTitle; }

    /// Enters step 1 to 6.
    void updateStepTutorial(int step);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// The back button: its sound, then the way out.
    void titleTouched(engine::Ref* sender);
    /// The end of step 6: the way out, without a sound.
    void finishedTutorial();

    /// The step in progress; 0 while no step takes input.
    int getCurrentStep() const { return _currentStep; }
    /// The text picture of `step`.
    std::string textPictureName(int step) const;

private:
    void leave();
    void showText(int step);
    /// Runs `step` on this scene `seconds` from now.
    void stepAfter(float seconds, int step);
    void bobPointer(bool upFirst);
    void blinkArrow();
    /// Shows the pointer at `position`, bobbing; flipped to point up from below the piece.
    void pointAt(const engine::Vec2& position, bool flipped);
    /// The flipped pointer under the step's car and the arrow blinking over it.
    void showDragHint(engine::Sprite* car, const engine::Vec2& pointerPosition, float arrowRotation);

    bool _shouldBackToTitle = true;
    int _currentStep = 0;
    engine::Sprite* _boardFrame = nullptr;
    engine::Sprite* _playerCar = nullptr;
    engine::Sprite* _horizontalCar = nullptr;
    engine::Sprite* _verticalCar = nullptr;
    engine::Sprite* _textSprite = nullptr;
    engine::Sprite* _pointerSprite = nullptr;
    engine::Sprite* _arrowSprite = nullptr;
    engine::Sprite* _fixedBlock = nullptr;
    bool _isDragging = false;
    /// The text pictures' name up to the step number: "<name>_" + n + ".png".
    std::string _textPattern;
};
