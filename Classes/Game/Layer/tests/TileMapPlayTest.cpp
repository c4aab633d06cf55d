// Play on the tile-map layer: the fixed steps, dragging with real touches, snapping, contacts, the probes, undo and
// the clear, on fixture maps laid out as the build lays out the shipped ones.

#include "Game/Layer/tests/TileMapWorld.h"

#include "Game/Extension/ContactListener.h"
#include "Game/Sprite/BlockSprite.h"
#include "Game/Sprite/CellSprite.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Game/Sprite/PlayerBodySprite.h"
#include "Game/Sprite/UndoNode.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::testing::LogCapture;
using play::kButtonSound;
using play::kClearSound;
using play::kMoveSound;
using tilemap::TileMapWorld;

// Cells are 40 wide, 41.55 apart.
constexpr float kPitch = 41.55f;
// In board points. It is far below the 1.55 gap between two cells, so a car that stops on the
// wrong side of a gap fails the check.
constexpr float kTolerance = 0.05f;

// The player's car on column 3, a vertical car on column 0 (tag 13) and a horizontal one on row 5 (tag 14).
const std::vector<std::string> kOpenStage = {"3,0,0,2,2,0", "0,2,0,1,2,1", "4,5,1,1,2,2"};

int count(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Builds a stage from a few layout lines and plays it with real touches. The usual path is
// build(), then press() or drag(), then waitForInput(), after which the layer's state and the
// pieces' positions are compared.
class TileMapPlayTest : public ::testing::Test {
protected:
    // The options reach `world` at construction, which lets a derived fixture choose the frame
    // size.
    explicit TileMapPlayTest(const engine::testing::Harness::Options& options = {}) : world(options) {}

    // The map is written before the stage runs, since the stage is built from it. A test may call
    // this repeatedly; `layer` then points to the newest stage, and pieces fetched from the
    // earlier one must not be used again.
    GameLayer* build(const TileMapDocument& map, int n = 1)
    {
        world.writeMap(n, map);
        layer = TileMapWorld::layerOf(world.runStage(n));
        world.takeSounds();
        return layer;
    }
    GameLayer* build(const std::vector<std::string>& lines) { return build(TileMapWorld::layout(lines)); }

    /// The stage on a layer under a plain scene, where the game never starts.
    void buildUnderPlainScene(const std::vector<std::string>& lines)
    {
        world.writeMap(1, TileMapWorld::layout(lines));
        world.goTo(1, 1);
        engine::Scene* scene = engine::Scene::create();
        layer = new GameLayer();
        // ASSERT_TRUE returns from the function on failure, which GoogleTest allows just in
        // functions returning void; hence the result is left in `layer` rather than returned.
        ASSERT_TRUE(layer->init());
        scene->addChild(layer, 2, 2);
        // The scene holds its own reference after addChild(), so the one that came from `new` is
        // given up here. From now on the layer lives as long as the scene keeps it.
        layer->release();
        layer->initMap();
        world.harness.runScene(scene);
    }

    // Counts the cars in layout order without the player's: car(0) is the second line of
    // kOpenStage. Blocks are kept in a separate list.
    EnemyBodySprite* car(std::size_t i) const { return layer->getEnemies().at(i); }
    PhysicsSprite* player() const { return layer->getPlayerBody(); }
    // The box is in the coordinates of the sprite's parent, the same board points that cell()
    // uses, so the two can be compared directly.
    static Rect boxOf(const PhysicsSprite* piece) { return piece->getNode()->getBoundingBox(); }
    static Vec2 middleOf(const Rect& box) { return Vec2(box.getMidX(), box.getMidY()); }
    /// Cell (`c`, `r`) of the map, column from the left, row from the top, in board points.
    Rect cell(int c, int r) const { return layer->getCells().at(static_cast<std::size_t>(7 * r + c))->getBoundingBox(); }
    // Cells are stored row by row, seven to a row: (5, 5) is 7 * 5 + 5 = 40. This needs the full
    // grid; once cells have been removed from the map, the indices no longer match.
    int cellTag(int c, int r) const { return layer->getCells().at(static_cast<std::size_t>(7 * r + c))->getTag(); }
    // The harness takes touches in window points, so a board point has to pass through here first.
    // This is what makes the tests independent of the board's scale.
    Vec2 window(const Vec2& boardPoint) const { return layer->getBoard()->convertToWorldSpace(boardPoint); }

    /// Puts a finger on the middle of `piece` and moves it along `path` (board points, relative to the start) at
    /// `perFrame` units a frame, a frame after every move; then holds it still for `hold` frames.
    Vec2 press(const PhysicsSprite* piece, const std::vector<Vec2>& path, float perFrame = 4, int hold = 15, int id = 0)
    {
        // Taken once, before the car moves. The offsets in `path` all count from this point, so
        // {down, Vec2(0, 0)} leads the finger back to where it began.
        const Vec2 start = middleOf(boxOf(piece));
        Vec2 at = start;
        world.harness.touchDown(window(at), id);
        world.harness.step();
        for (const Vec2& offset : path) {
            const Vec2 to = start + offset;
            const Vec2 way = to - at;
            // Rounding up keeps a move within `perFrame`: a way of 80.1 at 4 a frame gives 20.025,
            // so 21 moves of about 3.8. The minimum of 1 avoids a division by zero when the finger
            // is already there.
            const int moves = std::max(1, static_cast<int>(std::ceil(way.length() / perFrame)));
            const Vec2 from = at;
            for (int i = 1; i <= moves; ++i) {
                // Computed from the start of the stretch instead of adding up small steps, so
                // rounding errors do not grow and the last move ends at `to`.
                at = from + way * (static_cast<float>(i) / static_cast<float>(moves));
                world.harness.touchMove(window(at), id);
                world.harness.step();
            }
        }
        // The hold lets the car catch up with the finger and come to rest. Tests that need a
        // release in motion pass 0.
        world.harness.step(hold);
        // The finger is still down; the caller lifts it at this point, or else the release would
        // itself shift the finger.
        return at;
    }

    /// `press`, then the finger lifts and the move runs to its end.
    void drag(const PhysicsSprite* piece, const std::vector<Vec2>& path, float perFrame = 4)
    {
        world.harness.touchUp(window(press(piece, path, perFrame)));
        EXPECT_TRUE(waitForInput());
    }

    /// Steps until the move is finished: input on, nothing selected.
    bool waitForInput(int frames = 300)
    {
        // The state is tested before the step, so a move that ended within touchUp() costs no
        // frame. The default of 300 frames is five seconds at 60 frames a second; after that the
        // result is false.
        for (int i = 0; i < frames; ++i) {
            if (layer->getIsInputEnabled() && !layer->getSelectedBody()) return true;
            world.harness.step();
        }
        return false;
    }

    std::vector<engine::Menu*> menusTagged(int tag) const
    {
        std::vector<engine::Menu*> menus;
        for (engine::Node* child : layer->getChildren()) {
            if (child->getTag() != tag) continue;
            // The tag alone is not enough to identify a menu, so children of another type with the
            // same tag are passed over. The order is that of the layer's children.
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
        }
        return menus;
    }
    /// The header's buttons: retry and back on the left, pause and help on the right.
    void tapButton(std::size_t menu, std::size_t item, int id = 0)
    {
        // The `id` lets a second finger press a button while finger 0 is still dragging a car.
        engine::Node* button = menusTagged(16).at(menu)->getChildren().at(item);
        world.harness.tap(play::PlayWorld::centerOf(button), id);
    }
    void tapRetry() { tapButton(0, 0); }
    void tapUndo(int id = 0) { tapButton(0, 1, id); }
    void tapPause() { tapButton(1, 0); }

    TileMapWorld world;
    GameLayer* layer = nullptr;
};

/// Drags on each of the play frames, so that touches pass from window points to board points at the board's
/// scale 1 and at about 0.751.
class TileMapDragTest : public TileMapPlayTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The frame size comes from the test parameter and must be known before `world` is
    // constructed.
    TileMapDragTest() : TileMapPlayTest(play::withFrame(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(Frames, TileMapDragTest, ::testing::ValuesIn(play::kPlayFrames),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return play::frameName(info.param);
                         });

// --- Fixed steps -------------------------------------------------------------------------------------------------

TEST_F(TileMapPlayTest, UpdateRunsWholeStepsAndAtMostFive)
{
    const struct {
        const char* name;
        // Frame lengths in seconds, with the number of steps expected from each in `ticks`. A half
        // step of 1/120 runs nothing and is carried over, so the second one completes a step.
        std::vector<float> frames;
        std::vector<int> ticks;
    } cases[] = {{"a tenth of a second", {0.1f}, {5}},
                 {"two half steps", {1.0f / 120, 1.0f / 120}, {0, 1}},
                 {"three steps", {0.05f}, {3}},
                 {"one step", {1.0f / 60}, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh layer each time: float sums let a second 0.1 s consume five steps, not six.
        auto* fresh = new GameLayer();
        ASSERT_TRUE(fresh->init());
        // A body without fixtures, moving at one metre a second, counts the steps.
        b2BodyDef definition;
        // A static body would not move at all, so the counter has to be dynamic.
        definition.type = b2_dynamicBody;
        b2Body* counter = fresh->getWorld()->CreateBody(&definition);
        counter->SetLinearVelocity(b2Vec2(1, 0));
        float before = 0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            fresh->update(c.frames[i]);
            // At one metre a second the distance equals the simulated time: 0.05 m divided by a
            // step of 1/60 s is 3 steps. Only x is read, so a pull along y would not change the
            // count.
            const float steps = (counter->GetPosition().x - before) / GameLayer::FIXED_TIMESTEP;
            EXPECT_NEAR(steps, static_cast<float>(c.ticks[i]), 1e-3f) << "frame " << i;
            before = counter->GetPosition().x;
        }
        // After 0.1 s about one whole step is left beyond the five that ran. It must be gone from
        // the accumulator, or the next frame would have to catch up.
        EXPECT_LT(fresh->getFixedTimestepAccumulator(), GameLayer::FIXED_TIMESTEP / 2);
        // The layer is in no scene, so this gives up the reference from `new`.
        fresh->release();
    }
}

TEST_F(TileMapPlayTest, SpeedOfTheSelectedCarIsLimitedAlongItsAxis)
{
    // Under a plain scene the game never starts: a touch selects a car and builds no joint.
    buildUnderPlainScene(kOpenStage);

    // Beyond 15 along the car's axis the speed is cut to 15 and the sideways part is set to 0, as
    // (17, 3) becomes (15, 0). Below the limit the velocity stays whole: (0.3, 10) keeps its 0.3.
    const struct {
        std::size_t car;
        b2Vec2 velocity;
        b2Vec2 limited;
    } cases[] = {{0, b2Vec2(0, 20), b2Vec2(0, 15)},
                 {0, b2Vec2(0.5f, -16), b2Vec2(0, -15)},
                 {1, b2Vec2(-18, 0), b2Vec2(-15, 0)},
                 {1, b2Vec2(17, 3), b2Vec2(15, 0)},
                 {0, b2Vec2(0.3f, 10), b2Vec2(0.3f, 10)}};
    for (const auto& c : cases) {
        EnemyBodySprite* selected = car(c.car);
        world.harness.touchDown(window(middleOf(boxOf(selected))));
        ASSERT_EQ(layer->getSelectedBody(), selected);
        EXPECT_EQ(layer->getMouseJoint(), nullptr);
        // The touched car still has a static body here, and Box2D ignores a velocity set on a
        // static body. Destroying the body and calling select() gives the car one that can move.
        selected->destroyBody();
        selected->select();
        selected->getBody()->SetLinearVelocity(c.velocity);
        // Called directly, so that exactly one fixed step lies between setting the velocity and
        // reading it.
        layer->tick(GameLayer::FIXED_TIMESTEP);
        EXPECT_NEAR(selected->getBody()->GetLinearVelocity().x, c.limited.x, 1e-4f);
        EXPECT_NEAR(selected->getBody()->GetLinearVelocity().y, c.limited.y, 1e-4f);
        // Released at rest, the car snaps in the next step and the move ends.
        selected->getBody()->SetLinearVelocity(b2Vec2(0, 0));
        world.harness.touchUp(window(middleOf(boxOf(selected))));
        layer->tick(GameLayer::FIXED_TIMESTEP);
        // Half a second for the snap and the pause after it; the next case can select a car only
        // when input is on again.
        world.harness.step(30);
        ASSERT_TRUE(layer->getIsInputEnabled());
        ASSERT_EQ(layer->getSelectedBody(), nullptr);
    }
}

// --- Drags -------------------------------------------------------------------------------------------------------

TEST_P(TileMapDragTest, AFreeCarFollowsTheFingerAndSnapsOntoItsCell)
{
    build(kOpenStage);
    EnemyBodySprite* vertical = car(0);
    const float startY = vertical->getNode()->getPositionY();
    // The body's height at rest, compared again after the drag to make sure that the car ends with
    // a shape of its original size.
    const float restingHeight = vertical->getBody()->GetFixtureList()->GetAABB(0).upperBound.y -
                                vertical->getBody()->GetFixtureList()->GetAABB(0).lowerBound.y;
    // Read before the drag, because the undo record must hold the position from which the car
    // left, not the one it reached.
    const float lastPosition = vertical->getLastPosition();

    // Its bottom ends 3 above the bottom of the cell two rows down.
    const Vec2 at = press(vertical, {Vec2(0, -2 * kPitch + 3)});
    // The joint has pulled the car down with the finger.
    EXPECT_NEAR(vertical->getNode()->getPositionY(), startY - 2 * kPitch + 3, 1);
    EXPECT_EQ(vertical->getBody()->GetType(), b2_dynamicBody);
    world.harness.touchUp(window(at));
    ASSERT_TRUE(waitForInput());

    // The car covers rows 2 and 3, so two cells further down its lower end stands on row 5.
    EXPECT_NEAR(boxOf(vertical).getMinY(), cell(0, 5).getMinY(), kTolerance);
    EXPECT_EQ(count(world.takeSounds(), kMoveSound), 1);
    b2Body* body = vertical->getBody();
    EXPECT_EQ(body->GetType(), b2_staticBody);
    // The physics world uses 32 board points to the metre; body and sprite must agree after the
    // snap.
    EXPECT_NEAR(body->GetPosition().x * 32, vertical->getNode()->getPositionX(), 1e-3f);
    EXPECT_NEAR(body->GetPosition().y * 32, vertical->getNode()->getPositionY(), 1e-3f);
    const b2AABB box = body->GetFixtureList()->GetAABB(0);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y, restingHeight, 1e-4f);
    EXPECT_EQ(layer->getMoveCount(), 1);
    ASSERT_EQ(layer->getUndoNodes().size(), 1u);
    EXPECT_EQ(layer->getUndoNodes()[0]->getStickTag(), 13);
    EXPECT_FLOAT_EQ(layer->getUndoNodes()[0]->getLastPosition(), lastPosition);
    EXPECT_NEAR(vertical->getLastPosition(), body->GetPosition().y, 1e-5f);
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
    EXPECT_FALSE(layer->getIsSnapping());
}

TEST_P(TileMapDragTest, ADragBackToTheStartCellAddsNoRecord)
{
    build(kOpenStage);
    const float startY = car(0)->getNode()->getPositionY();
    // The finger goes one cell down and back without lifting. As the car ends where it started,
    // this counts as no move and leaves nothing to undo.
    drag(car(0), {Vec2(0, -kPitch), Vec2(0, 0)});
    EXPECT_NEAR(car(0)->getNode()->getPositionY(), startY, kTolerance);
    EXPECT_EQ(layer->getMoveCount(), 0);
    EXPECT_TRUE(layer->getUndoNodes().empty());
}

TEST_P(TileMapDragTest, ADragIntoANeighbourStopsBeforeItAndEndsAtOnce)
{
    // A block two cells below the vertical car.
    build({"3,0,0,2,2,0", "0,2,0,1,2,1", "0,5,2,1,1,2"});
    // The car covers rows 2 and 3 and the block stands on row 5, so just one of the two cells
    // asked for is free.
    EnemyBodySprite* vertical = car(0);
    const Vec2 at = press(vertical, {Vec2(0, -2 * kPitch)});
    // Held against the block, on the cell before it.
    EXPECT_LT(std::fabs(boxOf(vertical).getMinY() - cell(0, 4).getMinY()), 2.5f);
    EXPECT_FALSE(layer->getIsContactFree());
    EXPECT_EQ(vertical->getBody()->GetLinearVelocity(), b2Vec2(0, 0));

    world.harness.touchUp(window(at));
    // No frame is stepped between the release and these checks: a car held by a contact ends its
    // move inside touchUp(), without a snap.
    EXPECT_TRUE(layer->getIsInputEnabled());
    EXPECT_EQ(layer->getSelectedBody(), nullptr);
    EXPECT_FALSE(layer->getIsSnapping());
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kMoveSound});
    EXPECT_EQ(vertical->getBody()->GetType(), b2_staticBody);
    EXPECT_EQ(layer->getMoveCount(), 1);
}

TEST_P(TileMapDragTest, AReleaseWhileMovingSnapsOnceTheSpeedRoundsToZero)
{
    build(kOpenStage);
    LogCapture log;
    // Twelve units a frame and no hold, so the car is still moving when the finger lifts and the
    // release has to wait.
    const Vec2 at = press(car(0), {Vec2(0, -2 * kPitch)}, 12, 0);
    world.harness.touchUp(window(at));
    EXPECT_TRUE(layer->getIsReleasePending());
    EXPECT_FALSE(layer->getIsInputEnabled());
    std::vector<std::string> speeds;
    while (layer->getIsReleasePending() && speeds.size() < 120) {
        world.harness.step();
        for (const std::string& line : log.lines()) {
            // A logged speed is told from other lines by its characters: digits, signs and at
            // least one dot. A cell tag is logged as well, but as a whole number it has no dot.
            if (line.find('.') != std::string::npos && line.find_first_not_of("-0123456789.") == std::string::npos) {
                speeds.push_back(line);
            }
        }
        // Cleared after each frame, so that a speed is not collected twice.
        log.clear();
    }
    ASSERT_FALSE(layer->getIsReleasePending());
    // One speed is not enough: with two, at least one non-zero value came before the zero that
    // ended the wait.
    ASSERT_GE(speeds.size(), 2u);
    // Every speed logged before the last was not yet 0; the last one was.
    for (std::size_t i = 0; i + 1 < speeds.size(); ++i) EXPECT_NE(std::stof(speeds[i]), 0.0f) << speeds[i];
    EXPECT_EQ(std::stof(speeds.back()), 0.0f);
    EXPECT_TRUE(layer->getIsSnapping());
    ASSERT_TRUE(waitForInput());
    EXPECT_EQ(layer->getMoveCount(), 1);
}

TEST_P(TileMapDragTest, ARefusedDirectionDoesNotMoveTheCar)
{
    // A block right above the vertical car.
    build({"3,0,0,2,2,0", "0,2,0,1,2,1", "0,1,2,1,1,2"});
    EnemyBodySprite* vertical = car(0);
    const float startY = vertical->getNode()->getPositionY();
    const Vec2 at = press(vertical, {Vec2(0, kPitch)});
    // The flags are read while the car is still held, as the touch that selected it worked them
    // out.
    EXPECT_FALSE(vertical->getMoveUp());
    EXPECT_TRUE(vertical->getMoveDown());
    EXPECT_NEAR(vertical->getNode()->getPositionY(), startY, 0.5f);
    world.harness.touchUp(window(at));
    ASSERT_TRUE(waitForInput());
    EXPECT_NEAR(vertical->getNode()->getPositionY(), startY, kTolerance);
    EXPECT_EQ(layer->getMoveCount(), 0);
}

TEST_P(TileMapDragTest, TheHitSquarePicksNearCarsAndThePlayersFirst)
{
    // A horizontal car right of the player's car, in the same row.
    build({"3,0,0,2,2,0", "0,2,0,1,2,1", "4,0,1,1,2,2"});
    const Rect vertical = boxOf(car(0));
    // 4 points outside the car's left side still selects it, while 6 points further below does
    // not, so the reach of the touch ends between the two.
    world.harness.touchDown(window(Vec2(vertical.getMinX() - 4, vertical.getMidY())));
    EXPECT_EQ(layer->getSelectedBody(), car(0));
    world.harness.touchUp(window(Vec2(vertical.getMinX() - 4, vertical.getMidY())));
    ASSERT_TRUE(waitForInput());

    // The middle of the gap between the two cars is within reach of both, so the choice shows
    // which one is looked at first.
    const Vec2 between((boxOf(player()).getMaxX() + boxOf(car(1)).getMinX()) / 2, boxOf(car(1)).getMidY());
    world.harness.touchDown(window(between));
    EXPECT_EQ(layer->getSelectedBody(), player());
    world.harness.touchUp(window(between));
    ASSERT_TRUE(waitForInput());

    world.harness.touchDown(window(Vec2(vertical.getMinX() - 6, vertical.getMidY())));
    EXPECT_EQ(layer->getSelectedBody(), nullptr);
    world.harness.touchUp(window(Vec2(vertical.getMinX() - 6, vertical.getMidY())));
}

TEST_P(TileMapDragTest, ASecondTouchWhileAMoveEndsSelectsNothing)
{
    build(kOpenStage);
    // The extra 6 points leave the car off its cell, so that a snap must follow the release and
    // both phases can be tested.
    const Vec2 at = press(car(0), {Vec2(0, -kPitch - 6)}, 12, 0);
    world.harness.touchUp(window(at));
    ASSERT_TRUE(layer->getIsReleasePending());
    // Finger 1 taps the other car while the first move is waiting to end; the selection has to
    // stay with the first car.
    world.harness.tap(window(middleOf(boxOf(car(1)))), 1);
    EXPECT_EQ(layer->getSelectedBody(), car(0));
    while (!layer->getIsSnapping() && layer->getIsReleasePending()) world.harness.step();
    // The loop above also stops if the release ends without a snap; this tells the two outcomes
    // apart.
    ASSERT_TRUE(layer->getIsSnapping());
    world.harness.tap(window(middleOf(boxOf(car(1)))), 1);
    EXPECT_EQ(layer->getSelectedBody(), car(0));
    ASSERT_TRUE(waitForInput());
    EXPECT_EQ(car(1)->getBody()->GetType(), b2_staticBody);
    EXPECT_EQ(layer->getMoveCount(), 1);
}

TEST_P(TileMapDragTest, ACancelledTouchReleasesTheCar)
{
    build(kOpenStage);
    const float startY = car(0)->getNode()->getPositionY();
    press(car(0), {Vec2(0, -kPitch)});
    world.harness.touchCancel();
    // Input is off right after the cancel: the car goes through the same ending as after a lifted
    // finger, including the snap and the counted move.
    EXPECT_FALSE(layer->getIsInputEnabled());
    ASSERT_TRUE(waitForInput());
    EXPECT_NEAR(car(0)->getNode()->getPositionY(), startY - kPitch, kTolerance);
    EXPECT_EQ(layer->getMoveCount(), 1);
}

TEST_F(TileMapPlayTest, BeforeTheGameStartsATouchSelectsButNothingMoves)
{
    buildUnderPlainScene(kOpenStage);
    const float startY = car(0)->getNode()->getPositionY();
    const Vec2 at = press(car(0), {Vec2(0, -kPitch)});
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
    EXPECT_EQ(car(0)->getBody()->GetType(), b2_staticBody);
    // With no joint built there is no motion to wait for, so the release itself clears the
    // selection.
    world.harness.touchUp(window(at));
    EXPECT_EQ(layer->getSelectedBody(), nullptr);
    EXPECT_TRUE(layer->getIsInputEnabled());
    // Compared exactly, without a tolerance, because nothing may have written the position.
    EXPECT_EQ(car(0)->getNode()->getPositionY(), startY);
}

// --- Snap geometry -----------------------------------------------------------------------------------------------

struct SnapCase {
    const char* name;
    std::size_t car;
    Vec2 drag;
    /// Where the car's reference edge (bottom, or right side) ends, from a cell.
    int cellC;
    int cellR;
    // True for the cell's top or right edge, false for its bottom or left edge.
    bool onMaxEdge;
    // The time of the snap's movement alone; the pause after it is added in the test.
    float seconds;
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

class SnapTest : public TileMapPlayTest, public ::testing::WithParamInterface<SnapCase> {};

// The times follow from 200 points a second: 10 points take 0.05 s and 5 take 0.025 s. A drag of
// 6.55 crosses the 1.55 gap and goes 5 into the next cell, which is why the car returns by 5 to
// that cell's near edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTest,
    ::testing::Values(
        // Its bottom 10 above its bottom cell's bottom: back down onto it.
        SnapCase{"UpTenFallsBackDown", 0, Vec2(0, 10), 0, 3, false, 0.05f},
        // Its bottom 5 below the next cell's top: up to that top, 1.55 into the gap.
        SnapCase{"DownIntoTheNextCellRisesToItsTop", 0, Vec2(0, -6.55f), 0, 4, true, 0.025f},
        SnapCase{"LeftTenGoesBackRight", 1, Vec2(-10, 0), 5, 5, true, 0.05f},
        SnapCase{"RightIntoTheNextCellGoesBackToItsLeft", 1, Vec2(6.55f, 0), 6, 5, false, 0.025f}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST_P(SnapTest, MovesTheEndToTheNearestCellEdge)
{
    build(kOpenStage);
    const SnapCase& c = GetParam();
    PhysicsSprite* moved = car(c.car);
    // A case moves along one axis, so a zero x means a vertical car, measured at its bottom;
    // otherwise the right side is measured.
    const bool alongY = c.drag.x == 0;
    // Slow moves and a long hold bring the car to rest under the finger, so that the distance to
    // snap is the one given in the case.
    world.harness.touchUp(window(press(moved, {c.drag}, 2, 20)));
    int snapFrames = 0;
    while (!layer->getIsInputEnabled() || layer->getSelectedBody()) {
        world.harness.step();
        // Counts the frames in which the snap is on, which includes the pause: 0.05 s and 0.1 s
        // make about 9 frames at 60 a second.
        if (layer->getIsSnapping()) ++snapFrames;
        ASSERT_LT(snapFrames, 100);
    }
    const Rect box = boxOf(moved);
    const Rect target = cell(c.cellC, c.cellR);
    if (alongY) EXPECT_NEAR(box.getMinY(), c.onMaxEdge ? target.getMaxY() : target.getMinY(), kTolerance);
    else EXPECT_NEAR(box.getMaxX(), c.onMaxEdge ? target.getMaxX() : target.getMinX(), kTolerance);
    // The move and the 0.1 s pause, within a frame.
    EXPECT_NEAR(static_cast<float>(snapFrames) / 60, c.seconds + 0.1f, 1.5f / 60);
}

TEST_F(TileMapPlayTest, ACarOffEveryCellEndsItsMoveWithoutASnap)
{
    TileMapDocument map = TileMapWorld::layout(kOpenStage);
    auto& grid = map.group("grid")->objects;
    // The cells' names number them row by row, so the multiples of seven are the leftmost column,
    // where car(0) stands. cell() cannot be used after this, as the indices have shifted.
    grid.erase(std::remove_if(grid.begin(), grid.end(), [](const auto& object) { return std::stoi(object.name) % 7 == 0; }),
               grid.end());
    build(map);
    const Vec2 at = press(car(0), {Vec2(0, -10)});
    world.harness.touchUp(window(at));
    bool snapped = false;
    for (int i = 0; i < 60 && !(layer->getIsInputEnabled() && !layer->getSelectedBody()); ++i) {
        world.harness.step();
        // Remembered over all the frames, since a snap could begin and end before the loop does.
        snapped = snapped || layer->getIsSnapping();
    }
    EXPECT_TRUE(layer->getIsInputEnabled());
    EXPECT_FALSE(snapped);
    // The move sound belongs to the release and is played even though there is no cell to snap to.
    EXPECT_EQ(count(world.takeSounds(), kMoveSound), 1);
    EXPECT_EQ(car(0)->getBody()->GetType(), b2_staticBody);
    EXPECT_EQ(layer->getMoveCount(), 0);
}

// --- Probes ------------------------------------------------------------------------------------------------------

TEST_F(TileMapPlayTest, CheckMoveableLooksAMarginBeyondBothEnds)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::size_t car;
        // For a horizontal car `up` means right and `down` means left: with a car directly to its
        // right, up is false and down is true.
        bool up;
        bool down;
    } cases[] = {
        {"a block right below", {"3,0,0,2,2,0", "0,2,0,1,2,1", "0,4,2,1,1,2"}, 0, true, false},
        {"blocks above and below", {"3,0,0,2,2,0", "0,2,0,1,2,1", "0,1,2,1,1,2", "0,4,2,1,1,3"}, 0, false, false},
        {"a block a cell away", {"3,0,0,2,2,0", "0,2,0,1,2,1", "0,5,2,1,1,2"}, 0, true, true},
        {"cars side by side", {"3,0,0,2,2,0", "0,2,0,1,2,1", "1,2,0,1,2,2"}, 0, true, true},
        {"a car right of a horizontal one", {"3,0,0,2,2,0", "1,5,1,1,2,1", "3,5,1,1,2,2"}, 0, false, true},
        {"the player's car left of a horizontal one", {"3,2,0,2,2,0", "4,2,1,1,2,1"}, 0, true, false},
        {"the player's car below a vertical one", {"3,3,0,2,2,0", "3,1,0,1,2,1"}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.lines);
        const Vec2 middle = middleOf(boxOf(car(c.car)));
        world.harness.touchDown(window(middle));
        ASSERT_EQ(layer->getSelectedBody(), car(c.car));
        // Read between touch down and touch up, since the touch is what runs the probe; the finger
        // does not move, so the car stays where the layout put it.
        EXPECT_EQ(car(c.car)->getMoveUp(), c.up);
        EXPECT_EQ(car(c.car)->getMoveDown(), c.down);
        world.harness.touchUp(window(middle));
        waitForInput();
    }
}

TEST_F(TileMapPlayTest, GetCurrentCellTakesTheCellUnderTheLowerOrRightHalf)
{
    build(kOpenStage);
    // Checked before the first touch, so this is the value without a selected car.
    EXPECT_EQ(layer->getCurrentCell(), 6);
    const struct {
        std::size_t car;
        int c;
        int r;
    } cases[] = {{0, 0, 3}, {1, 5, 5}};
    // The vertical car covers rows 2 and 3 and counts as being on row 3; the horizontal one covers
    // columns 4 and 5 and counts as being on column 5.
    for (const auto& c : cases) {
        const Vec2 middle = middleOf(boxOf(car(c.car)));
        // Opened before the touch, because the cell's tag is logged while the touch is handled.
        LogCapture log;
        world.harness.touchDown(window(middle));
        EXPECT_EQ(layer->getCurrentCell(), cellTag(c.c, c.r));
        EXPECT_TRUE(log.contains(std::to_string(cellTag(c.c, c.r))));
        world.harness.touchUp(window(middle));
        waitForInput();
    }
}

TEST_F(TileMapPlayTest, WithoutAPlayersCarOrAGoalTheStagePlays)
{
    for (const char* missing : {"player", "goal"}) {
        SCOPED_TRACE(missing);
        TileMapDocument map = TileMapWorld::layout({"3,0,0,2,2,0", "0,2,0,1,2,1", "0,4,2,1,1,2"});
        // The player's car is the first object of the "enemy" group, so erasing that one leaves
        // the other car and the block in place.
        if (std::string(missing) == "player") map.group("enemy")->objects.erase(map.group("enemy")->objects.begin());
        else map.group("goal")->objects.erase(map.group("goal")->objects.begin());
        build(map);
        ASSERT_EQ(layer->getEnemies().size(), 1u);
        EXPECT_EQ(layer->getPlayerBody() == nullptr, std::string(missing) == "player");
        // Without the player's car the hint pieces have no scale to take.
        if (!layer->getPlayerBody()) {
            for (BlockSprite* piece : layer->getHintBlocks()) EXPECT_FLOAT_EQ(piece->getScale(), 1);
        }
        // The block within a third of a cell still stops the car going down.
        const Vec2 middle = middleOf(boxOf(car(0)));
        world.harness.touchDown(window(middle));
        EXPECT_TRUE(car(0)->getMoveUp());
        EXPECT_FALSE(car(0)->getMoveDown());
        world.harness.touchUp(window(middle));
        ASSERT_TRUE(waitForInput());
        // Down is blocked, so the drag goes up, where the cell is free, to show that moves still
        // work on such a stage.
        drag(car(0), {Vec2(0, kPitch)});
        EXPECT_EQ(layer->getMoveCount(), 1);
        if (layer->getPlayerBody()) drag(layer->getPlayerBody(), {Vec2(0, -kPitch)});
        // Half a second in which a clear would show itself; neither a missing player's car nor a
        // missing goal may cause one.
        world.harness.step(30);
        EXPECT_FALSE(layer->getIsCleared());
    }
}

// --- Contacts ----------------------------------------------------------------------------------------------------

TEST_F(TileMapPlayTest, AHeadOnContactHoldsTheCarAndClearsContactFree)
{
    // Each obstacle leaves one free cell, while the drag asks for two. The car therefore moves one
    // cell, which counts as a move, and is then held.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        Vec2 drag;
    } cases[] = {
        {"a block below", {"3,0,0,2,2,0", "0,2,0,1,2,1", "0,5,2,1,1,2"}, Vec2(0, -2 * kPitch)},
        {"a block above", {"3,0,0,2,2,0", "0,3,0,1,2,1", "0,1,2,1,1,2"}, Vec2(0, 2 * kPitch)},
        {"a car on the left", {"3,0,0,2,2,0", "4,5,1,1,2,1", "1,5,1,1,2,2"}, Vec2(-2 * kPitch, 0)},
        {"a block on the right", {"3,0,0,2,2,0", "0,5,1,1,2,1", "3,5,2,1,1,2"}, Vec2(2 * kPitch, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.lines);
        const Vec2 at = press(car(0), {c.drag});
        EXPECT_FALSE(layer->getIsContactFree());
        EXPECT_EQ(car(0)->getBody()->GetLinearVelocity(), b2Vec2(0, 0));
        world.harness.touchUp(window(at));
        // The held car needs no snap, so input is back without stepping a frame.
        EXPECT_TRUE(layer->getIsInputEnabled());
        EXPECT_EQ(layer->getMoveCount(), 1);
    }
}

TEST_F(TileMapPlayTest, AStepWithoutAHeadOnContactSetsContactFree)
{
    build(kOpenStage);
    // The flag is set by a physics step, so one must run before it is read.
    world.harness.step();
    EXPECT_TRUE(layer->getIsContactFree());
    const Vec2 at = press(car(0), {Vec2(0, -kPitch)});
    EXPECT_TRUE(layer->getIsContactFree());
    world.harness.touchUp(window(at));
    ASSERT_TRUE(waitForInput());
}

// --- Undo --------------------------------------------------------------------------------------------------------

TEST_F(TileMapPlayTest, UndoWalksBackThroughTheMoves)
{
    build({"3,2,0,2,2,0", "0,3,0,1,2,1"});
    // Nothing has been moved yet: the button plays its sound and has no record to take back.
    tapUndo();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});

    EnemyBodySprite* vertical = car(0);
    const Vec2 carStart = vertical->getNode()->getPosition();
    // Two cells up and one down leave the car one cell above its start, with two records, so a
    // single undo would not bring it home.
    drag(vertical, {Vec2(0, 2 * kPitch)});
    drag(vertical, {Vec2(0, -kPitch)});
    EXPECT_EQ(layer->getMoveCount(), 2);
    EXPECT_NEAR(vertical->getNode()->getPositionY(), carStart.y + kPitch, kTolerance);

    PhysicsSprite* own = player();
    const Vec2 playerStart = own->getNode()->getPosition();
    drag(own, {Vec2(0, -2 * kPitch)});
    EXPECT_EQ(layer->getMoveCount(), 3);
    world.takeSounds();

    tapUndo();
    // The undo is given a frame to take effect before the positions are read.
    world.harness.step();
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    // The origin is kept in metres, hence the factor 32; for a vertical car it is the x that must
    // not change.
    EXPECT_NEAR(own->getNode()->getPositionX(), own->getOriginPosition() * 32, kTolerance);
    EXPECT_NEAR(own->getNode()->getPositionX(), playerStart.x, kTolerance);
    EXPECT_NEAR(own->getNode()->getPositionY(), playerStart.y, kTolerance);
    // The records are taken back newest first: the player's move is already undone, and these two
    // reverse the car's second and first moves.
    tapUndo();
    tapUndo();
    world.harness.step();
    EXPECT_NEAR(vertical->getNode()->getPositionX(), carStart.x, kTolerance);
    EXPECT_NEAR(vertical->getNode()->getPositionY(), carStart.y, kTolerance);
    EXPECT_EQ(layer->getMoveCount(), 0);
    EXPECT_TRUE(layer->getUndoNodes().empty());
    EXPECT_TRUE(vertical->getBody()->IsEnabled());
    // One tap more than there are records; the count must stay at 0 and not go below it.
    tapUndo();
    EXPECT_EQ(layer->getMoveCount(), 0);
}

TEST_F(TileMapPlayTest, UndoDuringADragOrASnapOnlyPlaysItsSound)
{
    build(kOpenStage);
    // Leaves one record behind, so that there is something the refused undo could wrongly take
    // back.
    drag(car(0), {Vec2(0, -kPitch)});
    ASSERT_EQ(layer->getUndoNodes().size(), 1u);
    const float movedY = car(0)->getNode()->getPositionY();
    const float horizontalX = car(1)->getNode()->getPositionX();
    world.takeSounds();

    // A second finger on the back button while the first drags the other car.
    const Vec2 at = press(car(1), {Vec2(-kPitch, 0)});
    // Finger 1 is used because finger 0 still holds the other car.
    tapUndo(1);
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    world.harness.step();
    // An exact comparison: an undo that was carried out would move car(0) back by a whole cell.
    EXPECT_EQ(car(0)->getNode()->getPositionY(), movedY);
    // ... and while it snaps.
    world.harness.touchUp(window(at));
    while (!layer->getIsSnapping() && layer->getIsReleasePending()) world.harness.step();
    ASSERT_TRUE(layer->getIsSnapping());
    tapUndo(1);
    world.harness.step();
    EXPECT_EQ(car(0)->getNode()->getPositionY(), movedY);
    ASSERT_TRUE(waitForInput());
    EXPECT_NEAR(car(1)->getNode()->getPositionX(), horizontalX - kPitch, kTolerance);
    // The record from before the drag has survived both taps, and the finished drag has added its
    // own.
    EXPECT_EQ(layer->getUndoNodes().size(), 2u);
    EXPECT_EQ(layer->getMoveCount(), 2);
}

// --- The clear ---------------------------------------------------------------------------------------------------

TEST_P(TileMapDragTest, ThePlayersCarLeavingTheBoardClearsTheStage)
{
    build({"3,5,0,2,2,0", "0,2,0,1,2,1", "5,2,1,1,2,2", "6,6,2,1,1,3"});
    world.takeSounds();
    LogCapture log;
    PhysicsSprite* own = player();
    const Vec2 start = middleOf(boxOf(own));
    world.harness.touchDown(window(start));
    world.harness.step();
    int frames = 0;
    // The finger goes down 4 points a frame until the layer reports the clear. The limit of 60
    // frames ends the loop if that does not happen, and the next check then fails.
    for (float down = 4; !layer->getIsCleared() && frames < 60; down += 4, ++frames) {
        world.harness.touchMove(window(start - Vec2(0, down)));
        world.harness.step();
    }
    ASSERT_TRUE(layer->getIsCleared());
    // The clear drops the joint while the finger is still down, and the other pieces lose their
    // bodies, so nothing of them is left to collide with the leaving car.
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
    for (EnemyBodySprite* piece : layer->getEnemies()) EXPECT_EQ(piece->getBody(), nullptr);
    for (EnemyBodySprite* piece : layer->getBlocks()) EXPECT_EQ(piece->getBody(), nullptr);
    const std::vector<std::string> sounds = world.takeSounds();
    EXPECT_TRUE(play::PlayWorld::has(sounds, "stopBackgroundMusic"));
    EXPECT_TRUE(play::PlayWorld::has(sounds, kClearSound));
    world.harness.touchUp(window(start));

    // Retry, undo, touches and pause are refused until the game ends.
    engine::Scene* scene = world.harness.director()->getRunningScene();
    tapRetry();
    tapPause();
    tapUndo();
    world.harness.tap(window(middleOf(boxOf(car(0)))));
    EXPECT_EQ(layer->getSelectedBody(), own);
    // Three header buttons were tapped but one sound is recorded. It fits the back button, which
    // sounds even when it undoes nothing.
    EXPECT_EQ(world.takeSounds(), std::vector<std::string>{kButtonSound});
    world.harness.step();
    EXPECT_EQ(world.harness.director()->getRunningScene(), scene);
    EXPECT_EQ(scene->getChildByTag(303), nullptr);

    // It drives off at a steady speed.
    world.harness.step(10);
    std::vector<float> steps;
    for (int i = 0; i < 3; ++i) {
        const float y = own->getNode()->getPositionY();
        world.harness.step();
        // Movement is downwards, so the earlier y less the later one gives a positive distance per
        // frame.
        steps.push_back(y - own->getNode()->getPositionY());
    }
    for (float step : steps) EXPECT_NEAR(step, steps.front(), 1e-3f);
    EXPECT_GT(steps.front(), 9);

    // 14 frames have passed since the clear.
    int sinceClear = 14;
    while (!log.contains("GameScene: level 1, stage 1 cleared") && sinceClear < 120) {
        world.harness.step();
        ++sinceClear;
    }
    // The game ends about one second, 60 frames, after the clear, give or take a frame.
    EXPECT_NEAR(sinceClear, 60, 1);
    // Gives the change to the next scene time to finish; `scene` and the pieces must not be used
    // after this.
    world.harness.stepSeconds(0.75f);
    EXPECT_EQ(dynamic_cast<GameScene*>(world.harness.director()->getRunningScene()), nullptr);
    int clears = 0;
    // A comparison adds 1 for a line that matches as a whole, so the sum shows that the stage was
    // reported as cleared exactly once.
    for (const std::string& line : log.lines()) clears += line == "GameScene: level 1, stage 1 cleared";
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(world.manager()->isClearStage(1, 1));
}

} // namespace
