/*
 * Runs one stage of the sliding-car puzzle: it builds the board and its Box2D world from a tile
 * map, lets a finger drag one car along its axis, snaps it to the cells, records moves for undo,
 * and ends the stage when the player's car reaches the goal. init() makes the board and the world;
 * initMap() then fills them and must come before initHintBoard(), which uses the pieces and the
 * player's car. Touches set the selected car and its mouse joint, while update() runs fixed ticks
 * that move, stop, snap and synchronise bodies and sprites. resetRollback() closes a move and
 * reopens input.
 */
#include "Game/Layer/GameLayer.h"

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "App/PrivateUserDefault.h"
#include "App/SoundManager.h"
#include "Game/Data/DataHelper.h"
#include "Game/Data/PuzzleRules.h"
#include "Game/Extension/ContactListener.h"
#include "Game/Extension/GB2ShapeCache-x.h"
#include "Game/Layer/InputLayer.h"
#include "Game/Sprite/BlockSprite.h"
#include "Game/Sprite/CellSprite.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Game/Sprite/EnemySprite.h"
#include "Game/Sprite/GridModel.h"
#include "Game/Sprite/PlayerBodySprite.h"
#include "Game/Sprite/PlayerSprite.h"
#include "Game/Sprite/UndoNode.h"
#include "Scene/GameScene.h"
#include "Scene/ShopScene.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"
#include "Utils/PictureHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/director/VisibleRect.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

using namespace engine;

namespace {

// Children of the layer by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 1;
// Cars, blocks, cells and the goal are children of this scaled node, so their boxes are in board
// space; touches are converted to it before they are compared.
constexpr int kTagBoard = 2;
constexpr int kTagInputLayer = 8;
constexpr int kTagPauseMenu = 13;
constexpr int kTagTitle = 14;
constexpr int kTagStageLabel = 15;
constexpr int kTagSideMenu = 16;
constexpr int kTagShopMenu = 17;
constexpr int kTagHintLayer = 200;
constexpr int kTagHintDialog = 205;
constexpr int kTagShop = 207;

// Children of the hint layer.
constexpr int kTagHintCover = 201;
constexpr int kZHintBoard = 203;
constexpr int kZHintPiece = 204;
constexpr int kTagHintShield = 206;

// Children of the board by tag, equal to z-order; cars and then cells count up from kTagFirstCounted.
constexpr int kTagMap = 3;
// Map and header pictures share numbers with nothing else under the same parent, since
// getChildByTag looks at direct children alone.
constexpr int kTagBoardFrame = 4;
constexpr int kTagGoal = 5;
constexpr int kTagPlayer = 6;
constexpr int kTagBlock = 7;
// Above the fixed board tags 3 to 7, so a counted tag is never mistaken for the player's 6 or a
// block's 7. Undo records find cars by these numbers.
constexpr int kTagFirstCounted = 13;
constexpr int kTagClearSprite = 999;
// The answer of `getCurrentCell` when it finds no cell.
constexpr int kNoCell = 6;

// Physics and drag constants.
constexpr int kMaxTicksPerUpdate = 5;
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 10;
// In Box2D units per second, checked along the selected car's axis after each tick until the
// clear.
constexpr float kSpeedLimit = 15;
// Side of the square around the finger that picks a car, so a touch up to 5 beside a car still
// takes it.
constexpr float kHitSquare = 10;
// Multiplied by the body's mass, so a long, heavy car answers the finger as readily as a short
// one.
constexpr float kJointForcePerKilogram = 1000;
// Box2D 2.3's mouse-joint defaults; 2.4's joint definition starts without a spring and holds the car still.
constexpr float kJointFrequency = 5.0f;
constexpr float kJointDampingRatio = 0.7f;
// Makes the snap's speed constant: a slide twice as long takes twice the time.
constexpr double kSnapSecondsPerHalfCell = 0.1;
constexpr float kPauseAfterSnap = 0.1f;
const b2Vec2 kClearImpulse(0, -50);
const b2Vec2 kDriveOffImpulse(0, -60);
const char* const kDrivingOffName = "main_player_B.png";

const char* const kFont = "logotypejp_mp_m_1.1.ttf";
const char* const kFallbackMap = "maps/stage_001.tmx";
constexpr int kConvertedMaps = 180;
constexpr int kColumns = PuzzleRules::BOARD_SIDE;
constexpr int kCells = kColumns * kColumns;
// The blocking probe of a map object: 10 right of and 10 below its corner, inside its lowest-left cell.
constexpr float kProbeOffset = 10;

// The text is cut at 63 characters; the names and labels formatted with it are far shorter.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void playSound(const char* file)
{
    SoundManager::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

// Returns a reference into the map, or to the shared null value when the key is missing, so the
// map must outlive the result.
const Value& valueOf(const ValueMap& object, const char* key)
{
    auto found = object.find(key);
    return found == object.end() ? Value::Null : found->second;
}

float numberOf(const ValueMap& object, const char* key)
{
    return valueOf(object, key).asFloat();
}

/// The object's name as a whole number from 0 to `largest`; false for any other text ("", "x", "-1", "2.5").
bool nameIn(const ValueMap& object, int largest, int& number)
{
    const std::string text = valueOf(object, "name").asString();
    // Digits alone and at most nine of them: the largest, 999999999, still fits an int, so stoi
    // cannot throw here.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    number = std::stoi(text);
    return number <= largest;
}

// For goal, enemy and grid objects that readMapObjects() has kept; their names are known to be
// whole numbers by then.
int nameOf(const ValueMap& object)
{
    return valueOf(object, "name").asInt();
}

/// The sprite a body carries, or null (the ground body).
Sprite* spriteOf(b2Body* body)
{
    return reinterpret_cast<Sprite*>(body->GetUserData().pointer);
}

// The car's box in board space, as its sprite has it. Between ticks it can lag behind a body that
// was just moved, until syncBodies() runs.
Rect boxOf(const PhysicsSprite* car)
{
    return car->getNode()->getBoundingBox();
}

} // namespace

GameLayer::GameLayer() = default;

GameLayer::~GameLayer()
{
    // Whatever on the board refers to the world goes first; deleting the world frees its bodies and joints
    // without calling the listener.
    removeAllChildrenWithCleanup(true);
    for (UndoNode* record : undoNodes) record->release();
    // The world holds a pointer to the listener, so the world goes first.
    delete world;
    delete contactListener;
    delete playerBody;
    for (EnemyBodySprite* enemy : enemies) delete enemy;
    for (EnemyBodySprite* block : blocks) delete block;
    hintBlocks.clear();
    if (solveList) solveList->release();
}

void GameLayer::onEnter()
{
    Layer::onEnter();
}

void GameLayer::onExit()
{
    Layer::onExit();
}

// Turns frame time into fixed steps. Time short of a whole step stays in the accumulator for the
// next frame.
void GameLayer::update(float dt)
{
    fixedTimestepAccumulator_ += dt;
    const int steps = static_cast<int>(std::floor(fixedTimestepAccumulator_ / FIXED_TIMESTEP));
    // Every whole step leaves the accumulator, also those beyond the ticks that run.
    if (steps > 0) fixedTimestepAccumulator_ -= static_cast<float>(steps) * FIXED_TIMESTEP;
    assert("Accumulator must have a value lesser than the fixed time step" &&
           fixedTimestepAccumulator_ < FIXED_TIMESTEP + FLT_EPSILON);
    // After a long frame worth 8 steps, 5 run and 3 are dropped, so the game slows down instead of
    // falling further behind with each frame.
    const int ticks = std::min(steps, kMaxTicksPerUpdate);
    for (int i = 0; i < ticks; ++i) tick(FIXED_TIMESTEP);
    // Automatic clearing is switched off in initPhysics(), so forces last through the ticks of
    // this frame and are cleared once here.
    world->ClearForces();
}

// Creates the state, the board, the world and the input layer. The stage itself comes from
// initMap(), and no tick runs before gameStart() schedules updates.
bool GameLayer::init()
{
    if (!Layer::init()) return false;
    winSize = Director::getInstance()->getWinSize();
    isInputEnabled = true;
    isUndoEnabled = true;
    isReleasePending = false;
    isCleared = false;
    selectedBody = nullptr;
    isContactFree = false;
    mouseJoint = nullptr;
    fixedTimestepAccumulator_ = 0;
    isSnapping = false;
    moveCount = 0;

    board = Node::create();
    board->setContentSize(winSize);
    board->setAnchorPoint(Vec2(0.5f, 0.5f));
    board->setPosition(winSize.width / 2, winSize.height * 0.5f);
    addChild(board, kTagBoard, kTagBoard);
    // The board is scaled and the layer is not, which is why touch points go through the board's
    // transform.
    board->setScale(GameManager::getInstance()->getPortraitDeviceScale());

    initPhysics();

    InputLayer* input = InputLayer::create();
    addChild(input, kTagInputLayer, kTagInputLayer);
    input->setTouchEnabled(true);
    input->setTouchDelegate(this);
    return true;
}

// A world without gravity, since the board is seen from above and cars move by joint and impulse
// alone.
void GameLayer::initPhysics()
{
    world = new b2World(b2Vec2(0, 0));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(false);

    b2BodyDef groundDefinition;
    groundDefinition.position.Set(0, 0);
    // Carries no shape and no sprite. It is the fixed end of the mouse joint, and spriteOf()
    // returns null for it, so contact and synchronising loops pass it over.
    groundBody = world->CreateBody(&groundDefinition);

    contactListener = new ContactListener();
    world->SetContactListener(contactListener);
    // The fixed steps clear the forces themselves once they are done.
    world->SetAutoClearForces(false);
}

// Lays out the background, title, stage label and buttons. The vertical middle of the title is the
// reference for the label and for both side menus, so the title is placed first.
void GameLayer::initHeader()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    GameManager* manager = GameManager::getInstance();
    const int level = manager->getCurrentLevel();

    if (Sprite* background = Sprite::createWithSpriteFrameName("main_back.png")) {
        background->setPosition(visible.width / 2, visible.height / 2);
        addChild(background, kTagBackground, kTagBackground);
    }

    // A missing piece counts as a box of no size where it would have stood.
    float titleMiddle = visible.height;
    if (Sprite* title = Sprite::createWithSpriteFrameName(format("main_title_%d.png", level))) {
        title->setPosition(visible.width / 2, visible.height - title->getBoundingBox().size.height / 2);
        addChild(title, kTagTitle, kTagTitle);
        titleMiddle = title->getBoundingBox().getMidY();
    }

    if (Label* stageLabel = Label::createWithTTF(format("STAGE %d", manager->getCurrentStage()), kFont, 17)) {
        stageLabel->setTextColor(manager->getColorByLevel(level));
        // The label's centre lies 0.85 of its own height below the title's middle: 17 lower for a
        // label 20 high.
        stageLabel->setPosition(visible.width / 2, titleMiddle - 0.85f * stageLabel->getContentSize().height);
        addChild(stageLabel, kTagStageLabel, kTagStageLabel);
    }

    // The item would stand in with an empty picture; the header leaves a button of a missing frame out.
    auto button = [](const char* frame, const MenuCallback& callback) -> MenuItemSpriteFrame* {
        if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
            log("GameLayer: no sprite frame '%s'; its button is left out", frame);
            return nullptr;
        }
        return MenuItemSpriteFrame::create(frame, frame, callback);
    };
    MenuItemSpriteFrame* retry = button("main_btn_retry.png", [this](Ref*) { btnRestartTouched(); });
    MenuItemSpriteFrame* pause = button("main_btn_pause.png", [this](Ref* sender) { pauseGameTouched(sender); });
    MenuItemSpriteFrame* back = button("main_btn_back.png", [this](Ref*) { btnUndoClicked(); });
    MenuItemSpriteFrame* help = button("main_btn_help.png", [this](Ref*) { showDialogVideo(); });

    if (help) {
        coinLabel = Label::createWithTTF(format("%02d", manager->getTotalHintCoins()), kFont, 14);
        if (coinLabel) {
            const Size size = coinLabel->getContentSize();
            // Half the label's width is added because its position is its centre; the left edge
            // therefore stays at 69 percent of the button for one or more digits.
            coinLabel->setPosition(help->getContentSize().width * 0.69f + size.width / 2, size.height * 0.8f);
            help->addChild(coinLabel);
        }
    }

    // Taken from the retry button and used by both menus, so the two columns are spaced alike; 0
    // if that button is missing.
    const float spacing = retry ? retry->getBoundingBox().size.height * 0.35f : 0;
    // Builds a column from the buttons that exist; a null one is left out and the other moves up
    // to fill the menu.
    auto sideMenu = [&](MenuItem* first, MenuItem* second, float x, float y) {
        Vector<MenuItem*> items;
        for (MenuItem* item : {first, second}) {
            if (item) items.pushBack(item);
        }
        Menu* menu = Menu::createWithArray(items);
        menu->alignItemsVerticallyWithPadding(spacing);
        menu->setPosition(x, y);
        addChild(menu, kTagSideMenu, kTagSideMenu);
        return menu;
    };
    Menu* left = sideMenu(retry, back, visible.width * 0.125f, titleMiddle);
    Menu* right = sideMenu(pause, help, visible.width * 0.875f, left->getPositionY());

    if (MenuItemSpriteFrame* shop =
            button("main_btn_shop_2.png", [this](Ref* sender) { shopTouched(sender); })) {
        Menu* shopMenu = Menu::createWithItem(shop);
        shopMenu->setPosition(right->getPositionX(),
                              GameViewHelper::getAdHeight() + shop->getContentSize().height * 0.5f);
        addChild(shopMenu, kTagShopMenu, kTagShopMenu);
    }
}

void GameLayer::gameStart()
{
    scheduleUpdate();
}

// Last step of the clear, called by the hidden timer of startClear(). Updates are stopped first,
// so no further tick touches the stage while the scene shows its end.
void GameLayer::gameEnd()
{
    unscheduleAllCallbacks();
    unscheduleUpdate();
    PrivateUserDefault::setUnlockLevel(PrivateUserDefault::getCurrentLevel() + 1);
    if (GameScene* scene = getGameScene()) scene->gameEnd(false);
}

// Restarting replaces the whole scene, so nothing on this layer is reset. During the clear the
// button does nothing, as the end of the game is already on its way.
void GameLayer::btnRestartTouched()
{
    if (isCleared) return;
    playSound("SE_Button.mp3");
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

void GameLayer::btnHintTouched() {}

void GameLayer::shopTouched(Ref*)
{
    playSound("SE_Button.mp3");
    ShopScene::openOverlay(this, GameSceneCodeResult, kTagShop);
}

void GameLayer::pauseTouched(Ref*)
{
    SoundManager::getInstance()->pauseAllSound();
    playSound("SE_Enter.mp3");
}

void GameLayer::pauseGameTouched(Ref*)
{
    // The clear must run to its end: the pause overlay could leave for stage select before it is recorded.
    if (isCleared) return;
    if (GameScene* scene = getGameScene()) scene->pauseGame(false);
}

// Null while no menu with this tag is a child of the layer. A car on the board may also have the
// tag 13, but it hangs under another parent.
Menu* GameLayer::getPauseMenu() const
{
    return dynamic_cast<Menu*>(getChildByTag(kTagPauseMenu));
}

// Levels 1 to 100 go in groups of 20: level 20 gives 19 / 20 + 1 = 1, level 21 gives 2 and level
// 100 gives 5. From 101 to 150 the count starts again at 1, and whatever lies outside gives 1.
int GameLayer::getIndexBack() const
{
    const int level = PrivateUserDefault::getCurrentLevel();
    if (level >= 1 && level <= 100) return (level - 1) / 20 + 1;
    if (level >= 101 && level <= 120) return 1;
    if (level >= 121 && level <= 140) return 2;
    if (level >= 141 && level <= 150) return 3;
    return 1;
}

void GameLayer::nodeRemoveFromParentAndCleanup(Node* node)
{
    if (node) node->removeFromParentAndCleanup(true);
}

void GameLayer::showDebugView(Rect rect, Color4B color, int tag)
{
    showDebugView(rect, color.r, color.g, color.b, color.a, tag);
}

void GameLayer::showDebugView(Rect rect, unsigned char r, unsigned char g, unsigned char b, unsigned char a, int tag)
{
    // A view is identified by its tag, so a second call with the same tag replaces the first
    // instead of stacking on it.
    if (Node* earlier = getChildByTag(tag)) earlier->removeFromParentAndCleanup(true);
    LayerColor* view = LayerColor::create(Color4B(r, g, b, a), rect.size.width, rect.size.height);
    if (!view) return;
    view->setPosition(rect.origin);
    addChild(view, tag, tag);
}

// Finds the one-based row (x) and column (y) of the cell that contains the point; the first match
// wins. No match gives (0, 0), which becomes -1, -1 once the caller subtracts 1.
Vec2 GameLayer::getAddressByPos(std::vector<GridModel*> grids, Vec2 point, int length, bool isVertical)
{
    for (GridModel* grid : grids) {
        if (!grid->getGridRect().containsPoint(point)) continue;
        const Vec2 address = grid->getAddress();
        // The probe lies in a car's lowest cell and rows count downwards, so the top row is length
        // - 1 less: a vertical car of 3 found in row 4 starts in row 2.
        return isVertical ? Vec2(address.x - static_cast<float>(length - 1), address.y) : address;
    }
    return Vec2(0, 0);
}

InputLayer* GameLayer::getInputLayer() const
{
    return dynamic_cast<InputLayer*>(getChildByTag(kTagInputLayer));
}

// Null unless the layer is a direct child of a GameScene; callers test for that before they use
// it.
GameScene* GameLayer::getGameScene() const
{
    return dynamic_cast<GameScene*>(getParent());
}

void GameLayer::changeTouchStatus(InputLayer::TouchStatus status)
{
    log("%s status:%d", __PRETTY_FUNCTION__, static_cast<int>(status));
}

void GameLayer::changeTouchMoved(Vec2 point)
{
    log("%s position:%f, %f", __PRETTY_FUNCTION__, point.x, point.y);
}

// Pads the number to three digits: 7 gives stage_007, 42 gives stage_042 and 180 gives stage_180.
std::string GameLayer::mapFileName(int n)
{
    return format(n <= 9 ? "maps/stage_00%d.tmx" : n <= 99 ? "maps/stage_0%d.tmx" : "maps/stage_%d.tmx", n);
}

// Reads the four object groups and drops objects whose names the later steps could not use, with a
// log line for each. Both initMap() and generateSolveList() go through here, so the played stage
// and the converted one follow the same rules.
GameLayer::MapObjects GameLayer::readMapObjects(TMXTiledMap* map, const std::string& file)
{
    MapObjects objects;
    auto groupObjects = [&](const char* name) {
        TMXObjectGroup* group = map->getObjectGroup(name);
        if (!group) {
            log("GameLayer: %s has no object group \"%s\"; it is taken as empty", file.c_str(), name);
            return ValueVector();
        }
        return group->getObjects();
    };
    auto skip = [&](const char* group, const ValueMap& object, const char* reason) {
        log("GameLayer: %s: a \"%s\" object named \"%s\" is skipped: %s", file.c_str(), group,
            valueOf(object, "name").asString().c_str(), reason);
    };

    // Kept apart from the lists, because an empty list does not tell whether the group is missing
    // or merely has no usable objects.
    objects.hasGrid = map->getObjectGroup("grid") != nullptr;
    objects.hasEnemy = map->getObjectGroup("enemy") != nullptr;
    int number = 0;
    for (const Value& object : groupObjects("goal")) {
        if (nameIn(object.asValueMap(), 999999999, number)) objects.goal.push_back(object);
        else skip("goal", object.asValueMap(), "its name is not a whole number");
    }
    bool hasPlayer = false;
    for (const Value& object : groupObjects("enemy")) {
        if (!nameIn(object.asValueMap(), 4, number)) {
            skip("enemy", object.asValueMap(), "its name is not a whole number from 0 to 4");
        } else if (number == 0 && hasPlayer) {
            skip("enemy", object.asValueMap(), "the map's first object named 0 is the player's car");
        } else {
            // Once one object named 0 has been accepted, later ones are skipped, so at most one
            // player's car is built.
            hasPlayer = hasPlayer || number == 0;
            objects.enemy.push_back(object);
        }
    }
    objects.block = groupObjects("block");
    for (const Value& object : groupObjects("grid")) {
        if (nameIn(object.asValueMap(), kCells - 1, number)) objects.grid.push_back(object);
        else skip("grid", object.asValueMap(), "its name is not a whole number from 0 to 48");
    }
    return objects;
}

// Translates map objects into board pieces with zero-based row, column, direction, kind, length
// and id. The player's car comes first with id 0, then the other cars and the visible blocks share
// one count from 1, in map order.
std::vector<XBlock> GameLayer::logicalPieces(const MapObjects& objects)
{
    std::vector<GridModel*> grids;
    for (const Value& value : objects.grid) {
        const ValueMap& object = value.asValueMap();
        GridModel* grid = GridModel::create();
        const int name = nameOf(object);
        grid->setId(name);
        // Names number the cells row by row from 0. On a board 7 wide, name 23 is row 23 / 7 + 1 =
        // 4 and column 23 % 7 + 1 = 3.
        grid->setAddress(Vec2(static_cast<float>(name / kColumns + 1), static_cast<float>(name % kColumns + 1)));
        const float h = numberOf(object, "height");
        // The rectangle reaches down from the object's y, and the probe goes down from it too: a
        // cell with y 100 and height 40 covers 60 to 100, and a piece with y 100 is probed at 90.
        grid->setGridRect(Rect(numberOf(object, "x"), numberOf(object, "y") - h, numberOf(object, "width"), h));
        grids.push_back(grid);
    }
    auto probe = [](const ValueMap& object) {
        return Vec2(numberOf(object, "x") + kProbeOffset, numberOf(object, "y") - kProbeOffset);
    };

    std::vector<XBlock> pieces;
    for (const Value& value : objects.enemy) {
        const ValueMap& object = value.asValueMap();
        // The player's car was added by the loop above; here and below it takes no id from the
        // count.
        if (nameOf(object) != 0) continue;
        // The player's car is vertical whatever its "upndown".
        const Vec2 a = getAddressByPos(grids, probe(object), 2, true);
        pieces.emplace_back(static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1, TileTypeVertical, TileKindPlayer,
                            2, 0);
    }
    int id = 1;
    for (const Value& value : objects.enemy) {
        const ValueMap& object = value.asValueMap();
        const int k = nameOf(object);
        if (k == 0) continue;
        // Names 1 and 3 are cars of two cells, 2 and 4 cars of three.
        const int length = k == 1 || k == 3 ? 2 : 3;
        const bool upDown = valueOf(object, "upndown").asBool();
        const Vec2 a = getAddressByPos(grids, probe(object), length, upDown);
        pieces.emplace_back(static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1,
                            upDown ? TileTypeVertical : TileTypeHorizontal, TileKindObstacle, length, id++);
    }
    for (const Value& value : objects.block) {
        const ValueMap& object = value.asValueMap();
        // A block that is not visible takes no id, so the ids of the pieces stay consecutive.
        if (valueOf(object, "visible").asString() != "1") continue;
        const Vec2 a = getAddressByPos(grids, probe(object), 1, false);
        pieces.emplace_back(static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1, TileTypeFixed, TileKindObstacle, 1,
                            id++);
    }
    return pieces;
}

// Fits a sprite to its map object and centres it there. `d` shifts map heights into board heights,
// and the scale must be set first, because the bounding box used for the centre depends on it.
void GameLayer::placeByRule(Node* sprite, const ValueMap& object, float d)
{
    const Size unscaled = sprite->getContentSize();
    const float w = numberOf(object, "width");
    const float h = numberOf(object, "height");
    // A picture 50 wide for an object 100 wide gets scale 2. An empty picture would divide by zero
    // and keeps scale 1.
    sprite->setScale(unscaled.width > 0 ? w / unscaled.width : 1, unscaled.height > 0 ? h / unscaled.height : 1);
    const Size box = sprite->getBoundingBox().size;
    sprite->setPosition(numberOf(object, "x") + box.width / 2, numberOf(object, "y") + box.height / 2 - d);
}

// Builds the stage: goal, cars, blocks, cells and the pieces for the hint. Goal objects are read
// before cars because they bring the extra lengths that the cars' second shapes need. A picture or
// body that cannot be made leaves out its piece and the rest is still built.
void GameLayer::initMap()
{
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    // The shape cache is shared and its shapes are scaled for one map, so those of the previous
    // stage are dropped first.
    shapes->reset();
    GameManager* manager = GameManager::getInstance();
    // The index counts from 0 and map files from 1, hence the 1 added below.
    const long long place = PuzzleRules::stageIndex(manager->getCurrentLevel(), manager->getCurrentStage());
    std::string file = mapFileName(static_cast<int>(place) + 1);
    TMXTiledMap* map = TMXTiledMap::create(file);
    if (!map) {
        map = TMXTiledMap::create(kFallbackMap);
        if (!map) {
            log("GameLayer: neither %s nor %s can be loaded; no stage is built", file.c_str(), kFallbackMap);
            return;
        }
        file = kFallbackMap;
    }

    const Rect visible = VisibleRect::getVisibleRect();
    const Size mapSize = map->getBoundingBox().size;
    map->setPosition(visible.getMidX() - mapSize.width / 2, visible.getMidY() - mapSize.height / 2);
    // How far the centred map sticks out above the visible area, and equally below it. With a map
    // 700 high in an area of 640 from 0, d is 30, and an object at map height 100 stands at 70 on
    // the board.
    const float d = map->getBoundingBox().getMaxY() - visible.getMaxY();
    // The map is a source of objects and sizes; what the player sees are the sprites placed from
    // it.
    map->setVisible(false);
    board->addChild(map, kTagMap, kTagMap);

    if (Sprite* frame = Sprite::createWithSpriteFrameName("main_back_frame.png")) {
        const Size size = Director::getInstance()->getVisibleSize();
        frame->setPosition(size.width / 2, size.height / 2);
        board->addChild(frame, kTagBoardFrame, kTagBoardFrame);
    }

    const MapObjects objects = readMapObjects(map, file);
    for (const Value& value : objects.goal) {
        const ValueMap& object = value.asValueMap();
        const int name = nameOf(object);
        // Name 1 is the goal marker itself; 2 supplies an extra height and other numbers an extra
        // width, without a sprite.
        if (name == 1) {
            Sprite* goal = Sprite::createWithSpriteFrameName("main_enemy_5.png");
            if (!goal) continue;
            placeByRule(goal, object, d);
            // Hidden, but its box is still what tick() compares with the player's car.
            goal->setVisible(false);
            board->addChild(goal, kTagGoal, kTagGoal);
        } else if (name == 2) {
            goalExtraHeight = numberOf(object, "height");
        } else {
            goalExtraWidth = numberOf(object, "width");
        }
    }

    int tag = kTagFirstCounted;
    bool playerShapesAdded = false;
    std::set<int> carShapesAdded;
    for (const Value& value : objects.enemy) {
        const ValueMap& object = value.asValueMap();
        const int k = nameOf(object);
        const float w = numberOf(object, "width");
        const float h = numberOf(object, "height");
        if (k == 0) {
            PlayerSprite* sprite = PlayerSprite::create();
            if (!sprite) continue;
            placeByRule(sprite, object, d);
            // The player's lengthened scale divides by the scaled height, unlike a car's.
            const float lengthened = (goalExtraHeight + h) / sprite->getBoundingBox().size.height;
            // Shapes are scaled when they are loaded, so the sprite must have its final scale by
            // now.
            if (!playerShapesAdded) {
                shapes->addShapesWithFile("main_player_body.plist", sprite->getScaleX(), sprite->getScaleY());
                shapes->addShapesWithFile("main_player_body_L.plist", sprite->getScaleX(), lengthened);
                playerShapesAdded = true;
            }
            auto* body = new PlayerBodySprite();
            // After a failed init the body has neither joined the board nor a list, so deleting it
            // here is all the tidying needed.
            if (!body->init(sprite->getPosition(), sprite->getScaleX(), sprite->getScaleY())) {
                delete body;
                continue;
            }
            body->setWorld(world);
            body->createBody(0);
            // In Box2D units along the car's axis, the form in which undo later sets it back.
            body->setLastPosition(sprite->getPositionY() / PhysicsSprite::PTM_RATIO);
            board->addChild(body->getNode(), kTagPlayer, kTagPlayer);
            playerBody = body;
            continue;
        }

        const bool upDown = valueOf(object, "upndown").asBool();
        EnemySprite* sprite = EnemySprite::create(format("main_enemy_%d.png", k), upDown);
        if (!sprite) continue;
        const Size unscaled = sprite->getContentSize();
        // The scale at which the picture would also cover the extra length: height 90 plus extra
        // 10 over a picture 50 high gives 2.0, where the plain scale is 1.8. Names 1 and 2 grow in
        // height, 3 and 4 in width.
        const float lengthened = k <= 2 ? (goalExtraHeight + h) / unscaled.height : (goalExtraWidth + w) / unscaled.width;
        placeByRule(sprite, object, d);
        const float sx = sprite->getScaleX();
        const float sy = sprite->getScaleY();
        // insert() reports true for a car name seen for the first time, so the two shape files are
        // loaded once per name, with the scale of the first such car.
        if (carShapesAdded.insert(k).second) {
            shapes->addShapesWithFile(format("main_enemy_%d_body.plist", k), sx, sy);
            if (k <= 2) shapes->addShapesWithFile(format("main_enemy_%d_body_L.plist", k), sx, lengthened);
            else shapes->addShapesWithFile(format("main_enemy_%d_body_L.plist", k), lengthened, sy);
        }
        auto* body = new EnemyBodySprite();
        if (!body->init(sprite->getPosition(), k, sprite->getIsUpDown(), sx, sy)) {
            delete body;
            continue;
        }
        body->setWorld(world);
        body->createBody(0);
        body->setLastPosition((upDown ? sprite->getPositionY() : sprite->getPositionX()) / PhysicsSprite::PTM_RATIO);
        board->addChild(body->getNode(), tag, tag);
        enemies.push_back(body);
        // Advances only for a car that was really added, so car tags have no gaps and the cells go
        // on from the next number.
        ++tag;
    }

    bool blockShapesAdded = false;
    for (const Value& value : objects.block) {
        const ValueMap& object = value.asValueMap();
        Sprite* sprite = Sprite::createWithSpriteFrameName("main_enemy_5.png");
        if (!sprite) continue;
        const bool visibleBlock = valueOf(object, "visible").asBool();
        placeByRule(sprite, object, d);
        sprite->setVisible(visibleBlock);
        if (!blockShapesAdded) {
            shapes->addShapesWithFile("main_enemy_5_body.plist", sprite->getScaleX(), sprite->getScaleY());
            blockShapesAdded = true;
        }
        auto* body = new EnemyBodySprite();
        if (!body->init(sprite->getPosition(), 5, false, sprite->getScaleX(), sprite->getScaleY())) {
            delete body;
            continue;
        }
        body->setWorld(world);
        body->createBody(0);
        board->addChild(body->getNode(), kTagBlock, kTagBlock);
        // An invisible block still has its body and stays in `blocks`, so it stops cars and counts
        // in checkMoveable().
        body->getNode()->setVisible(visibleBlock);
        blocks.push_back(body);
    }

    for (const Value& value : objects.grid) {
        const ValueMap& object = value.asValueMap();
        CellSprite* cell = CellSprite::create();
        if (!cell) continue;
        cell->setId(nameOf(object));
        placeByRule(cell, object, d);
        // Cells are never drawn; their boxes serve the snap and the comparison of cells before and
        // after a move.
        cell->setVisible(false);
        board->addChild(cell, tag, tag);
        cells.pushBack(cell);
        ++tag;
    }

    // Kept for initHintBoard(), which places these pieces on the hint layer. They have no physics.
    for (const XBlock& piece : logicalPieces(objects)) {
        BlockSprite* block = BlockSprite::createWithModel(
            BlockModel(piece.y, piece.x, static_cast<BlockType>(piece.type), static_cast<BlockKind>(piece.kind),
                       piece.length));
        if (!block) continue;
        block->setId(piece.id);
        hintBlocks.pushBack(block);
    }
}

// Converts the numbered maps to lines of text, one list per stage, and writes them to a property
// list in the writable folder. Missing or incomplete maps are passed over, so keys can have gaps.
// Returns whether the file was written.
bool GameLayer::generateSolveList()
{
    // A list left from before is given up first, so that replacing the pointer does not lose a
    // reference.
    if (solveList) solveList->release();
    solveList = Dictionary::create();
    solveList->retain();
    for (int n = 1; n <= kConvertedMaps; ++n) {
        const std::string file = mapFileName(n);
        TMXTiledMap* map = TMXTiledMap::create(file);
        if (!map) {
            log("GameLayer: %s is missing; stage %d is not converted", file.c_str(), n);
            continue;
        }
        const MapObjects objects = readMapObjects(map, file);
        // Without its cells or its cars a map has no stage to speak of; the missing group was logged.
        if (!objects.hasGrid || !objects.hasEnemy) continue;

        Array* lines = Array::create();
        for (const XBlock& piece : logicalPieces(objects)) {
            lines->addObject(String::createWithFormat("%d,%d,%d,%d,%d,%d", piece.y, piece.x, piece.type, piece.kind,
                                                      piece.length, piece.id));
        }
        log("Write %s", format("Item%d", n).c_str());
        // Three digits keep the keys in numeric order when they are sorted as text: Item_009
        // before Item_010.
        solveList->setObject(lines, format("Item_%03d", n));
        log("Stage %d End", n);
    }

    char path[4096];
    std::snprintf(path, sizeof path, "%s%s", FileUtils::getInstance()->getWritablePath().c_str(),
                  "mode_tilemap.plist");
    const bool written = FileUtils::getInstance()->writeToFile(solveList->toValueMap(), path);
    log("%s", path);
    if (written) log("plist write end");
    else log("GameLayer: the stage lines could not be written to %s", path);
    solveList->release();
    // Cleared because the destructor and the next call release a list that is not null.
    solveList = nullptr;
    return written;
}

// --- Fixed steps -------------------------------------------------------------------------------------------------

void GameLayer::tick(float dt)
{
    // Contacts begin and end inside Step, so checkContacts() below sees the pairs of this very
    // tick.
    world->Step(dt, kVelocityIterations, kPositionIterations);
    // A map may lack the player's car or the goal marker; then nothing can drive off or reach the goal.
    Node* goal = board->getChildByTag(kTagGoal);
    // Runs during the clear as well, when the steps below are skipped: this is what moves the
    // winning car off the board.
    if (playerBody && goal) driveOff(goal);
    if (!isCleared) {
        snapReleasedCar();
        limitSpeed();
        checkContacts();
        // Both boxes come from sprites, which still show the positions of the previous tick, as
        // syncBodies() follows below. startClear() sets isCleared, so this happens once per stage.
        if (playerBody && goal && boxOf(playerBody).intersectsRect(goal->getBoundingBox())) startClear();
    }
    syncBodies();
}

// Once the car's lower edge is down to the goal's and it stands straight, each tick disables the
// body, zeroes its speed, enables it again and gives it one impulse. Without the zeroing the
// impulses would add up and the car would keep accelerating.
void GameLayer::driveOff(Node* goal)
{
    b2Body* body = playerBody->getBody();
    if (!body) return;
    const float degrees = body->GetAngle() * PhysicsSprite::RADIANS_TO_DEGREES;
    if (boxOf(playerBody).getMinY() <= goal->getBoundingBox().getMinY() && degrees == 0) {
        body->SetEnabled(false);
        body->SetLinearVelocity(b2Vec2(0, 0));
    }
    if (!body->IsEnabled() && degrees != 90) playerBody->setBodyName(kDrivingOffName);
    // Restarted from rest with the same impulse in every step, the car leaves at a steady speed.
    if (playerBody->getBodyName() == kDrivingOffName && !body->IsEnabled()) {
        body->SetEnabled(true);
        body->ApplyLinearImpulse(kDriveOffImpulse, body->GetPosition(), true);
    }
}

// Finishes a released drag: it waits until the car has nearly stopped, finds the cell border
// nearest to the car's leading edge and slides the sprite there. While that runs isSnapping makes
// the bodies follow the sprites.
void GameLayer::snapReleasedCar()
{
    if (!isReleasePending || !selectedBody) return;
    const b2Vec2 velocity = selectedBody->getBody()->GetLinearVelocity();
    log("%f", static_cast<double>(std::round(velocity.y)));
    const bool alongY = isAlongY(selectedBody);
    // Rounding lets the snap start below half a unit per second: 0.4 counts as stopped, 0.6 does
    // not yet.
    if (std::round(alongY ? velocity.y : velocity.x) != 0) return;

    Node* car = selectedBody->getNode();
    const Rect box = car->getBoundingBox();
    // A vertical car is aligned by its bottom edge and a horizontal one by its right edge.
    const float edge = alongY ? box.getMinY() : box.getMaxX();
    float nearest = 1000;
    const CellSprite* winner = nullptr;
    float h = 0;
    for (CellSprite* cell : cells) {
        const Rect cellBox = cell->getBoundingBox();
        // Cells the car does not touch are no candidates, so it cannot be pulled to another row or
        // column.
        if (!cellBox.intersectsRect(box)) continue;
        const float distance = std::fabs((alongY ? cellBox.getMidY() : cellBox.getMidX()) - edge);
        // Strictly nearer only: on a tie the earlier cell keeps it.
        if (distance < nearest) {
            nearest = distance;
            winner = cell;
        }
        // Half a cell, the unit for the duration; it stays 0 if the car touches no cell, which the
        // check below catches before the division.
        h = cellBox.size.width / 2;
    }
    isReleasePending = false;
    if (!winner || !(h > 0)) {
        // Off every cell there is nothing to snap to: the move ends where the car stands.
        resetRollback();
        playSound("SE_Move.mp3");
        return;
    }

    const Rect cellBox = winner->getBoundingBox();
    Vec2 target;
    float distance = 0;
    if (alongY) {
        // Goes to the nearer border of the cell: for one from 40 to 80, a bottom edge at 65 moves
        // up to 80 and one at 55 moves down to 40. Half the car's height then turns the edge into
        // a centre.
        const float to = box.getMinY() > cellBox.getMidY() ? cellBox.getMaxY() : cellBox.getMinY();
        target = Vec2(car->getPositionX(), to + box.size.height / 2);
        distance = std::fabs(target.y - box.getMidY());
    } else {
        const float to = box.getMaxX() > cellBox.getMidX() ? cellBox.getMaxX() : cellBox.getMinX();
        target = Vec2(to - box.size.width / 2, car->getPositionY());
        distance = std::fabs(target.x - box.getMidX());
    }
    // With cells 40 wide, h is 20 and a slide of 30 takes 0.1 * 30 / 20 = 0.15 seconds.
    const double duration = kSnapSecondsPerHalfCell * static_cast<double>(distance) / static_cast<double>(h);
    // Set before the action starts; otherwise syncBodies() would put the sprite back on its body
    // in each tick and undo the slide.
    isSnapping = true;
    // The move ends in resetRollback(), which reads the body's position. During the short pause
    // the ticks copy the sprite's final place to the body.
    car->runAction(Sequence::create({MoveTo::create(static_cast<float>(duration), target),
                                     DelayTime::create(kPauseAfterSnap),
                                     CallFunc::create([this] { resetRollback(); })}));
    playSound("SE_Move.mp3");
}

// Caps the selected car's speed along its axis: 22 becomes 15 and -22 becomes -15. The component
// across the axis is set to 0 when the cap applies, and slower cars are left alone.
void GameLayer::limitSpeed()
{
    if (!selectedBody) return;
    b2Body* body = selectedBody->getBody();
    const b2Vec2 velocity = body->GetLinearVelocity();
    if (isAlongY(selectedBody)) {
        if (velocity.y > kSpeedLimit) body->SetLinearVelocity(b2Vec2(0, kSpeedLimit));
        else if (velocity.y < -kSpeedLimit) body->SetLinearVelocity(b2Vec2(0, -kSpeedLimit));
    } else {
        if (velocity.x > kSpeedLimit) body->SetLinearVelocity(b2Vec2(kSpeedLimit, 0));
        else if (velocity.x < -kSpeedLimit) body->SetLinearVelocity(b2Vec2(-kSpeedLimit, 0));
    }
}

// Stops touching cars and works out whether the dragged one meets a neighbour end to end.
// touchEnded() uses the result to decide between closing the move at once and waiting for a snap.
void GameLayer::checkContacts()
{
    bool headOn = false;
    for (const Contact& contact : contactListener->contacts) {
        b2Body* bodyA = contact.fixtureA->GetBody();
        b2Body* bodyB = contact.fixtureB->GetBody();
        Sprite* a = spriteOf(bodyA);
        Sprite* b = spriteOf(bodyB);
        // Skips pairs that involve a body without a sprite, such as the ground.
        if (!a || !b || a->getTag() == 0) continue;
        bodyA->SetLinearVelocity(b2Vec2(0, 0));
        bodyB->SetLinearVelocity(b2Vec2(0, 0));
        if (!selectedBody) continue;

        const int selectedTag = selectedBody->getNode()->getTag();
        // Contact pairs come in either order, so the dragged car may be on either side.
        const Sprite* dragged = a->getTag() == selectedTag ? a : b->getTag() == selectedTag ? b : nullptr;
        if (!dragged) continue;
        const Sprite* other = dragged == a ? b : a;
        bool alongY = true;
        if (selectedTag != kTagPlayer) {
            const EnemyBodySprite* car = enemyTagged(selectedTag);
            if (!car) continue;
            alongY = car->getIsUpDown();
        }
        // The lengthened shape reaches beyond the sprite, so its end meets a neighbour before the sprites do.
        const Rect mine = dragged->getBoundingBox();
        const Rect theirs = other->getBoundingBox();
        // Sprites that do not overlap along the axis touch by their ends: 0 to 80 against 85 to
        // 165 is head-on. A car alongside, at 40 to 120, overlaps and does not count.
        const bool apart = alongY ? mine.getMaxY() < theirs.getMinY() || mine.getMinY() > theirs.getMaxY()
                                  : mine.getMaxX() < theirs.getMinX() || mine.getMinX() > theirs.getMaxX();
        if (apart) {
            headOn = true;
            isContactFree = false;
        }
    }
    // One head-on pair is enough to keep the flag down; it goes up again in the first tick without
    // such a pair, or with no car selected.
    if (!headOn) isContactFree = true;
}

// Starts the end of the stage: input and undo are shut off through isCleared, the other bodies go,
// and the player's car is pushed out. The hidden timer leads to gameEnd() after one second.
void GameLayer::startClear()
{
    isCleared = true;
    // A snap that is still under way must not go on steering the bodies, or the car could not
    // drive off.
    isSnapping = false;
    // Box2D destroys the joints attached to a body along with it, so the joint goes first and its
    // pointer is cleared.
    destroyMouseJoint();

    // Hidden, it only times the end of the game.
    Sprite* timer = PictureHelper::pictureNamed("main_player.png");
    timer->setPosition(VisibleRect::center());
    timer->setScale(10);
    board->addChild(timer, kTagClearSprite, kTagClearSprite);
    timer->setVisible(false);
    timer->runAction(Sequence::create({EaseElasticOut::create(ScaleTo::create(1, 1.0f), 0.7f),
                                       CallFunc::create([this] { gameEnd(); })}));

    b2Body* player = playerBody->getBody();
    player->ApplyLinearImpulse(kClearImpulse, player->GetPosition(), true);
    // With the obstacles gone from the world, nothing can stop the car on its way out; their nodes
    // are not removed here.
    for (EnemyBodySprite* block : blocks) block->destroyBody();
    for (EnemyBodySprite* enemy : enemies) enemy->destroyBody();
    SoundManager::getInstance()->stopBackgroundMusic();
    playSound("SE_Clear.mp3");
}

// Makes sprites and bodies agree, as the last step of a tick. Normally the body leads and the
// sprite follows; during a snap the action moves the sprite and the body is set to it, upright.
void GameLayer::syncBodies()
{
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        Sprite* sprite = spriteOf(body);
        if (!sprite) continue;
        if (isSnapping) {
            body->SetTransform(b2Vec2(sprite->getPositionX() / PhysicsSprite::PTM_RATIO,
                                      sprite->getPositionY() / PhysicsSprite::PTM_RATIO),
                               0);
        } else {
            const b2Vec2& position = body->GetPosition();
            sprite->setPosition(position.x * PhysicsSprite::PTM_RATIO, position.y * PhysicsSprite::PTM_RATIO);
            // Box2D counts angles anticlockwise in radians, the sprite clockwise in degrees, hence
            // the minus sign.
            sprite->setRotation(-(body->GetAngle() * PhysicsSprite::RADIANS_TO_DEGREES));
        }
    }
}

// --- Dragging ----------------------------------------------------------------------------------------------------

bool GameLayer::isAlongY(const PhysicsSprite* car) const
{
    if (car == playerBody) return true;
    const auto* enemy = dynamic_cast<const EnemyBodySprite*>(car);
    return enemy && enemy->getIsUpDown();
}

// Looks among the cars alone, so the player's tag and a block's give null, as does a tag that is
// not in use.
EnemyBodySprite* GameLayer::enemyTagged(int tag) const
{
    for (EnemyBodySprite* enemy : enemies) {
        if (enemy->getNode()->getTag() == tag) return enemy;
    }
    return nullptr;
}

b2Vec2 GameLayer::targetFor(const PhysicsSprite* car, Vec2 p) const
{
    // The joint anchors the car at its first target, so a 0 across the axis keeps every pull along the axis.
    return isAlongY(car) ? b2Vec2(0, p.y / PhysicsSprite::PTM_RATIO) : b2Vec2(p.x / PhysicsSprite::PTM_RATIO, 0);
}

// Clears the pointer too, so it can be called when there is no joint and repeated calls do
// nothing.
void GameLayer::destroyMouseJoint()
{
    if (!mouseJoint) return;
    world->DestroyJoint(mouseJoint);
    mouseJoint = nullptr;
}

// Replaces the car's body with a new one, which drops its speed and contacts. Callers destroy the
// mouse joint first, as it must not outlive the body it pulls, and must fetch the body anew
// afterwards.
void GameLayer::rest(PhysicsSprite* car)
{
    car->destroyBody();
    if (car == playerBody) playerBody->createBody(0);
    else static_cast<EnemyBodySprite*>(car)->createBody(0);
}

// Picks the car under the finger and ties it to a mouse joint. The other cars are given new bodies
// at rest first, so no leftover speed from the last move disturbs this one.
void GameLayer::touchBegan(Vec2 point)
{
    const Vec2 p = board->getParentToNodeTransform().apply(point);
    touchPosition = p;
    if (!isCleared && isInputEnabled) {
        std::vector<PhysicsSprite*> cars(enemies.begin(), enemies.end());
        if (playerBody) cars.push_back(playerBody);
        for (PhysicsSprite* car : cars) {
            if (!car->getBody() || car->getBody()->GetType() == b2_staticBody) continue;
            destroyMouseJoint();
            rest(car);
        }
        // A touch at (100, 200) tests the square from (95, 195) to (105, 205). The player's car is
        // tried first, then the others in map order, so an overlap goes to the earlier one.
        const Rect hit(p.x - kHitSquare / 2, p.y - kHitSquare / 2, kHitSquare, kHitSquare);
        if (playerBody && hit.intersectsRect(boxOf(playerBody))) {
            selectedBody = playerBody;
        } else {
            auto found = std::find_if(enemies.begin(), enemies.end(),
                                      [&](EnemyBodySprite* enemy) { return hit.intersectsRect(boxOf(enemy)); });
            if (found != enemies.end()) selectedBody = *found;
        }
        checkMoveable();
    }
    if (!selectedBody || isCleared || !isInputEnabled) return;
    // Remembered here so that resetRollback() can tell a real move from a car that was merely
    // touched or put back.
    startCell = getCurrentCell();
    GameScene* scene = getGameScene();
    // Before the game starts a car may be selected, but it gets no joint and so cannot be pulled.
    if (!scene || !scene->getIsGameStart()) return;

    destroyMouseJoint();
    const b2Vec2 target = targetFor(selectedBody, p);
    selectedBody->destroyBody();
    if (selectedBody == playerBody) playerBody->select();
    else static_cast<EnemyBodySprite*>(selectedBody)->select();
    // Fetched after select(), since the body from before was destroyed above.
    b2Body* body = selectedBody->getBody();

    b2MouseJointDef definition;
    // The joint pulls bodyB towards the target; the fixed ground serves as bodyA and is not moved.
    definition.bodyA = groundBody;
    definition.bodyB = body;
    definition.collideConnected = true;
    definition.target = target;
    definition.maxForce = kJointForcePerKilogram * body->GetMass();
    b2LinearStiffness(definition.stiffness, definition.damping, kJointFrequency, kJointDampingRatio, groundBody, body);
    mouseJoint = static_cast<b2MouseJoint*>(world->CreateJoint(&definition));
}

// Moves the joint's target along the car's axis, unless the last probe found that way blocked.
// Touches are taken into account only while a running game has a selected car and input is open.
void GameLayer::touchMoved(Vec2 point)
{
    const Vec2 p = board->getParentToNodeTransform().apply(point);
    GameScene* scene = getGameScene();
    if (scene && scene->getIsGameStart() && !isCleared && selectedBody && isInputEnabled) {
        // Movement along the axis since the last accepted point: positive is up or right, negative
        // down or left. Movement across the axis has no effect.
        const float delta = isAlongY(selectedBody) ? p.y - touchPosition.y : p.x - touchPosition.x;
        if (delta > 0) {
            if (moveDirection == 1) checkMoveable();
            moveDirection = 0;
        } else {
            // The way is probed when the drag turns round, because what blocks the car may have
            // changed since the last probe; going on in one direction reuses the answer.
            if (moveDirection == 0) checkMoveable();
            moveDirection = 1;
        }
        // A refused step keeps the old point, so the joint keeps pulling to its last target.
        if ((delta > 0 && !selectedBody->getMoveUp()) || (delta < 0 && !selectedBody->getMoveDown())) return;
        if (!mouseJoint) return;
        mouseJoint->SetTarget(targetFor(selectedBody, p));
    }
    touchPosition = p;
}

// The move is not over when the finger lifts. Input closes here and opens again in
// resetRollback(), either now or after the snap, so a second drag cannot start in between.
void GameLayer::touchEnded(Vec2)
{
    if (!selectedBody || isCleared || !isInputEnabled) return;
    isInputEnabled = false;
    const b2Vec2 velocity = selectedBody->getBody()->GetLinearVelocity();
    const float speed = isAlongY(selectedBody) ? velocity.y : velocity.x;
    if (speed == 0 && !isContactFree) {
        // Held still head-on against a neighbour: it already stands where it can.
        resetRollback();
        playSound("SE_Move.mp3");
    } else {
        // snapReleasedCar() takes over from the next tick on, once the car has slowed down.
        isReleasePending = true;
    }
}

// Closes a move: it removes the joint, records the move if the car changed cell, puts the car at
// rest and opens input. After a clear it leaves bodies and records untouched.
void GameLayer::resetRollback()
{
    isSnapping = false;
    if (selectedBody && !isCleared) {
        destroyMouseJoint();
        // A car that comes back to its starting cell adds neither a move nor an undo record.
        if (startCell != getCurrentCell()) {
            ++moveCount;
            // The record takes the position before the move, so it must be made before
            // setLastPosition() stores the new one.
            if (UndoNode* record = UndoNode::create(selectedBody->getNode()->getTag(), selectedBody->getLastPosition())) {
                undoNodes.push_back(record);
            }
            // Read before rest(), which destroys this body.
            const b2Vec2& position = selectedBody->getBody()->GetPosition();
            selectedBody->setLastPosition(isAlongY(selectedBody) ? position.y : position.x);
        }
        rest(selectedBody);
    }
    isInputEnabled = true;
    // Cleared last, as the steps above need the car. Without a selected car undo is allowed again.
    selectedBody = nullptr;
}

// --- Undo --------------------------------------------------------------------------------------------------------

void GameLayer::btnUndoClicked()
{
    playSound("SE_Button.mp3");
    if (undoNodes.empty() || isCleared || !isUndoEnabled) return;
    // A car under the finger or the snap belongs to its move; moving it now would part records from positions.
    if (selectedBody || !isInputEnabled) return;
    isUndoEnabled = false;

    // The latest move is undone first, which puts cars back through places that were free at the
    // time.
    UndoNode* record = undoNodes.back();
    const float last = record->getLastPosition();
    PhysicsSprite* car = record->getStickTag() == kTagPlayer ? static_cast<PhysicsSprite*>(playerBody)
                                                              : enemyTagged(record->getStickTag());
    if (car && car->getBody()) {
        b2Body* body = car->getBody();
        // The coordinate across the axis, which a move does not change; together with the recorded
        // one along the axis it gives the full position.
        const float origin = car->getOriginPosition();
        // Disabling the body removes its contacts, and enabling it creates fresh ones at the new
        // place, so no pair from the old place lingers. The sprite follows in the next tick.
        body->SetEnabled(false);
        body->SetTransform(isAlongY(car) ? b2Vec2(origin, last) : b2Vec2(last, origin), 0);
        car->setLastPosition(last);
        body->SetEnabled(true);
    }
    undoNodes.pop_back();
    record->release();
    // Balances the count from resetRollback(), which raises it once for each move it records.
    --moveCount;
    isUndoEnabled = true;
}

// --- Probes ------------------------------------------------------------------------------------------------------

void GameLayer::checkMoveable()
{
    // Probes both ends of the selected car: its box is lengthened by m each way along the axis,
    // and a piece that touches the result blocks the side on which its middle lies. "Up" also
    // means right and "down" left for a horizontal car.
    if (!selectedBody) return;
    selectedBody->setMoveUp(true);
    selectedBody->setMoveDown(true);

    const Node* car = selectedBody->getNode();
    const Vec2 position = car->getPosition();
    const Size size = car->getBoundingBox().size;
    const bool alongY = isAlongY(selectedBody);
    // A third of a cell: a sixth of the player's two-cell car, or a third of the selected car's width across
    // its axis on a map without the player's car.
    const float m = playerBody ? boxOf(playerBody).size.height / 6 : (alongY ? size.width : size.height) / 3;
    const Rect probe = alongY ? Rect(position.x - size.width / 2, position.y - size.height / 2 - m, size.width,
                                     size.height + 2 * m)
                              : Rect(position.x - size.width / 2 - m, position.y - size.height / 2,
                                     size.width + 2 * m, size.height);
    const float probeMiddle = alongY ? probe.getMidY() : probe.getMidX();
    auto test = [&](const PhysicsSprite* piece) {
        // Example: a car from 100 to 184 with m 14 probes 86 to 198, middle 142. A piece from 190
        // to 274 has its middle at 232, above that, so moving up is refused.
        const Rect box = boxOf(piece);
        if (!box.intersectsRect(probe)) return;
        const float middle = alongY ? box.getMidY() : box.getMidX();
        // The player's car, tested from another car, gives a tie to the lower side.
        const bool before = piece == playerBody ? !(probeMiddle < middle) : middle < probeMiddle;
        if (before) selectedBody->setMoveDown(false);
        else selectedBody->setMoveUp(false);
    };
    for (const EnemyBodySprite* enemy : enemies) {
        // The car itself always lies in its own probe and would block itself.
        if (enemy != selectedBody) test(enemy);
    }
    for (const EnemyBodySprite* block : blocks) test(block);
    if (playerBody && selectedBody != playerBody) test(playerBody);
}

// Names the place of the selected car by the tag of a cell, taking the first one in map order that
// fits. The value is only compared with another from the same car, before and after a move.
int GameLayer::getCurrentCell()
{
    if (!selectedBody) return kNoCell;
    const Rect car = boxOf(selectedBody);
    const bool wide = car.size.width >= car.size.height;
    for (CellSprite* cell : cells) {
        const Rect box = cell->getBoundingBox();
        if (!box.intersectsRect(car)) continue;
        // For a wide car the cell's right edge must lie beyond the car's middle; for a tall one
        // the cell's bottom edge must lie below it.
        if (wide ? box.getMaxX() > car.getMidX() : box.getMinY() < car.getMidY()) {
            log("%d", cell->getTag());
            return cell->getTag();
        }
    }
    return kNoCell;
}

// --- Hint --------------------------------------------------------------------------------------------------------

int GameLayer::stageNumber() const
{
    // Numbers the stages through all levels from 1: stage 3 of level 2 is STAGES_PER_LEVEL + 3. It
    // is the key for the stored hint flag, and 1 less is the index of the solution.
    GameManager* manager = GameManager::getInstance();
    return manager->getCurrentStage() + (manager->getCurrentLevel() - 1) * PuzzleRules::STAGES_PER_LEVEL;
}

// Shows the hint at once if it was already bought for this stage, so it is paid for once.
// Otherwise it opens a dialog with the price, and yes or no decides.
void GameLayer::showDialogVideo()
{
    playSound("SE_Button.mp3");
    if (isHintUsed) {
        showHint();
        return;
    }
    GameManager* manager = GameManager::getInstance();
    const int price = manager->getHintCoinsNeedByCurrentStageAndLevel();

    // The full-window item dims the screen and keeps the touches from the board below.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 200), winSize.width, winSize.height);
    Menu* dialog = Menu::create(MenuItemSprite::create(dim, nullptr));
    // The position is the middle of the window because an item without a position of its own is
    // centred on its menu's origin.
    dialog->setAnchorPoint(Vec2::ZERO);
    dialog->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(dialog, kTagHintDialog, kTagHintDialog);

    // A missing picture stands as an empty one, so that the label and the buttons still have a place.
    Sprite* frame = PictureHelper::pictureNamed(LanguageManager::getInstance()->getStringThenFormat("popup_use_hint"));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setPosition(winSize.width / 2, winSize.height / 2);
    dim->addChild(frame);
    const Size frameSize = frame->getContentSize();

    // The art leaves room for the number before "個" in Japanese and for the number alone elsewhere.
    const bool japanese = LanguageManager::getInstance()->getCurrentLanguage() == LanguageType::Japanese;
    if (Label* priceLabel = Label::createWithTTF(format(japanese ? "%02d個" : "%02d", price), kFont, 19)) {
        priceLabel->setTextColor(Color4B(20, 120, 172, 255));
        priceLabel->setPosition((japanese ? 0.59f : 0.69f) * frameSize.width,
                                0.76f * frame->getBoundingBox().size.height);
        frame->addChild(priceLabel);
    }
    // Scaled after the label has been placed from the unscaled frame; the label and buttons are
    // children and scale along.
    frame->setScale(manager->getPortraitDeviceScale());

    MenuItemSpriteFrame* yes = MenuItemSpriteFrame::create("main_popup_btn_y.png", "main_popup_btn_y.png",
                                                           "main_popup_btn_y.png",
                                                           [this](Ref* sender) { yesTouched(sender); });
    yes->setSelectedColor(Color3B::GRAY);
    MenuItemSpriteFrame* no = MenuItemSpriteFrame::create("main_popup_btn_n.png", "main_popup_btn_n.png",
                                                          [this](Ref* sender) { noTouched(sender); });
    no->setSelectedColor(Color3B::GRAY);
    Menu* answers = Menu::create(yes, no);
    answers->alignItemsHorizontallyWithPadding(25);
    answers->setAnchorPoint(Vec2(0.5f, 0.5f));
    answers->setPosition(frameSize.width / 2, 35);
    frame->addChild(answers);
    // Fewer coins than the price never buy: the total cannot go below zero.
    if (manager->getTotalHintCoins() < price) yes->setEnabled(false);
}

void GameLayer::yesTouched(Ref*)
{
    playSound("SE_Button.mp3");
    afterWatchVideo();
}

void GameLayer::noTouched(Ref*)
{
    playSound("SE_Button.mp3");
    removeChildByTag(kTagHintDialog, true);
}

// Hides the layer and keeps it, so opening the hint again through showHint() builds nothing.
void GameLayer::closeTouched(Ref*)
{
    playSound("SE_Button.mp3");
    if (hintLayer) hintLayer->setVisible(false);
}

// Marks the hint as used both in memory and in the stored settings, so a later visit to the stage
// gets it without paying. The layer exists once initHintBoard() has run.
void GameLayer::showHint()
{
    isHintUsed = true;
    PrivateUserDefault::setIsUsedHintForStage(stageNumber(), true);
    if (getChildByTag(kTagHintDialog)) removeChildByTag(kTagHintDialog, true);
    if (hintLayer) hintLayer->setVisible(true);
}

// Called by the yes button, which is disabled when the coins do not cover the price. 5 coins at a
// price of 3 leave 2, and the header then reads "02".
void GameLayer::afterWatchVideo()
{
    showHint();
    GameManager* manager = GameManager::getInstance();
    const int total = manager->getTotalHintCoins() - manager->getHintCoinsNeedByCurrentStageAndLevel();
    manager->setTotalHintCoins(total);
    if (coinLabel) coinLabel->setString(format("%02d", total));
}

// Builds the hint layer, hidden, after initMap() has supplied the pieces and the player's car.
// Shield and close button lie above the pieces, the pieces above the dark cover.
void GameLayer::initHintBoard()
{
    const float width = winSize.width;
    const float height = winSize.height;
    const int n = stageNumber();
    isHintUsed = PrivateUserDefault::getIsUsedHintForStage(n);

    hintLayer = Layer::create();
    hintLayer->setPosition(0, 0);
    addChild(hintLayer, kTagHintLayer, kTagHintLayer);
    hintLayer->setScale(GameManager::getInstance()->getPortraitDeviceScale());

    hintBoard = Layer::create();
    hintBoard->setAnchorPoint(Vec2::ZERO);
    hintBoard->setPosition(0, 0);
    hintLayer->addChild(hintBoard, kZHintBoard);

    // Three windows wide and high and shifted by one to the left and down, so the dark area
    // extends well past the edges when the layer is scaled down.
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 190), 3 * width, 3 * height);
    cover->setPosition(-width, -height);
    hintLayer->addChild(cover, kTagHintCover, kTagHintCover);

    Sprite* hintFrame = PictureHelper::pictureNamed("hint_frame.png");
    hintFrame->setAnchorPoint(Vec2(0.5f, 0.5f));
    hintFrame->setPosition(width / 2, height / 2);
    hintLayer->addChild(hintFrame, kTagHintCover, kTagHintCover);
    const Size frameSize = hintFrame->getContentSize();
    LayerColor* paper = LayerColor::create(Color4B(255, 255, 255, 255), frameSize.width, frameSize.height);
    paper->setPosition(0, 0);
    // The negative z-order puts the white sheet behind the frame's own picture.
    hintFrame->addChild(paper, -1);

    for (BlockSprite* block : hintBlocks) hintBoard->addChild(block, kZHintPiece);

    // The solution is looked up by an index from 0, while n counts from 1.
    hintMoves = DataHelper::getInstance()->getMoveResolveOfCurrStageForTileMap(n - 1);
    BlockSprite::arrangeByMoves(hintBlocks, hintMoves);

    // A full-window item without action keeps the touches from the board while the hint shows.
    LayerColor* shieldPicture = LayerColor::create(Color4B(0, 0, 0, 0), width, height);
    Menu* shield = Menu::create(MenuItemSprite::create(shieldPicture, nullptr));
    shield->setAnchorPoint(Vec2::ZERO);
    shield->setPosition(width / 2, height / 2);
    hintLayer->addChild(shield, kTagHintShield, kTagHintShield);

    Sprite* boardFrame = PictureHelper::pictureNamed("main_back_frame.png");
    boardFrame->setPosition(width / 2, height / 2);
    hintLayer->addChild(boardFrame, kTagHintCover, kTagHintCover);

    const float frameBottom = hintFrame->getBoundingBox().getMinY();
    Sprite* blackFrame = PictureHelper::pictureNamed("blackFrame.png");
    blackFrame->setPosition(width / 2, frameBottom - blackFrame->getBoundingBox().size.height / 2);
    blackFrame->setScaleX(1.01f);
    hintLayer->addChild(blackFrame, kTagHintCover, kTagHintCover);

    MenuItemSpriteFrame* close = MenuItemSpriteFrame::create("hint_btn_close.png", "hint_btn_close.png",
                                                             [this](Ref* sender) { closeTouched(sender); });
    close->setSelectedColor(Color3B::GRAY);
    close->setAnchorPoint(Vec2(0.5f, 1.0f));
    close->setPosition(width * 0.5f, frameBottom + 1.5f * close->getBoundingBox().size.height);
    Menu* closeMenu = Menu::create(close);
    closeMenu->setAnchorPoint(Vec2::ZERO);
    closeMenu->setPosition(0, 0);
    // A child of the shield's picture, which is as large as the window and starts at 0, so the
    // button's position can be given in the layer's coordinates.
    shieldPicture->addChild(closeMenu);

    hintLayer->setVisible(false);

    // Without the player's car there is no scale to take; the pieces keep theirs.
    if (playerBody) {
        // The pieces take the scale of the car on the board, so both are drawn at the same size
        // relative to their layers.
        const float scale = playerBody->getNode()->getScaleX();
        for (BlockSprite* block : hintBlocks) block->setScale(scale);
    }
}
