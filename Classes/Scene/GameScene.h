#pragma once

#include "Scene/GameMode.h"
#include "Scene/PauseDelegate.h"

#include "engine/scene/Scene.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

class GameLayerNewStage;
class InputLayer;

/// The scene one stage is played in: it holds the board layer, starts the game on its first frame, opens the
/// pause overlay, and on the clear records the progress and hands over to the result screen 0.7 s later.
class GameScene : public engine::Scene, public PauseDelegate {
public:
    /// What callers hand to the director's replace-scene.
    static GameScene* sceneWithGameMode(GameMode mode);
    /// Null when the scene cannot be built.
    static GameScene* createWithGameMode(GameMode mode);
    bool initWithGameMode(GameMode mode);

    virtual GameMode getGameMode() const;
    /// Back to the game from the pause overlay: the button sound, then timers, actions and music go on.
    void restartTouched() override;
    void titleTouched() override;
    void moreAppsTouched() override;
    virtual long long getScore() const;
    virtual void setScore(long long score);
    virtual bool getIsGameStart() const;
    virtual void setIsGameStart(bool started);
    virtual bool getIsGameOver() const;
    virtual void setIsGameOver(bool over);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void clockUpdate(float dt);

    void gameTapStart();
    void gameStart();
    /// The board layer's report of the clear; the flag is not used.
    void gameEnd(bool flag);
    void gameClear();
    /// Shows the pause overlay (only one at a time) and holds the engine and the music.
    void pauseGame(bool isLoading);

    /// The board layer at tag 2; null when there is none (or tag 2 holds the tile-map layer).
    GameLayerNewStage* getGameLayer() const;

    /// Best points of `mode` at `rank` 1 to 3; 0 for any other mode.
    static long long getBestPoint(GameMode mode, int rank);
    static void setBestPoint(GameMode mode, int rank, long long value);

    void pauseTouched(engine::Ref* sender);
    void undoTouched(engine::Ref* sender);
    void resetTouched(engine::Ref* sender);
    void hintTouched(engine::Ref* sender);
    /// Adds to the score once the game has started.
    void addScore(long long delta);
    /// Raises the score to `value` when that is more.
    void updateScore(long long value);
    engine::Label* getScoreLabel() const;
    engine::Menu* getPauseMenu() const;
    /// Where the tile-map play layer keeps its input layer; null for the board layer.
    InputLayer* getInputLayer() const;
    void nodeRemoveFromParent(engine::Node* node);
    /// Saves what the running scene shows as "screenshot.png" in the writable folder.
    void takeScreenCapture();

private:
    /// Keeps the best three points of the mode, with one flush when the score takes a place.
    void storeBestPoints();
    void showScore();
    /// Replaces the play scene with the result screen of its mode and score.
    void openResultScreen();
    void openTitleScreen();

    GameMode _gameMode = GameModeNormal;
    long long _score = 0;
    bool _isGameStart = false;
    bool _isGameOver = false;
};
