#pragma once

#include "Game/Data/MoveModel.h"
#include "Game/Layer/TouchDelegate.h"
#include "Game/Sprite/XBlock.h"

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/ui/Layer.h"

#include <string>
#include <vector>

class b2Body;
class b2MouseJoint;
class b2World;
struct b2Vec2;
class BlockSprite;
class CellSprite;
class ContactListener;
class EnemyBodySprite;
class GameScene;
class GridModel;
class InputLayer;
class PhysicsSprite;
class PlayerBodySprite;
class UndoNode;

namespace engine {
class Dictionary;
class Label;
class Menu;
class Node;
class TMXTiledMap;
} // namespace engine

/// The tile-map play layer: a stage built from a tile map whose cars and blocks are bodies of a physics world.
///
/// It is constructed directly and then `init`ed (board node, world, input layer); its user then calls
/// `initHeader`, `initMap` and `initHintBoard`, and puts it into a `GameScene` at tag 2, which starts it on the
/// first frame. From then on fixed physics steps run every frame: a car is dragged along its axis by a mouse
/// joint, snapped onto a cell when released, and each move that changes its cell is recorded for undo.
/// `generateSolveList` converts the tile maps into stage lines and needs only a constructed layer.
///
/// The layer owns its world, contact listener and body sprites, and frees them when it goes.
class GameLayer : public engine::Layer, public TouchDelegate {
public:
    /// The length of one physics step, in seconds.
    static constexpr float FIXED_TIMESTEP = 1.0f / 60;

    GameLayer();
    ~GameLayer() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// False only when the base layer cannot be initialised; then nothing is built.
    bool init() override;
    void changeTouchStatus(InputLayer::TouchStatus status) override;
    void changeTouchMoved(engine::Vec2 point) override;
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

    void initPhysics();
    /// The heads-up display: background, level title, stage label, the four buttons with the coin count, shop.
    void initHeader();
    /// Builds the current stage from its tile map (the first map when it has none).
    void initMap();
    /// Converts maps 1 to 180 into stage lines, written as "mode_tilemap.plist" in the writable folder; false
    /// (after a log line naming the path) when the file could not be written.
    bool generateSolveList();

    /// The hint board over the layer, hidden, with the stage's pieces where its hint leaves them.
    void initHintBoard();

    void gameStart();
    /// One fixed physics step: the world, the drive-off, the snap, the speed limit, contacts, the goal, the sync.
    void tick(float dt);
    /// Finishes the current move: the car is static again, and a move that changed its cell is recorded.
    void resetRollback();
    /// Recomputes which ends of the selected car are free.
    void checkMoveable();
    /// The tag of the cell under the selected car; 6 when nothing is selected or no cell qualifies.
    int getCurrentCell();
    /// Stops every timer of the layer, raises the stored level counter and lets the play scene record the clear.
    void gameEnd();
    void btnRestartTouched();
    void btnUndoClicked();
    void showDialogVideo();
    void yesTouched(engine::Ref* sender);
    void noTouched(engine::Ref* sender);
    void closeTouched(engine::Ref* sender);
    /// Marks the stage's hint bought and shows the board.
    void showHint();
    /// Pays for the hint and shows it.
    void afterWatchVideo();
    void btnHintTouched();
    void shopTouched(engine::Ref* sender);
    void pauseTouched(engine::Ref* sender);
    /// The header's pause button: the play scene's pause overlay.
    void pauseGameTouched(engine::Ref* sender);

    /// The layer's child with tag 13, or null.
    engine::Menu* getPauseMenu() const;
    /// A background index from the stored level counter.
    int getIndexBack() const;
    void nodeRemoveFromParentAndCleanup(engine::Node* node);
    /// A colour layer over `rect` at z = tag = `tag`, in place of an earlier child of that tag.
    void showDebugView(engine::Rect rect, engine::Color4B color, int tag);
    void showDebugView(engine::Rect rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                       int tag);

    /// The address (row + 1, column + 1) of the first grid rectangle holding `point`, the row moved up by
    /// length - 1 when `isVertical`; (0, 0) when none holds it.
    engine::Vec2 getAddressByPos(std::vector<GridModel*> grids, engine::Vec2 point, int length, bool isVertical);
    InputLayer* getInputLayer() const;
    /// The parent scene, or null when it is not a `GameScene`.
    GameScene* getGameScene() const;

    // Read access for tests.
    b2World* getWorld() const { return world; }
    ContactListener* getContactListener() const { return contactListener; }
    b2Body* getGroundBody() const { return groundBody; }
    engine::Node* getBoard() const { return board; }
    PlayerBodySprite* getPlayerBody() const { return playerBody; }
    const std::vector<EnemyBodySprite*>& getEnemies() const { return enemies; }
    const std::vector<EnemyBodySprite*>& getBlocks() const { return blocks; }
    const engine::Vector<CellSprite*>& getCells() const { return cells; }
    const engine::Vector<BlockSprite*>& getHintBlocks() const { return hintBlocks; }
    const std::vector<MoveModel>& getHintMoves() const { return hintMoves; }
    PhysicsSprite* getSelectedBody() const { return selectedBody; }
    b2MouseJoint* getMouseJoint() const { return mouseJoint; }
    int getMoveCount() const { return moveCount; }
    const std::vector<UndoNode*>& getUndoNodes() const { return undoNodes; }
    engine::Layer* getHintLayer() const { return hintLayer; }
    engine::Node* getHintBoardNode() const { return hintBoard; }
    float getFixedTimestepAccumulator() const { return fixedTimestepAccumulator_; }
    float getGoalExtraWidth() const { return goalExtraWidth; }
    float getGoalExtraHeight() const { return goalExtraHeight; }
    engine::Label* getCoinLabel() const { return coinLabel; }
    bool getIsCleared() const { return isCleared; }
    bool getIsUndoEnabled() const { return isUndoEnabled; }
    bool getIsInputEnabled() const { return isInputEnabled; }
    bool getIsReleasePending() const { return isReleasePending; }
    bool getIsSnapping() const { return isSnapping; }
    bool getIsContactFree() const { return isContactFree; }
    bool getIsHintUsed() const { return isHintUsed; }

    /// "maps/stage_%03d.tmx" of stage number n, as the builder and the converter name the maps.
    static std::string mapFileName(int n);

private:
    /// The objects of a map that the builder and the converter use, with what neither can use left out (logged).
    struct MapObjects {
        engine::ValueVector goal;
        engine::ValueVector enemy;
        engine::ValueVector block;
        engine::ValueVector grid;
        bool hasGrid = false;
        bool hasEnemy = false;
    };
    static MapObjects readMapObjects(engine::TMXTiledMap* map, const std::string& file);
    /// The stage's pieces in stage-line order: the player (id 0), the cars, the visible blocks (ids from 1).
    std::vector<XBlock> logicalPieces(const MapObjects& objects);
    /// Scales `sprite` to the object's rectangle and places it on the board, `d` below the map's top.
    static void placeByRule(engine::Node* sprite, const engine::ValueMap& object, float d);

    /// Whether `car` moves along y: the player's car and the cars with `isUpDown`.
    bool isAlongY(const PhysicsSprite* car) const;
    /// The obstacle car whose sprite carries `tag`, or null.
    EnemyBodySprite* enemyTagged(int tag) const;
    /// The joint's target for a touch at `p`: on the car's axis, 0 across it.
    b2Vec2 targetFor(const PhysicsSprite* car, engine::Vec2 p) const;
    void destroyMouseJoint();
    /// A static body with the resting shape in place of the car's body.
    void rest(PhysicsSprite* car);
    void snapReleasedCar();
    void limitSpeed();
    void checkContacts();
    void driveOff(engine::Node* goal);
    void startClear();
    void syncBodies();
    /// Stage number n over all levels, 1 to 600.
    int stageNumber() const;

    bool isCleared = false;
    bool isUndoEnabled = true;
    bool isInputEnabled = true;
    engine::Vec2 touchPosition;
    std::vector<UndoNode*> undoNodes;
    engine::Vector<CellSprite*> cells;
    ContactListener* contactListener = nullptr;
    b2World* world = nullptr;
    PlayerBodySprite* playerBody = nullptr;
    b2MouseJoint* mouseJoint = nullptr;
    b2Body* groundBody = nullptr;
    engine::Size winSize;
    bool isReleasePending = false;
    /// Neither 0 nor 1: no direction yet.
    int moveDirection = -1;
    std::vector<EnemyBodySprite*> blocks;
    std::vector<EnemyBodySprite*> enemies;
    PhysicsSprite* selectedBody = nullptr;
    engine::Node* hintBoard = nullptr;
    engine::Layer* hintLayer = nullptr;
    float goalExtraWidth = 0;
    float goalExtraHeight = 0;
    int moveCount = 0;
    int startCell = 0;
    float fixedTimestepAccumulator_ = 0;
    bool isSnapping = false;
    bool isContactFree = false;
    std::vector<MoveModel> hintMoves;
    engine::Vector<BlockSprite*> hintBlocks;
    bool isHintUsed = false;
    engine::Dictionary* solveList = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Node* board = nullptr;
};
