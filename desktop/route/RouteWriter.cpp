/*
 * Writes input scripts in the language that desktop/Script.cpp reads, and finds the points to
 * touch by building the game's own screens in a headless world and measuring their nodes. The
 * command methods add a line to `_text` and return the writer, so calls can be chained; the
 * finders return points and write nothing. The finders share one world, director and GameManager,
 * so each shows the screen it measures and, where a stage matters, makes it current first. Nodes
 * are found by tag and child order, which have to match the screens' code; a failed lookup mostly
 * throws with the name of what was sought.
 */
#include "desktop/route/RouteWriter.h"

#include "App/ApplicationDelegate.h"
#include "App/GameManager.h"
#include "Game/Layer/GameLayerNewStage.h"
#include "Game/Layer/tests/PlayWorld.h"
#include "Game/Sprite/BlockSprite.h"
#include "Scene/ClearLayer.h"
#include "Scene/GameScene.h"
#include "Scene/SelectLevelScene.h"
#include "Scene/SelectStageScene.h"
#include "Scene/TitleLayer.h"
#include "Scene/TutorialLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace route {

using engine::Node;
using engine::Vec2;

namespace {

// Each coordinate and time of a script passes through here and is cut to two decimals, so 320
// becomes "320.00".
std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Hands the node back, so a lookup and its check fit in one expression. `what` completes the
// message, as in "route: no start menu".
Node* need(Node* node, const char* what)
{
    if (!node) throw std::runtime_error(std::string("route: no ") + what);
    return node;
}

} // namespace

/// A headless world of the program's frame, after the application's launch, in which the screens are built and
/// looked into.
struct RouteWriter::Screens {
    explicit Screens(const engine::Size& frame) : world(options(frame))
    {
        // The launch runs with the shipped data already in place.
        world.useShippedData();
        app.applicationDidFinishLaunching();
    }

    // Static because it is called to build `world`, before the other members exist.
    static engine::testing::Harness::Options options(const engine::Size& frame)
    {
        engine::testing::Harness::Options o;
        o.frameSize = frame;
        o.designSize = engine::Size::ZERO;
        return o;
    }

    /// Runs `scene` and lets it settle.
    template <class T>
    T* show(T* scene)
    {
        // Callers measure nodes right after this, so the half second of steps comes first: a node
        // still moving would give a passing position.
        harness.runScene(scene);
        harness.stepSeconds(0.5f);
        return scene;
    }

    // Changes the shared GameManager, so callers run it before they create the scene they measure.
    void goTo(int level, int stage)
    {
        world.goTo(level, stage);
        // Every stage is open here, so that any button can be found.
        GameManager::getInstance()->setUnlockedStageByLevel(level, 60);
    }

    // The order of these members matters: `harness` refers into `world`, and `app` is made after
    // the world and destroyed before it.
    play::PlayWorld world;
    engine::testing::Harness& harness = world.harness;
    ApplicationDelegate app;
};

// The whole launch happens here, once; the finders then reuse that world.
RouteWriter::RouteWriter(const engine::Size& frame) : _screens(std::make_unique<Screens>(frame)) {}

// Defined here, where `Screens` is a complete type, as the unique_ptr needs it to delete one.
RouteWriter::~RouteWriter() = default;

RouteWriter& RouteWriter::tap(const Vec2& point)
{
    _text << "tap " << number(point.x) << ' ' << number(point.y) << '\n';
    return *this;
}

// Writes the five arguments the parser wants. A drag of 0.5 s takes 32 frames when played: one
// down, 30 moves and one up.
RouteWriter& RouteWriter::drag(const Vec2& from, const Vec2& to, float seconds)
{
    _text << "drag " << number(from.x) << ' ' << number(from.y) << ' ' << number(to.x) << ' ' << number(to.y) << ' '
          << number(seconds) << '\n';
    return *this;
}

// The time is rounded twice, here to hundredths and by the parser to frames: 1/60 s is written as
// 0.02, which is 1.2 frames and plays as 1. A negative time would be refused by the parser.
RouteWriter& RouteWriter::wait(float seconds)
{
    _text << "wait " << number(seconds) << '\n';
    return *this;
}

// `file` has to be one word without '#', since the parser splits at blanks and cuts the line at
// '#'.
RouteWriter& RouteWriter::screenshot(const std::string& file)
{
    _text << "screenshot " << file << '\n';
    return *this;
}

RouteWriter& RouteWriter::background()
{
    _text << "background\n";
    return *this;
}

RouteWriter& RouteWriter::foreground()
{
    _text << "foreground\n";
    return *this;
}

// `text` has to stay on one line: whatever follows a line break would be read as a command.
RouteWriter& RouteWriter::comment(const std::string& text)
{
    _text << "# " << text << '\n';
    return *this;
}

// Lines written after this are still checked by the parser but send nothing.
RouteWriter& RouteWriter::quit()
{
    _text << "quit\n";
    return *this;
}

// The middle is taken in the node's own space and then converted through its parents: for a node
// of 100 x 40 the local point is (50, 20). The node has to be in its scene still.
Vec2 RouteWriter::centerOf(const Node* node)
{
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

Vec2 RouteWriter::titleStartButton()
{
    Node* menu = need(_screens->show(TitleLayer::scene())->getChildByTag(8), "start menu");
    return centerOf(need(menu->getChildren().at(0), "start button"));
}

Vec2 RouteWriter::titleSoundSwitch()
{
    Node* menu = need(_screens->show(TitleLayer::scene())->getChildByTag(7), "lower menu");
    return centerOf(need(menu->getChildren().at(0), "sound switch"));
}

// The gift button is the second child of its menu, hence index 1.
Vec2 RouteWriter::titleGiftButton()
{
    Node* menu = need(_screens->show(TitleLayer::scene())->getChildByTag(9), "coin and gift menu");
    return centerOf(need(menu->getChildren().at(1), "gift button"));
}

Vec2 RouteWriter::giftPopupCloseButton()
{
    // A title that replaces a title loses its sheet to the old one's exit, which the game never does.
    _screens->show(engine::Scene::create());
    auto* title = dynamic_cast<TitleLayer*>(_screens->show(TitleLayer::scene()));
    if (!title) throw std::runtime_error("route: no title screen");
    // Calls the button's handler directly in place of a tap, then steps once before the popup is
    // looked up.
    title->giftTouched(nullptr);
    _screens->harness.step();
    Node* popup = need(title->getChildByTag(24), "daily gift popup");
    // The popup's menu is found by its type, not by a tag: the first Menu among the children
    // counts, and its first item is the close button.
    for (Node* child : popup->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) return centerOf(need(menu->getChildren().at(0), "close"));
    }
    throw std::runtime_error("route: no close button on the daily gift popup");
}

Vec2 RouteWriter::levelSelectBackButton()
{
    Node* menu = need(_screens->show(SelectLevelScene::create())->getChildByTag(3), "back menu");
    return centerOf(need(menu->getChildren().at(0), "back button"));
}

Vec2 RouteWriter::stageSelectBackButton(int level)
{
    _screens->goTo(level, 1);
    Node* menu = need(_screens->show(SelectStageScene::create())->getChildByTag(6), "back menu");
    return centerOf(need(menu->getChildren().at(0), "back button"));
}

// The buttons lie in the list's inner container, each tagged with its level. The point holds for
// the list as the screen opens, with no scrolling done.
Vec2 RouteWriter::levelButton(int level)
{
    auto* list = dynamic_cast<engine::ScrollView*>(
        need(_screens->show(SelectLevelScene::create())->getChildByTag(1), "level list"));
    return centerOf(need(list->getInnerContainer()->getChildByTag(level), "level button"));
}

Vec2 RouteWriter::stageButton(int level, int stage)
{
    _screens->goTo(level, stage);
    SelectStageScene* scene = _screens->show(SelectStageScene::create());
    // A page holds 25 stages and pages count from 0: stage 25 is on page 0 and stage 26 on page 1.
    // Nothing here turns the page, so the point holds for the page view as it opens with this
    // stage current.
    const auto page = static_cast<std::size_t>((stage - 1) / 25);
    return centerOf(need(scene->getPageView()->getPages().at(page)->getChildByTag(stage), "stage button"));
}

Vec2 RouteWriter::loadingStartButton(int level)
{
    _screens->goTo(level, 1);
    SelectStageScene* scene = _screens->show(SelectStageScene::create());
    scene->checkThenAddLoadingLayer();
    // The overlay gets four seconds of steps before its start menu is looked up.
    _screens->harness.stepSeconds(4);
    Node* overlay = need(scene->getChildByTag(8), "loading overlay");
    Node* menu = need(overlay->getChildByTag(10), "start menu");
    return centerOf(need(menu->getChildByTag(11), "start button"));
}

namespace {

// The stage is not an argument: callers make it current with `goTo` first.
GameScene* playScene(engine::testing::Harness& harness)
{
    GameScene* scene = GameScene::sceneWithGameMode(GameModeNormal);
    harness.runScene(scene);
    harness.step();
    return scene;
}

/// The middle of cell (`col`, `row`) of `block`'s board, in window points.
Vec2 cellMiddle(const BlockSprite* block, int col, int row)
{
    // The distance from one cell to the next, the gap included.
    const float pitch = block->getWidthBlock() + block->getSizeX();
    // The block's position is the top left corner of its current cell, so half a cell right and
    // down is the middle. Rows count downwards while y grows upwards, hence the minus signs. With
    // a pitch of 100, going from cell (1, 1) to (3, 2) adds (200, -100).
    const Vec2 anchorCell = block->getPosition() +
                            Vec2(block->getWidthBlock() / 2, -block->getWidthBlock() / 2) +
                            Vec2(pitch * (col - block->getCurrentX()), -pitch * (row - block->getCurrentY()));
    return block->getParent()->convertToWorldSpace(anchorCell);
}

} // namespace

Vec2 RouteWriter::pauseButton(int level, int stage)
{
    _screens->goTo(level, stage);
    GameLayerNewStage* layer = playScene(_screens->harness)->getGameLayer();
    // The right-hand menu (the second of tag 17) holds pause, then hint.
    std::vector<engine::Menu*> menus;
    // Two menus share tag 17, so only their order among the children tells them apart.
    for (Node* child : layer->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child); menu && child->getTag() == 17) menus.push_back(menu);
    }
    if (menus.size() < 2) throw std::runtime_error("route: no right-hand menu on the board");
    return centerOf(menus[1]->getChildren().at(0));
}

namespace {

/// The item `index` of the pause overlay's menu over a play scene of the current stage.
Vec2 pauseMenuButton(engine::testing::Harness& harness, std::size_t index)
{
    GameScene* scene = playScene(harness);
    scene->pauseGame(false);
    Node* overlay = need(scene->getChildByTag(303), "pause overlay");
    auto* menu = dynamic_cast<engine::Menu*>(need(overlay->getChildByTag(7), "pause menu"));
    // Measured while the overlay is up. The director is shared with the finders that run later, so
    // it is resumed before returning.
    Vec2 point = RouteWriter::centerOf(need(menu->getChildren().at(index), "pause menu button"));
    engine::Director::getInstance()->resume();
    return point;
}

} // namespace

Vec2 RouteWriter::backToGameButton(int level, int stage)
{
    _screens->goTo(level, stage);
    return pauseMenuButton(_screens->harness, 1);
}

Vec2 RouteWriter::pauseStageSelectButton(int level, int stage)
{
    _screens->goTo(level, stage);
    return pauseMenuButton(_screens->harness, 0);
}

namespace {

/// The result screen of a clear that brings no reward popup over its buttons.
ClearLayer* resultScreen(engine::testing::Harness& harness)
{
    // Both values go into the shared GameManager before the result scene is made from it.
    GameManager::getInstance()->setIsClearStageFirstTime(false);
    GameManager::getInstance()->setGameEndTimes(0);
    engine::Scene* scene = ClearLayer::sceneWithResult(GameModeNormal, 0);
    harness.runScene(scene);
    return dynamic_cast<ClearLayer*>(need(scene->getChildByTag(1), "result screen"));
}

} // namespace

Vec2 RouteWriter::resultShareButton(int level, int stage)
{
    _screens->goTo(level, stage);
    Node* row = need(resultScreen(_screens->harness)->getChildByTag(16), "result row");
    // The share button is the third child of the row.
    return centerOf(row->getChildren().at(2));
}

Vec2 RouteWriter::resultNextStageButton(int level, int stage)
{
    _screens->goTo(level, stage);
    Node* menu = need(resultScreen(_screens->harness)->getChildByTag(15), "next-stage menu");
    return centerOf(menu->getChildren().at(0));
}

// Plays the hint through on paper and returns one drag for each move, in the hint's order.
std::vector<RouteWriter::Drag> RouteWriter::hintDrags(int level, int stage)
{
    _screens->goTo(level, stage);
    GameLayerNewStage* layer = playScene(_screens->harness)->getGameLayer();
    std::vector<Drag> drags;
    // Positions follow the blocks as the hint moves them; the board itself is not touched.
    std::vector<std::pair<int, int>> cells;
    // `cells[i]` is the running position of board block i, so both lists have to keep the same
    // order.
    for (BlockSprite* block : layer->getBoardBlocks()) cells.emplace_back(block->getCurrentX(), block->getCurrentY());
    for (const MoveModel& move : layer->getHintMoves()) {
        const auto& blocks = layer->getBoardBlocks();
        // A move names its block by id, while `cells` goes by place in the list, so the id is
        // first turned into an index.
        auto found = std::find_if(blocks.begin(), blocks.end(),
                                  [&](BlockSprite* block) { return block->getId() == move.getBlockId(); });
        if (found == blocks.end()) throw std::runtime_error("route: a hint move names no block");
        const std::size_t index = static_cast<std::size_t>(found - blocks.begin());
        // Bound by reference, so the assignments below update `cells`.
        auto& [col, row] = cells[index];
        // Both ends are the middle of the block's anchor cell, before and after the move, so the
        // finger travels as far as the block. The block itself never moves here; a block hinted
        // from column 0 to 3 and later to 1 starts its second drag at column 3, which comes from
        // `cells`.
        drags.push_back({cellMiddle(*found, col, row), cellMiddle(*found, move.getX(), move.getY())});
        col = move.getX();
        row = move.getY();
    }
    return drags;
}

// Returns the drags in the order they are to be made: the vertical car, the horizontal car, then
// the player's car. The points are node positions taken as they are, without conversion, so they
// count on the tutorial layer lying at the origin.
std::vector<RouteWriter::Drag> RouteWriter::tutorialDrags()
{
    TutorialLayer* tutorial = _screens->show(TutorialLayer::create());
    // The pieces share tag 4: the fixed block, the horizontal car, the vertical car.
    std::vector<Node*> pieces;
    for (Node* child : tutorial->getChildren()) {
        if (child->getTag() == 4) pieces.push_back(child);
    }
    // The exact count guards the fixed indices below: one more node with tag 4 throws instead of
    // shifting the pieces.
    if (pieces.size() != 3) throw std::runtime_error("route: the tutorial has not its three pieces");
    const Node* horizontal = pieces[1];
    const Node* vertical = pieces[2];
    const Node* player = need(tutorial->getChildByTag(3), "tutorial player's car");
    const engine::Rect board = need(tutorial->getChildByTag(1), "tutorial board")->getBoundingBox();
    const float playerHeight = player->getBoundingBox().size.height;
    const float horizontalWidth = horizontal->getBoundingBox().size.width;
    // The step-5 pointer bobs above the middle of the board, 10 up: the car's bottom goes well below it.
    const float playerBelowPointer = board.getMidY() + 10 - playerHeight;
    // Each drag changes one axis only. The vertical car goes to the height of the player's car.
    // The horizontal car's centre goes to the board's left edge plus 6 plus half its width: with
    // the edge at 20 and a width of 160 that is x 106.
    return {{vertical->getPosition(), Vec2(vertical->getPositionX(), player->getPositionY())},
            {horizontal->getPosition(), Vec2(board.getMinX() + 6 + horizontalWidth / 2, horizontal->getPositionY())},
            {player->getPosition(), Vec2(player->getPositionX(), playerBelowPointer)}};
}

} // namespace route
