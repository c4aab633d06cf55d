#pragma once

#include "Game/Data/BlockModel.h"
#include "Game/Data/MoveModel.h"
#include "Game/Layer/TouchDelegate.h"

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Label;
class Layer;
class Menu;
class Ref;
} // namespace engine

class BlockSprite;
class GameScene;
class InputLayer;

/// The layer one stage is played on: the heads-up display, the seven-by-seven board with the stage's blocks, the
/// dragging of one block at a time along its axis, undo, the paid hint with its overlay, and the clear sequence
/// that hands over to the play scene when the player's car is dragged down to the bottom row.
class GameLayerNewStage : public engine::Node, public TouchDelegate {
public:
    /// Null when the layer cannot be built.
    static GameLayerNewStage* create();

    bool init() override;

    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    /// Brings the coin count up to the total once the shop overlay, where coins can be earned, has gone.
    void update(float dt) override;

    /// The play scene starts the layer's per-frame update on the game's first frame.
    void gameStart();
    /// End of the clear sequence: the play scene records the clear.
    void gameEnd();
    /// The parent play scene, or null.
    GameScene* getGameScene() const;

    /// The cells the selected block may take along its axis, from the blocks and edges around it.
    void findRangeMove();
    /// Whether a live block covers the cell (`x`, `y`).
    bool checkBlockExistIn(int x, int y) const;
    /// Whether the dragged block is the player's car and has reached the bottom row.
    bool checkGameWin() const;
    /// The clear sequence; runs once.
    void animationPlayer();
    /// Records the selected block's cell before its move, for undo.
    void setStepMove();

    void btnRestartTouched();
    void undoTouched(engine::Ref* sender);
    void shopTouched(engine::Ref* sender);
    void pauseTouched(engine::Ref* sender);

    void initHintBoard();
    /// The hint button: the overlay once bought, the cost popup before.
    void showDialogVideo();
    void yesTouched(engine::Ref* sender);
    void noTouched(engine::Ref* sender);
    /// Spends the price and opens the hint.
    void afterWatchVideo();
    void showHint();
    void closeTouched(engine::Ref* sender);

    InputLayer* getInputLayer() const;
    /// Always null: the layer's pause button lives in its right-hand menu.
    engine::Menu* getPauseMenu() const;
    /// Whether an obstacle of `model` would fit on the board where it stands.
    bool checkAddBlock(BlockModel model) const;

    const engine::Vector<BlockSprite*>& getBoardBlocks() const { return _boardBlocks; }
    const engine::Vector<BlockSprite*>& getHintBlocks() const { return _hintBlocks; }
    const std::vector<MoveModel>& getUndoMoves() const { return _undoMoves; }
    const std::vector<MoveModel>& getHintMoves() const { return _hintMoves; }
    BlockSprite* getSelectedBlock() const { return _selectedBlock; }
    bool getCanMove() const { return _canMove; }
    bool getIsTouching() const { return _isTouching; }
    bool getIsCleared() const { return _isCleared; }
    bool getIsHintUsed() const { return _isHintUsed; }
    int getRangeMax() const { return _rangeMax; }
    int getRangeMin() const { return _rangeMin; }

private:
    void initDisplay();
    void initBoard();
    /// The board node's coordinates of a window point.
    engine::Vec2 toBoard(const engine::Vec2& point) const;
    /// The stage's place among all stages, counted from 1, under which its hint is bought.
    int hintStageIndex() const;
    void setMenusEnabled(bool enabled);
    /// The shop overlay, which takes every touch until its back button removes it.
    void openShop();
    /// Writes `coins` into the hint button's count: the text, the three-digit scale and its place.
    void showCoinCount(int coins);

    engine::Size _winSize;
    engine::Vec2 _touchPosition;
    BlockSprite* _selectedBlock = nullptr;
    bool _canMove = false;
    bool _isTouching = false;
    bool _isCleared = false;
    int _rangeMax = 0;
    int _rangeMin = 0;
    engine::Vector<BlockSprite*> _boardBlocks;
    engine::Vector<BlockSprite*> _hintBlocks;
    std::vector<MoveModel> _undoMoves;
    std::vector<MoveModel> _hintMoves;
    engine::Layer* _hintBoard = nullptr;
    engine::Layer* _hintLayer = nullptr;
    bool _isHintUsed = false;
    engine::Label* _coinLabel = nullptr;
    engine::Node* _board = nullptr;
    engine::Menu* _leftMenu = nullptr;
    engine::Menu* _rightMenu = nullptr;
    engine::Menu* _shopMenu = nullptr;
};
