#include "Game/Layer/GameLayer.h"

#include "App/GameManager.h"
#include "App/PrivateUserDefault.h"
#include "App/SoundManager.h"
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
#include "Game/Data/PuzzleRules.h"
#include "Scene/GameScene.h"
#include "Scene/ShopScene.h"
#include "Utils/GameViewHelper.h"
#include "Utils/MenuItemSpriteFrame.h"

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

#include <box2d/box2d.h>

#include <cstdio>
#include <set>

using namespace engine;

namespace {

// Children of the layer by tag; each is added with its tag as its z-order.
constexpr int kTagBackground = 1;
constexpr int kTagBoard = 2;
constexpr int kTagInputLayer = 8;
constexpr int kTagPauseMenu = 13;
constexpr int kTagTitle = 14;
constexpr int kTagStageLabel = 15;
constexpr int kTagSideMenu = 16;
constexpr int kTagShopMenu = 17;
constexpr int kTagShop = 207;

// Children of the board by tag, equal to z-order; cars and then cells count up from kTagFirstCounted.
constexpr int kTagMap = 3;
constexpr int kTagBoardFrame = 4;
constexpr int kTagGoal = 5;
constexpr int kTagPlayer = 6;
constexpr int kTagBlock = 7;
constexpr int kTagFirstCounted = 13;

const char* const kFont = "logotypejp_mp_m_1.1.ttf";
const char* const kFallbackMap = "maps/stage_001.tmx";
constexpr int kConvertedMaps = 180;
constexpr int kColumns = PuzzleRules::BOARD_SIDE;
constexpr int kCells = kColumns * kColumns;
// The blocking probe of a map object: 10 right of and 10 below its corner, inside its lowest-left cell.
constexpr float kProbeOffset = 10;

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
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    number = std::stoi(text);
    return number <= largest;
}

int nameOf(const ValueMap& object)
{
    return valueOf(object, "name").asInt();
}

} // namespace

GameLayer::GameLayer() = default;

GameLayer::~GameLayer()
{
    // Whatever on the board refers to the world goes first; deleting the world frees its bodies and joints
    // without calling the listener.
    removeAllChildrenWithCleanup(true);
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

void GameLayer::update(float) {}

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
    board->setScale(GameManager::getInstance()->getPortraitDeviceScale());

    initPhysics();

    InputLayer* input = InputLayer::create();
    addChild(input, kTagInputLayer, kTagInputLayer);
    input->setTouchEnabled(true);
    input->setTouchDelegate(this);
    return true;
}

void GameLayer::initPhysics()
{
    world = new b2World(b2Vec2(0, 0));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(false);

    b2BodyDef groundDefinition;
    groundDefinition.position.Set(0, 0);
    groundBody = world->CreateBody(&groundDefinition);

    contactListener = new ContactListener();
    world->SetContactListener(contactListener);
    // The fixed steps clear the forces themselves once they are done.
    world->SetAutoClearForces(false);
}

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
            coinLabel->setPosition(help->getContentSize().width * 0.69f + size.width / 2, size.height * 0.8f);
            help->addChild(coinLabel);
        }
    }

    const float spacing = retry ? retry->getBoundingBox().size.height * 0.35f : 0;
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

void GameLayer::gameEnd()
{
    unscheduleAllCallbacks();
    unscheduleUpdate();
    PrivateUserDefault::setUnlockLevel(PrivateUserDefault::getCurrentLevel() + 1);
    if (GameScene* scene = getGameScene()) scene->gameEnd(false);
}

void GameLayer::btnRestartTouched()
{
    if (isCleared) return;
    playSound("SE_Button.mp3");
    Director::getInstance()->replaceScene(GameScene::sceneWithGameMode(GameModeNormal));
}

void GameLayer::btnUndoClicked() {}

void GameLayer::showDialogVideo() {}

void GameLayer::btnHintTouched() {}

void GameLayer::shopTouched(Ref*)
{
    playSound("SE_Button.mp3");
    ShopScene* shop = ShopScene::createWithScene(GameSceneCodeResult, 0);
    if (!shop) return;
    // Its back button then only removes it.
    shop->setShouldRemoveNode(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    shop->setPosition(visible.width / 2, visible.height / 2);
    addChild(shop, kTagShop, kTagShop);
}

void GameLayer::pauseTouched(Ref*)
{
    SoundManager::getInstance()->pauseAllSound();
    playSound("SE_Enter.mp3");
}

void GameLayer::pauseGameTouched(Ref*)
{
    if (GameScene* scene = getGameScene()) scene->pauseGame(false);
}

Menu* GameLayer::getPauseMenu() const
{
    return dynamic_cast<Menu*>(getChildByTag(kTagPauseMenu));
}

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
    if (Node* earlier = getChildByTag(tag)) earlier->removeFromParentAndCleanup(true);
    LayerColor* view = LayerColor::create(Color4B(r, g, b, a), rect.size.width, rect.size.height);
    if (!view) return;
    view->setPosition(rect.origin);
    addChild(view, tag, tag);
}

Vec2 GameLayer::getAddressByPos(std::vector<GridModel*> grids, Vec2 point, int length, bool isVertical)
{
    for (GridModel* grid : grids) {
        if (!grid->getGridRect().containsPoint(point)) continue;
        const Vec2 address = grid->getAddress();
        return isVertical ? Vec2(address.x - static_cast<float>(length - 1), address.y) : address;
    }
    return Vec2(0, 0);
}

InputLayer* GameLayer::getInputLayer() const
{
    return dynamic_cast<InputLayer*>(getChildByTag(kTagInputLayer));
}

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

std::string GameLayer::mapFileName(int n)
{
    return format(n <= 9 ? "maps/stage_00%d.tmx" : n <= 99 ? "maps/stage_0%d.tmx" : "maps/stage_%d.tmx", n);
}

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

std::vector<XBlock> GameLayer::logicalPieces(const MapObjects& objects)
{
    std::vector<GridModel*> grids;
    for (const Value& value : objects.grid) {
        const ValueMap& object = value.asValueMap();
        GridModel* grid = GridModel::create();
        const int name = nameOf(object);
        grid->setId(name);
        grid->setAddress(Vec2(static_cast<float>(name / kColumns + 1), static_cast<float>(name % kColumns + 1)));
        const float h = numberOf(object, "height");
        grid->setGridRect(Rect(numberOf(object, "x"), numberOf(object, "y") - h, numberOf(object, "width"), h));
        grids.push_back(grid);
    }
    auto probe = [](const ValueMap& object) {
        return Vec2(numberOf(object, "x") + kProbeOffset, numberOf(object, "y") - kProbeOffset);
    };

    std::vector<XBlock> pieces;
    for (const Value& value : objects.enemy) {
        const ValueMap& object = value.asValueMap();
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
        const int length = k == 1 || k == 3 ? 2 : 3;
        const bool upDown = valueOf(object, "upndown").asBool();
        const Vec2 a = getAddressByPos(grids, probe(object), length, upDown);
        pieces.emplace_back(static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1,
                            upDown ? TileTypeVertical : TileTypeHorizontal, TileKindObstacle, length, id++);
    }
    for (const Value& value : objects.block) {
        const ValueMap& object = value.asValueMap();
        if (valueOf(object, "visible").asString() != "1") continue;
        const Vec2 a = getAddressByPos(grids, probe(object), 1, false);
        pieces.emplace_back(static_cast<int>(a.x) - 1, static_cast<int>(a.y) - 1, TileTypeFixed, TileKindObstacle, 1,
                            id++);
    }
    return pieces;
}

void GameLayer::placeByRule(Node* sprite, const ValueMap& object, float d)
{
    const Size unscaled = sprite->getContentSize();
    const float w = numberOf(object, "width");
    const float h = numberOf(object, "height");
    sprite->setScale(unscaled.width > 0 ? w / unscaled.width : 1, unscaled.height > 0 ? h / unscaled.height : 1);
    const Size box = sprite->getBoundingBox().size;
    sprite->setPosition(numberOf(object, "x") + box.width / 2, numberOf(object, "y") + box.height / 2 - d);
}

void GameLayer::initMap()
{
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes->reset();
    GameManager* manager = GameManager::getInstance();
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
    const float d = map->getBoundingBox().getMaxY() - visible.getMaxY();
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
        if (name == 1) {
            Sprite* goal = Sprite::createWithSpriteFrameName("main_enemy_5.png");
            if (!goal) continue;
            placeByRule(goal, object, d);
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
            if (!playerShapesAdded) {
                shapes->addShapesWithFile("main_player_body.plist", sprite->getScaleX(), sprite->getScaleY());
                shapes->addShapesWithFile("main_player_body_L.plist", sprite->getScaleX(), lengthened);
                playerShapesAdded = true;
            }
            auto* body = new PlayerBodySprite();
            if (!body->init(sprite->getPosition(), sprite->getScaleX(), sprite->getScaleY())) {
                delete body;
                continue;
            }
            body->setWorld(world);
            body->createBody(0);
            body->setLastPosition(sprite->getPositionY() / PhysicsSprite::PTM_RATIO);
            board->addChild(body->getNode(), kTagPlayer, kTagPlayer);
            playerBody = body;
            continue;
        }

        const bool upDown = valueOf(object, "upndown").asBool();
        EnemySprite* sprite = EnemySprite::create(format("main_enemy_%d.png", k), upDown);
        if (!sprite) continue;
        const Size unscaled = sprite->getContentSize();
        const float lengthened = k <= 2 ? (goalExtraHeight + h) / unscaled.height : (goalExtraWidth + w) / unscaled.width;
        placeByRule(sprite, object, d);
        const float sx = sprite->getScaleX();
        const float sy = sprite->getScaleY();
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
        body->getNode()->setVisible(visibleBlock);
        blocks.push_back(body);
    }

    for (const Value& value : objects.grid) {
        const ValueMap& object = value.asValueMap();
        CellSprite* cell = CellSprite::create();
        if (!cell) continue;
        cell->setId(nameOf(object));
        placeByRule(cell, object, d);
        cell->setVisible(false);
        board->addChild(cell, tag, tag);
        cells.pushBack(cell);
        ++tag;
    }

    for (const XBlock& piece : logicalPieces(objects)) {
        BlockSprite* block = BlockSprite::createWithModel(
            BlockModel(piece.y, piece.x, static_cast<BlockType>(piece.type), static_cast<BlockKind>(piece.kind),
                       piece.length));
        if (!block) continue;
        block->setId(piece.id);
        hintBlocks.pushBack(block);
    }
}

bool GameLayer::generateSolveList()
{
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
    solveList = nullptr;
    return written;
}
