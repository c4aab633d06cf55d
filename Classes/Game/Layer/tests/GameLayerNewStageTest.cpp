/*
 * Drives the play scene through simulated touches and checks what the board does with drags, undo,
 * the clear, the buttons and the layout. A test hands play() a stage as rows of column, row, type,
 * kind and length; this starts a new game, the harness sends touches, and the checks read the
 * layer, its blocks and the recorded sounds. Rows count downwards from 0 to 6, while points have y
 * up. takeSounds hands over the sounds so far and clears them, so tests call it just before the
 * act they check.
 */
#include "Game/Layer/tests/PlayWorld.h"

#include "Game/Layer/InputLayer.h"
#include "Game/Sprite/BlockSprite.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace play;
using engine::Color3B;

// These letters keep a stage line on one row: {2, 3, H, O, 2} is a horizontal obstacle of length 2
// whose first cell is column 2, row 3, so it covers columns 2 and 3.
constexpr BlockType V = BlockTypeVertical;
constexpr BlockType H = BlockTypeHorizontal;
constexpr BlockType F = BlockTypeFixed;
constexpr BlockKind O = BlockKindObstacle;
constexpr BlockKind P = BlockKindPlayer;

constexpr float kTolerance = 1e-3f;

class BoardLayerTest : public ::testing::Test {
protected:
    explicit BoardLayerTest(const engine::testing::Harness::Options& options = {}) : world(options) {}

    // The stage has to be set before startGame, which starts the game on it. A test may call this
    // again; pointers to the layer and its blocks must then be fetched anew.
    GameLayerNewStage* play(const std::vector<Line>& lines, const std::vector<MoveModel>& hint = {})
    {
        world.useStage(lines, hint);
        world.startGame();
        return world.layer();
    }

    // Indexes the list of blocks on the board, which matches the stage's ids only while every
    // block was made: if block 1 is left out, block(1) returns the block with id 2.
    BlockSprite* block(int id) const { return world.layer()->getBoardBlocks().at(static_cast<std::size_t>(id)); }

    /// Where a block standing on cell (`col`, `row`) has its top-left corner, in board points.
    static Vec2 cornerOf(int col, int row) { return PlayWorld::geometry().cellCorner(col, row); }

    static void expectOnCell(const BlockSprite* block, int col, int row)
    {
        EXPECT_NEAR(block->getPositionX(), cornerOf(col, row).x, kTolerance);
        EXPECT_NEAR(block->getPositionY(), cornerOf(col, row).y, kTolerance);
    }

    PlayWorld world;
};

/// Dragging, snapping and the clear on each of the play frames, so that touches pass from window points to
/// board points at the board's scale 1 and at about 0.751.
class BoardPlayTest : public BoardLayerTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The world takes its frame when it is constructed, so the parameter is read here and not in
    // SetUp.
    BoardPlayTest() : BoardLayerTest(withFrame(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(Frames, BoardPlayTest, ::testing::ValuesIn(kPlayFrames),
                         [](const ::testing::TestParamInfo<engine::Size>& info) { return frameName(info.param); });

// One stage with the free range expected after touching block 0. The range holds the first and
// last places for the block's leading cell, as columns for a horizontal block and rows for a
// vertical one. In an empty row of seven, length 2 gives 0 to 5. A vertical block of length 3
// above an obstacle in row 5 can start at row 5 - 3 = 2 at the lowest.
struct RangeCase {
    const char* name;
    std::vector<Line> lines;
    // The cell to touch, which is not always the block's first: one starting at column -1 with
    // length 2 can be reached only on column 0.
    int touchedCol;
    int touchedRow;
    int rangeMin;
    int rangeMax;
    // False when the range leaves no other place: 2 to 2 when hemmed in, or 6 to 5 when the block
    // already sticks out past the right edge and its neighbour fills column 5.
    bool canMove;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class FreeRangeTest : public BoardLayerTest,
                      public ::testing::WithParamInterface<std::tuple<RangeCase, engine::Size>> {
protected:
    FreeRangeTest() : BoardLayerTest(withFrame(std::get<1>(GetParam()))) {}
};

// Block 0 is the one touched; the others stand around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeRangeTest,
    ::testing::Combine(::testing::Values(
        RangeCase{"HorizontalInAFreeRow", {{2, 3, H, O, 2}}, 2, 3, 0, 5, true},
        RangeCase{"VerticalStoppedByABlockCoveringRowFive", {{1, 1, V, O, 3}, {0, 5, H, O, 2}}, 1, 1, 0, 2, true},
        RangeCase{"VerticalUnderAFixedBlock", {{3, 2, V, O, 2}, {3, 0, F, O, 1}}, 3, 2, 1, 5, true},
        RangeCase{"HemmedInOnBothSides", {{2, 3, H, O, 3}, {0, 3, H, O, 2}, {5, 3, H, O, 2}}, 2, 3, 2, 2, false},
        RangeCase{"StartingLeftOfTheBoard", {{-1, 3, H, O, 2}}, 0, 3, 0, 5, true},
        RangeCase{"StartingAboveTheBoard", {{2, -2, V, O, 3}}, 2, 0, 0, 4, true},
        RangeCase{"PastTheRightEdgeAgainstABlock", {{6, 3, H, O, 2}, {5, 2, V, O, 2}}, 6, 3, 6, 5, false},
        RangeCase{"FixedBlockScansItsColumn", {{3, 3, F, O, 1}}, 3, 3, 0, 6, true}),
                       ::testing::ValuesIn(kPlayFrames)),
    [](const ::testing::TestParamInfo<std::tuple<RangeCase, engine::Size>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + frameName(std::get<1>(info.param));
    });

TEST_P(FreeRangeTest, IsFoundAtTouchStart)
{
    const RangeCase& c = std::get<0>(GetParam());
    GameLayerNewStage* layer = play(c.lines);
    world.harness.touchDown(PlayWorld::cell(c.touchedCol, c.touchedRow));

    ASSERT_EQ(layer->getSelectedBlock(), block(0));
    EXPECT_EQ(layer->getRangeMin(), c.rangeMin);
    EXPECT_EQ(layer->getRangeMax(), c.rangeMax);
    EXPECT_EQ(layer->getCanMove(), c.canMove);
}

// Block 0 covers column 6 and one past the edge, and block 1 fills column 5 beside it, so the
// range is 6 to 5. The drag must leave the block exactly where it was, hence the comparison
// without tolerance.
TEST_P(BoardPlayTest, BlockWithItsRangeTheWrongWayRoundDoesNotMove)
{
    play({{6, 3, H, O, 2}, {5, 2, V, O, 2}});
    Vec2 before = block(0)->getPosition();
    world.dragCells(6, 3, -3, 0);
    EXPECT_EQ(block(0)->getPosition(), before);
    EXPECT_EQ(block(0)->getCurrentX(), 6);
}

// A touch tints the block even though its range, 2 to 2, leaves it nowhere to go. Both directions
// are tried, and the release must bring back white without an undo record or the move sound.
TEST_P(BoardPlayTest, HemmedInBlockIsTintedButNeitherMovesNorRecords)
{
    play({{2, 3, H, O, 3}, {0, 3, H, O, 2}, {5, 3, H, O, 2}});
    world.takeSounds();
    Vec2 start = PlayWorld::cell(2, 3);
    world.harness.touchDown(start);
    EXPECT_EQ(block(0)->getColor(), Color3B::GRAY);
    world.harness.touchMove(PlayWorld::offset(start, 1, 0));
    world.harness.touchMove(PlayWorld::offset(start, -1, 0));
    expectOnCell(block(0), 2, 3);
    world.harness.touchUp(PlayWorld::offset(start, -1, 0));

    EXPECT_EQ(block(0)->getColor(), Color3B::WHITE);
    EXPECT_TRUE(world.layer()->getUndoMoves().empty());
    EXPECT_FALSE(PlayWorld::has(world.takeSounds(), kMoveSound));
}

// Whether a move counts is judged by the cell at release, not by the path: two cells out and two
// back leave the block on column 2, so there is nothing to undo.
TEST_P(BoardPlayTest, DragBackToTheStartCellRecordsNothing)
{
    GameLayerNewStage* layer = play({{2, 3, H, O, 2}});
    world.takeSounds();
    Vec2 start = PlayWorld::cell(2, 3);
    world.harness.touchDown(start);
    world.harness.touchMove(PlayWorld::offset(start, 2, 0));
    world.harness.touchMove(start);
    world.harness.touchUp(start);

    EXPECT_EQ(block(0)->getCurrentX(), 2);
    EXPECT_TRUE(layer->getUndoMoves().empty());
    EXPECT_FALSE(PlayWorld::has(world.takeSounds(), kMoveSound));
    EXPECT_FALSE(layer->getIsTouching());
    EXPECT_EQ(layer->getSelectedBlock(), nullptr);
}

TEST_P(BoardPlayTest, DragOneCellRecordsTheStartCellAndPlaysTheMoveSound)
{
    // The dragged block stands second in the stage so that its id is 1; a record with a default id
    // of 0 would fail.
    GameLayerNewStage* layer = play({{0, 0, V, O, 2}, {2, 3, H, O, 2}});
    world.takeSounds();
    world.dragCells(2, 3, 1, 0);

    EXPECT_EQ(block(1)->getCurrentX(), 3);
    expectOnCell(block(1), 3, 3);
    ASSERT_EQ(layer->getUndoMoves().size(), 1u);
    EXPECT_EQ(layer->getUndoMoves()[0].getBlockId(), 1);
    // The record holds where the move began, column 2, because undo puts the block back there.
    EXPECT_EQ(layer->getUndoMoves()[0].getX(), 2);
    EXPECT_EQ(layer->getUndoMoves()[0].getY(), 3);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kMoveSound});
}

TEST_P(BoardPlayTest, DragIsHeldAtTheEndsOfTheFreeRange)
{
    // The horizontal block may take columns 1 to 3; the vertical one rows 0 to 3.
    play({{2, 3, H, O, 2}, {0, 3, F, O, 1}, {5, 3, F, O, 1}, {6, 1, V, O, 2}, {6, 5, F, O, 1}});
    const BoardGeometry cells = PlayWorld::geometry();

    Vec2 start = PlayWorld::cell(2, 3);
    world.harness.touchDown(start);
    // Five cells right of column 2 would be column 7; the fixed block on column 5 stops a block of
    // length 2 at 5 - 2 = 3.
    world.harness.touchMove(PlayWorld::offset(start, 5, 0));
    EXPECT_NEAR(block(0)->getPositionX(), cells.columnBoundary(3), kTolerance);
    world.harness.touchMove(PlayWorld::offset(start, -5, 0));
    EXPECT_NEAR(block(0)->getPositionX(), cells.columnBoundary(1), kTolerance);
    world.harness.touchUp(PlayWorld::offset(start, -5, 0));
    EXPECT_EQ(block(0)->getCurrentX(), 1);

    start = PlayWorld::cell(6, 1);
    world.harness.touchDown(start);
    world.harness.touchMove(PlayWorld::offset(start, 0, 6));
    EXPECT_NEAR(block(3)->getPositionY(), cornerOf(6, 3).y, kTolerance);
    world.harness.touchMove(PlayWorld::offset(start, 0, -6));
    EXPECT_NEAR(block(3)->getPositionY(), cornerOf(6, 0).y, kTolerance);
    world.harness.touchUp(PlayWorld::offset(start, 0, -6));
    EXPECT_EQ(block(3)->getCurrentY(), 0);
}

// FreeRangeTest shows that a fixed block gets a range of 0 to 6 and canMove true, so its type, not
// its range, must keep it in place, both along the column it scans and across it.
TEST_P(BoardPlayTest, FixedBlockIsNeitherTintedNorMoved)
{
    GameLayerNewStage* layer = play({{3, 3, F, O, 1}});
    Vec2 start = PlayWorld::cell(3, 3);
    world.harness.touchDown(start);
    EXPECT_EQ(block(0)->getColor(), Color3B::WHITE);
    world.harness.touchMove(PlayWorld::offset(start, 0, 2));
    world.harness.touchMove(PlayWorld::offset(start, 2, 2));
    expectOnCell(block(0), 3, 3);
    world.harness.touchUp(PlayWorld::offset(start, 2, 2));
    EXPECT_TRUE(layer->getUndoMoves().empty());
}

// Both blocks cover cell (1, 0). Swapping their order in the stage shows that the earlier one
// takes the touch, whatever its direction.
TEST_P(BoardPlayTest, OverlappingBoxesGoToTheFirstBlockOfTheStage)
{
    for (bool verticalFirst : {false, true}) {
        SCOPED_TRACE(verticalFirst ? "vertical first" : "horizontal first");
        Line horizontal{0, 0, H, O, 2};
        Line vertical{1, 0, V, O, 2};
        GameLayerNewStage* layer = verticalFirst ? play({vertical, horizontal}) : play({horizontal, vertical});
        world.harness.touchDown(PlayWorld::cell(1, 0));
        EXPECT_EQ(layer->getSelectedBlock(), block(0));
        world.harness.touchUp(PlayWorld::cell(1, 0));
    }
}

TEST_P(BoardPlayTest, TouchOutsideEveryBlockChangesNothing)
{
    GameLayerNewStage* layer = play({{2, 3, H, O, 2}});
    world.harness.drag(PlayWorld::cell(2, 5), PlayWorld::cell(5, 3));
    expectOnCell(block(0), 2, 3);
    EXPECT_FALSE(layer->getIsTouching());
    EXPECT_TRUE(layer->getUndoMoves().empty());
}

TEST_P(BoardPlayTest, UndoPutsBlocksBackOneMoveAtATime)
{
    GameLayerNewStage* layer = play({{0, 3, H, O, 2}});
    world.takeSounds();
    // With nothing to undo, the button still sounds.
    world.tapUndo();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});

    world.dragCells(0, 3, 2, 0);
    world.dragCells(2, 3, 1, 0);
    ASSERT_EQ(block(0)->getCurrentX(), 3);
    world.takeSounds();

    world.tapUndo();
    EXPECT_EQ(block(0)->getCurrentX(), 2);
    EXPECT_EQ(block(0)->getLastX(), 2);
    expectOnCell(block(0), 2, 3);
    world.tapUndo();
    EXPECT_EQ(block(0)->getCurrentX(), 0);
    EXPECT_EQ(block(0)->getLastX(), 0);
    expectOnCell(block(0), 0, 3);
    EXPECT_TRUE(layer->getUndoMoves().empty());
    world.tapUndo();
    EXPECT_EQ(block(0)->getCurrentX(), 0);
    EXPECT_EQ(world.takeSounds(), (std::vector<std::string>{kButtonSound, kButtonSound, kButtonSound}));
}

TEST_P(BoardPlayTest, UndoDuringADragOnlyPlaysItsSound)
{
    // Undoing the first block's move would put it back into the column the second one is being dragged along.
    GameLayerNewStage* layer = play({{3, 3, H, O, 2}, {1, 1, V, O, 2}});
    world.dragCells(3, 3, 2, 0);
    Vec2 start = PlayWorld::cell(1, 1);
    // The last argument is the touch id: finger 0 holds the block while finger 1 taps undo.
    world.harness.touchDown(start, 0);
    world.harness.touchMove(PlayWorld::offset(start, 0, 3), 0);
    world.takeSounds();

    world.harness.tap(PlayWorld::centerOf(PlayWorld::item(world.leftMenu(), 1)), 1);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    EXPECT_EQ(block(0)->getCurrentX(), 5);
    // The first move stays on record, so the two undos after the release take back the second
    // block's drag, from row 4 to 1, and then the first block's, from column 5 to 3.
    EXPECT_EQ(layer->getUndoMoves().size(), 1u);

    world.harness.touchUp(PlayWorld::offset(start, 0, 3), 0);
    world.tapUndo();
    EXPECT_EQ(block(1)->getCurrentY(), 1);
    world.tapUndo();
    EXPECT_EQ(block(0)->getCurrentX(), 3);
}

// Tests here begin with the car already at the bottom and the finger still down. The car covers
// rows 1 and 2, so four rows down put it on 5 and 6. Sounds are taken before the drag, which
// leaves those of the clear for the tests to read.
class ClearTest : public BoardPlayTest {
protected:
    void SetUp() override
    {
        // The car's column is free down to the bottom edge.
        play({{3, 1, V, P, 2}, {0, 0, H, O, 2}});
        world.takeSounds();
        carStart = PlayWorld::cell(3, 1);
        world.harness.touchDown(carStart);
        world.harness.touchMove(PlayWorld::offset(carStart, 0, 1));
        world.harness.touchMove(PlayWorld::offset(carStart, 0, 2));
        world.harness.touchMove(PlayWorld::offset(carStart, 0, 3));
        world.harness.touchMove(PlayWorld::offset(carStart, 0, 4));
    }

    Vec2 carStart;
};

// A derived fixture is a suite of its own to gtest, so it has to be instantiated again; the
// instantiation for BoardPlayTest does not reach it.
INSTANTIATE_TEST_SUITE_P(Frames, ClearTest, ::testing::ValuesIn(kPlayFrames),
                         [](const ::testing::TestParamInfo<engine::Size>& info) { return frameName(info.param); });

// The finger has not been lifted yet, so what is checked here follows from the moves alone.
TEST_P(ClearTest, StartsDuringTheDragWhenTheCarReachesTheBottomRow)
{
    GameLayerNewStage* layer = world.layer();
    EXPECT_TRUE(layer->getIsCleared());
    std::vector<std::string> sounds = world.takeSounds();
    EXPECT_TRUE(PlayWorld::has(sounds, "stopBackgroundMusic"));
    EXPECT_TRUE(PlayWorld::has(sounds, kClearSound));
    EXPECT_FALSE(world.leftMenu()->isEnabled());
    EXPECT_FALSE(world.rightMenu()->isEnabled());
    EXPECT_FALSE(world.shopMenu()->isEnabled());
    engine::Node* timer = layer->getChildByTag(999);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getLocalZOrder(), 999);
    EXPECT_FALSE(timer->isVisible());
}

TEST_P(BoardPlayTest, ClearWaitsForTheCarToLeaveTheSecondLowestPosition)
{
    play({{3, 1, V, P, 2}});
    Vec2 start = PlayWorld::cell(3, 1);
    world.harness.touchDown(start);
    world.harness.touchMove(PlayWorld::offset(start, 0, 3));
    EXPECT_FALSE(world.layer()->getIsCleared());
    world.harness.touchMove(PlayWorld::offset(start, 0, 3.2f));
    EXPECT_TRUE(world.layer()->getIsCleared());
}

TEST_P(ClearTest, ButtonsStopResponding)
{
    GameScene* scene = world.scene();
    world.takeSounds();
    world.tapRetry();
    world.tapUndo();
    world.tapPause();
    world.tapHint();
    world.tapShop();
    // A scene change takes effect on the next step, so without this one the scene check would pass
    // even if retry had worked.
    world.harness.step();
    EXPECT_EQ(world.scene(), scene);
    EXPECT_EQ(scene->getChildByTag(303), nullptr);
    EXPECT_FALSE(world.layer()->getChildByTag(200)->isVisible());
    EXPECT_EQ(world.layer()->getChildByTag(205), nullptr);
    EXPECT_TRUE(world.takeSounds().empty());
}

TEST_P(ClearTest, CarDrivesOffInTheTimeOfThirtyNineFrames)
{
    BlockSprite* car = block(0);
    const float startY = car->getPositionY();
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Steps are 1/60 s, so 39 of them make 0.65 s. One step earlier the car must have more than a
    // point still to go, which fixes the duration from both sides.
    world.harness.step(38);
    EXPECT_GT(car->getPositionY(), startY - visibleHeight + 1);
    world.harness.step();
    EXPECT_NEAR(car->getPositionY(), startY - visibleHeight, kTolerance);
    EXPECT_EQ(car->getColor(), Color3B::GRAY);
}

TEST_P(ClearTest, GameEndsOneSecondAfterTheWin)
{
    GameScene* scene = world.scene();
    world.harness.step(59);
    EXPECT_FALSE(scene->getIsGameOver());
    world.harness.step();
    EXPECT_TRUE(scene->getIsGameOver());
}

// Before a clear, such a release would snap the car to a cell and record the move. Now the car
// stays on its way, and its logical row is still 1 because the winning drag is never entered.
TEST_P(ClearTest, LaterReleaseDoesNotSnapTheCar)
{
    world.harness.step(10);
    BlockSprite* car = block(0);
    const Vec2 before = car->getPosition();
    world.takeSounds();
    world.harness.touchUp(PlayWorld::offset(carStart, 0, 4));
    EXPECT_EQ(car->getPosition(), before);
    EXPECT_EQ(car->getCurrentY(), 1);
    EXPECT_TRUE(world.layer()->getUndoMoves().empty());
    EXPECT_TRUE(world.takeSounds().empty());
}

// After the clear, touch-down still works but move and release do not act on the block, so the
// tint set at touch-down stays after the finger is lifted.
TEST_P(ClearTest, NewTouchStillSelectsAndTintsButDragsNothing)
{
    world.harness.touchUp(PlayWorld::offset(carStart, 0, 4));
    Vec2 other = PlayWorld::cell(0, 0);
    world.harness.touchDown(other);
    EXPECT_EQ(world.layer()->getSelectedBlock(), block(1));
    EXPECT_EQ(block(1)->getColor(), Color3B::GRAY);
    world.harness.touchMove(PlayWorld::offset(other, 3, 0));
    world.harness.touchUp(PlayWorld::offset(other, 3, 0));
    EXPECT_EQ(block(1)->getCurrentX(), 0);
    EXPECT_EQ(block(1)->getColor(), Color3B::GRAY);
}

TEST_F(BoardLayerTest, RetryPlaysTheStageAgainInAFreshScene)
{
    play({{0, 3, H, O, 2}});
    world.dragCells(0, 3, 2, 0);
    GameScene* before = world.scene();
    world.takeSounds();
    world.tapRetry();
    EXPECT_EQ(world.takeSounds().front(), kButtonSound);
    world.harness.step();
    ASSERT_NE(world.scene(), before);
    ASSERT_NE(world.layer(), nullptr);
    EXPECT_EQ(block(0)->getCurrentX(), 0);
    EXPECT_EQ(world.scene()->getChildByTag(303), nullptr);
}

TEST_F(BoardLayerTest, PauseButtonOpensThePauseOverlay)
{
    play({{0, 3, H, O, 2}});
    world.tapPause();
    EXPECT_NE(world.scene()->getChildByTag(303), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
}

TEST_F(BoardLayerTest, ShopButtonPlaysTheButtonSound)
{
    play({{0, 3, H, O, 2}});
    world.takeSounds();
    world.tapShop();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
}

TEST_F(BoardLayerTest, PauseOperationPausesEffectsAndPlaysTheEnterSound)
{
    GameLayerNewStage* layer = play({{0, 3, H, O, 2}});
    world.takeSounds();
    // The list is compared in order: the effects are paused first, or the pause would catch the
    // enter sound too.
    layer->pauseTouched(nullptr);
    EXPECT_EQ(world.takeSounds(),
              (std::vector<std::string>{"pauseAllEffects", "playEffect SE_Enter.mp3 false 1 0 1"}));
}

TEST_F(BoardLayerTest, ChildrenStandAtTheirTagsAndZOrders)
{
    world.goTo(3, 7);
    world.manager()->setTotalHintCoins(12);
    world.useStage({{0, 3, H, O, 2}, {4, 1, V, P, 2}}, {}, 3, 7);
    world.startGame();
    GameLayerNewStage* layer = world.layer();

    // Each of these children uses one number both as tag and as z-order, so changing a tag also
    // changes what is drawn on top.
    for (int tag : {1, 2, 3, 15, 16, 17, 18, 200}) {
        SCOPED_TRACE(tag);
        engine::Node* child = layer->getChildByTag(tag);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->getLocalZOrder(), tag);
    }
    // Two menus share tag 17 and getChildByTag returns a single node, so they are counted
    // separately.
    EXPECT_EQ(world.menusTagged(17).size(), 2u);
    EXPECT_NE(layer->getInputLayer(), nullptr);
    EXPECT_EQ(layer->getInputLayer()->getTouchDelegate(), layer);
    EXPECT_EQ(layer->getPauseMenu(), nullptr);

    engine::Node* board = layer->getChildByTag(3);
    ASSERT_NE(board->getChildByTag(4), nullptr);
    EXPECT_EQ(board->getChildByTag(4)->getLocalZOrder(), 4);
    for (BlockSprite* block : layer->getBoardBlocks()) {
        EXPECT_EQ(block->getParent(), board);
        EXPECT_EQ(block->getLocalZOrder(), 9);
        EXPECT_EQ(block->getTag(), engine::Node::INVALID_TAG);
    }
    EXPECT_EQ(block(0)->getId(), 0);
    EXPECT_EQ(block(1)->getId(), 1);

    auto* title = dynamic_cast<engine::Sprite*>(layer->getChildByTag(15));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("main_title_3.png"));
    auto* stageLabel = dynamic_cast<engine::Label*>(layer->getChildByTag(16));
    ASSERT_NE(stageLabel, nullptr);
    EXPECT_EQ(stageLabel->getString(), "STAGE 7");
    EXPECT_EQ(stageLabel->getTextColor(), world.manager()->getColorByLevel(3));

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The title hangs from the top edge, with its middle half its height below. The menus share
    // that line at one eighth and seven eighths of the width: 80 and 560 on a width of 640.
    const float titleMiddle = visible.height - title->getContentSize().height / 2;
    EXPECT_EQ(title->getPosition(), Vec2(visible.width / 2, titleMiddle));
    EXPECT_EQ(world.leftMenu()->getPosition(), Vec2(0.125f * visible.width, titleMiddle));
    EXPECT_EQ(world.rightMenu()->getPosition(), Vec2(0.875f * visible.width, titleMiddle));
    engine::MenuItem* shop = PlayWorld::item(world.shopMenu(), 0);
    EXPECT_EQ(world.shopMenu()->getPosition(),
              Vec2(0.875f * visible.width, 50 + 0.5f * shop->getContentSize().height));
}

// The count may be as wide as "999" at font size 14 and is scaled down beyond that. 999 itself is
// the limit and keeps full size, while six digits must shrink.
TEST_F(BoardLayerTest, CoinCountKeepsTheWidthOfThreeDigits)
{
    struct Case {
        int coins;
        bool shrunk;
    };
    for (Case c : {Case{7, false}, Case{999, false}, Case{123456, true}}) {
        SCOPED_TRACE(c.coins);
        world.manager()->setTotalHintCoins(c.coins);
        GameLayerNewStage* layer = play({{0, 3, H, O, 2}});
        engine::MenuItem* hint = PlayWorld::item(world.rightMenu(), 1);
        auto* count = dynamic_cast<engine::Label*>(hint->getChildren().back());
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), std::to_string(c.coins));
        engine::Label* threeDigits = engine::Label::createWithTTF("999", "logotypejp_mp_m_1.1.ttf", 14);
        EXPECT_LE(count->getBoundingBox().size.width, threeDigits->getContentSize().width + kTolerance);
        EXPECT_EQ(count->getScale() < 1, c.shrunk);
        const engine::Size size = count->getBoundingBox().size;
        // Adding half the scaled width keeps the left edge at 0.69 of the button, however long the
        // number is: on a button 100 wide, a count 20 wide stands at 79 and begins at 69.
        EXPECT_NEAR(count->getPositionX(), 0.69f * hint->getContentSize().width + size.width / 2, kTolerance);
        EXPECT_NEAR(count->getPositionY(), 0.8f * size.height, kTolerance);
        (void)layer;
    }
}

TEST_F(BoardLayerTest, BlockWithoutItsPictureIsLeftOutAndTheOthersKeepTheirIds)
{
    // Takes away the picture that the second block needs, so that block is not made while the
    // first and third are.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("main_enemy_3.png");
    engine::testing::LogCapture log;
    GameLayerNewStage* layer = play({{0, 0, V, O, 2}, {2, 2, H, O, 2}, {4, 1, V, P, 2}}, {MoveModel(2, 4, 3)});

    ASSERT_EQ(layer->getBoardBlocks().size(), 2u);
    EXPECT_EQ(block(0)->getId(), 0);
    EXPECT_EQ(block(1)->getId(), 2);
    ASSERT_EQ(layer->getHintBlocks().size(), 2u);
    // The hint move names block 2 by id. It must reach the block at index 1, whose row becomes 3;
    // used as an index, 2 would lie past the end of the list.
    EXPECT_EQ(layer->getHintBlocks().at(1)->getId(), 2);
    EXPECT_EQ(layer->getHintBlocks().at(1)->getCurrentY(), 3);
    for (engine::Node* child : layer->getChildByTag(3)->getChildren()) EXPECT_NE(child, nullptr);
    EXPECT_EQ(layer->getChildByTag(3)->getChildrenCount(), 3u);
    EXPECT_TRUE(log.contains("block 1"));

    world.dragCells(4, 1, 0, 1);
    ASSERT_EQ(layer->getUndoMoves().size(), 1u);
    EXPECT_EQ(layer->getUndoMoves()[0].getBlockId(), 2);
    world.tapUndo();
    EXPECT_EQ(block(1)->getCurrentY(), 1);
}

TEST_F(BoardLayerTest, LevelWithoutATitlePictureStillLaysOutTheDisplay)
{
    engine::testing::LogCapture log;
    world.useStage({{0, 3, H, O, 2}}, {}, 11, 1);
    world.startGame();
    GameLayerNewStage* layer = world.layer();
    ASSERT_NE(layer, nullptr);
    // The title node must exist even without a picture, since the layout reads its size to place
    // the menus beside it.
    ASSERT_NE(layer->getChildByTag(15), nullptr);
    EXPECT_EQ(layer->getChildByTag(15)->getContentSize(), engine::Size::ZERO);
    EXPECT_NE(layer->getChildByTag(16), nullptr);
    EXPECT_TRUE(log.contains("main_title_11.png"));
}

struct AddCase {
    const char* name;
    Line line;
    bool fits;
};

void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckAddBlockTest : public BoardLayerTest, public ::testing::WithParamInterface<AddCase> {};

// The board holds one block on (2, 3) and (3, 3). Columns and rows end at 6, so length 3 fits from
// 4 but not from 5. Length 4 and the player car are refused although their cells are free, so the
// answer rests on more than space.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAddBlockTest,
    ::testing::Values(AddCase{"HorizontalOnFreeCells", {0, 0, H, O, 2}, true},
                      AddCase{"HorizontalOverTheBlock", {1, 3, H, O, 2}, false},
                      AddCase{"HorizontalToTheRightEdge", {4, 0, H, O, 3}, true},
                      AddCase{"HorizontalPastTheRightEdge", {5, 0, H, O, 3}, false},
                      AddCase{"HorizontalOfLengthFour", {0, 0, H, O, 4}, false},
                      AddCase{"VerticalToTheBottomEdge", {2, 4, V, O, 3}, true},
                      AddCase{"VerticalPastTheBottomEdge", {2, 5, V, O, 3}, false},
                      AddCase{"VerticalOverTheBlock", {3, 2, V, O, 2}, false},
                      AddCase{"FixedOnAFreeCell", {0, 6, F, O, 1}, true},
                      AddCase{"FixedOnTheBlock", {3, 3, F, O, 1}, false},
                      AddCase{"PlayerCar", {0, 0, V, P, 2}, false}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_P(CheckAddBlockTest, AnswersWhetherTheObstacleFits)
{
    const Line& l = GetParam().line;
    GameLayerNewStage* layer = play({{2, 3, H, O, 2}});
    EXPECT_EQ(layer->checkAddBlock(BlockModel(l.x, l.y, l.type, l.kind, l.length)), GetParam().fits);
}

} // namespace
