/*
 * Checks how a block sprite turns its model into a picture, a position and a set of covered cells,
 * and how a dragged block settles back on the grid. The fixture registers the block pictures at
 * their true sizes, and `block` builds sprites from them. Expected positions come from the
 * literals in `cornerOf`, so a mistake in the geometry code cannot cancel itself out. Drags are
 * imitated by setting the position directly and then calling `setFixedPosition`.
 */
#include "Game/Sprite/BlockSprite.h"

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

// An absolute margin for float rounding, far smaller than the 1.55 gap, so a corner that is off by
// one gap still fails.
constexpr float kTolerance = 1e-3f;

/// The extent of a picture that covers `cells` cells: whole cells and the gaps between them.
float extentOf(int cells)
{
    // Three cells give 40 * 3 + 1.55 * 2 = 123.1, and one cell gives 40 with no gap.
    return 40 * cells + 1.55f * (cells - 1);
}

/// Blocks drawn from a sheet of the game's six block pictures, each exactly as large as the cells it covers.
class BlockSpriteTest : public ::testing::Test {
protected:
    BlockSpriteTest()
    {
        // The frames all start at (0, 0) of one white texture and overlap. That is enough because
        // the tests compare frame objects and sizes, not pixels, and the longest side, 123.1, fits
        // into 256.
        engine::Texture2D* texture = engine::Texture2D::createWithImage(
            engine::testing::makeImage(256, 256, [](int, int) { return engine::Color4B(255, 255, 255, 255); }));
        addFrame(texture, "main_player.png", 1, 2);
        addFrame(texture, "main_enemy_1.png", 1, 2);
        addFrame(texture, "main_enemy_2.png", 1, 3);
        addFrame(texture, "main_enemy_3.png", 2, 1);
        addFrame(texture, "main_enemy_4.png", 3, 1);
        addFrame(texture, "main_enemy_5.png", 1, 1);
        win = engine::Director::getInstance()->getWinSize();
    }

    void addFrame(engine::Texture2D* texture, const std::string& name, int columns, int rows)
    {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, extentOf(columns), extentOf(rows))), name);
    }

    BlockSprite* block(int x, int y, BlockType type, BlockKind kind, int length)
    {
        BlockSprite* sprite = BlockSprite::createWithModel(BlockModel(x, y, type, kind, length));
        // A null sprite is recorded as a failure but still returned, so callers assert on it
        // before using it.
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }

    /// Where a block on cell (col, row) has its top-left corner.
    Vec2 cornerOf(int col, int row) const
    {
        // 41.55 is a cell of 40 plus its gap of 1.55. Cell (3, 5) therefore has its corner 145.1 -
        // 124.65 = 20.45 left of the window's middle and 207.75 - 151.2 = 56.55 below it.
        return Vec2(win.width / 2 - 145.1f + 41.55f * col, win.height / 2 + 151.2f - 41.55f * row);
    }

    // Declared as a member so that it exists before the constructor's body, which already uses the
    // frame cache and the director.
    engine::testing::Harness harness;
    engine::Size win;
};

// A macro rather than a function, so that a failure names the line of the test. `actual` and
// `expected` are expanded twice and should have no side effects.
#define EXPECT_VEC_NEAR(actual, expected)                                                                         \
    do {                                                                                                           \
        EXPECT_NEAR((actual).x, (expected).x, kTolerance);                                                         \
        EXPECT_NEAR((actual).y, (expected).y, kTolerance);                                                         \
    } while (0)

TEST_F(BlockSpriteTest, PictureFollowsKindTypeAndLength)
{
    struct Case {
        int kind, type, length;
        const char* frame;
    };
    // The player's picture ignores type and length. An obstacle has its own picture only when it
    // is vertical or horizontal and 2 or 3 long; every other combination, including unknown kinds
    // and types, falls back to "main_enemy_5.png".
    const Case cases[] = {
        {1, 0, 2, "main_enemy_1.png"}, {1, 0, 3, "main_enemy_2.png"}, {1, 1, 2, "main_enemy_3.png"},
        {1, 1, 3, "main_enemy_4.png"}, {1, 2, 1, "main_enemy_5.png"}, {1, 2, 3, "main_enemy_5.png"},
        {2, 0, 2, "main_player.png"},  {2, 1, 3, "main_player.png"},  {2, 2, 1, "main_player.png"},
        {1, 0, 4, "main_enemy_5.png"}, {1, 1, 1, "main_enemy_5.png"}, {0, 0, 2, "main_enemy_5.png"},
        {3, 1, 2, "main_enemy_5.png"}, {1, 7, 2, "main_enemy_5.png"},
    };
    for (const Case& c : cases) {
        BlockSprite* sprite = block(0, 0, static_cast<BlockType>(c.type), static_cast<BlockKind>(c.kind), c.length);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame))
            << "kind " << c.kind << " type " << c.type << " length " << c.length << " wants " << c.frame;
    }
}

// Calls `createWithModel` directly, because `block` would report the expected null as a failure.
// The vertical obstacle of length 4 also needs the removed fallback picture, while the one of
// length 2 has its own and must still be created.
TEST_F(BlockSpriteTest, MissingPictureGivesNoBlock)
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("main_enemy_5.png");
    EXPECT_EQ(BlockSprite::createWithModel(BlockModel(0, 0, BlockTypeFixed, BlockKindObstacle, 1)), nullptr);
    EXPECT_EQ(BlockSprite::createWithModel(BlockModel(0, 0, BlockTypeVertical, BlockKindObstacle, 4)), nullptr);
    EXPECT_NE(BlockSprite::createWithModel(BlockModel(0, 0, BlockTypeVertical, BlockKindObstacle, 2)), nullptr);
}

TEST_F(BlockSpriteTest, NewBlockStandsOnItsModelsCell)
{
    BlockModel model(3, 5, BlockTypeHorizontal, BlockKindObstacle, 2);
    // These two values differ from what the constructor call states, so finding them in
    // `getBlockMod` below shows that the whole model was taken over, not just its cell and length.
    model.setIsTileMap(true);
    model.setHintIndex(41);
    BlockSprite* sprite = BlockSprite::createWithModel(model);
    ASSERT_NE(sprite, nullptr);

    EXPECT_EQ(sprite->getId(), 0);
    EXPECT_EQ(sprite->getStartX(), 3);
    EXPECT_EQ(sprite->getLastX(), 3);
    EXPECT_EQ(sprite->getCurrentX(), 3);
    EXPECT_EQ(sprite->getStartY(), 5);
    EXPECT_EQ(sprite->getLastY(), 5);
    EXPECT_EQ(sprite->getCurrentY(), 5);
    EXPECT_EQ(sprite->getLength(), 2);
    EXPECT_EQ(sprite->getBlockType(), BlockTypeHorizontal);
    EXPECT_EQ(sprite->getBlockKind(), BlockKindObstacle);
    EXPECT_FALSE(sprite->checkBlockHasMove());

    EXPECT_FLOAT_EQ(sprite->getWidthBlock(), 40);
    EXPECT_FLOAT_EQ(sprite->getSizeX(), 1.55f);
    EXPECT_FLOAT_EQ(sprite->getSizeY(), 1.55f);
    // At scale 1 these are 3.5 * 40 + 3 * 1.55 + 2 = 146.65 and 4 * 40 + 4 * 1.55 - 15 = 151.2.
    EXPECT_NEAR(sprite->getDistanceX(), 146.65f, kTolerance);
    EXPECT_NEAR(sprite->getDistanceY(), 151.2f, kTolerance);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1);
    // With this anchor the node's position is the block's top-left corner, which the position
    // checks in these tests rely on.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_VEC_NEAR(sprite->getPosition(), Vec2(win.width / 2 - 145.1f + 124.65f, win.height / 2 + 151.2f - 207.75f));

    const BlockModel copy = sprite->getBlockMod();
    EXPECT_TRUE(copy.getIsTileMap());
    EXPECT_EQ(copy.getHintIndex(), 41);
    EXPECT_EQ(copy.getX(), 3);
    EXPECT_EQ(copy.getY(), 5);
    EXPECT_EQ(copy.getLength(), 2);
}

TEST_F(BlockSpriteTest, PlacingOnACellPutsTheCornerThereAndForgetsTheOldCell)
{
    BlockSprite* sprite = block(3, 3, BlockTypeVertical, BlockKindObstacle, 2);
    ASSERT_NE(sprite, nullptr);
    // Row 6 is included although a vertical block of length 2 would then reach row 7: placing is
    // expected to follow the given cell without checking the board's edge.
    const int cells[][2] = {{0, 0}, {6, 0}, {0, 6}, {6, 6}, {2, 4}, {5, 1}};
    for (const auto& cell : cells) {
        sprite->setCurrentX(cell[0]);
        sprite->setCurrentY(cell[1]);
        sprite->setPositionByCell();
        EXPECT_VEC_NEAR(sprite->getPosition(), cornerOf(cell[0], cell[1]));
        // Placing also makes the new cell the last one, so the block does not count as moved
        // afterwards.
        EXPECT_EQ(sprite->getLastX(), cell[0]);
        EXPECT_EQ(sprite->getLastY(), cell[1]);
        EXPECT_FALSE(sprite->checkBlockHasMove());
    }
}

TEST_F(BlockSpriteTest, CellTestCoversExactlyTheBlocksCells)
{
    struct Case {
        int x, y;
        BlockType type;
        BlockKind kind;
        int length;
    };
    const Case cases[] = {
        {3, 0, BlockTypeVertical, BlockKindPlayer, 2},    {0, 4, BlockTypeVertical, BlockKindObstacle, 3},
        {6, 5, BlockTypeVertical, BlockKindObstacle, 2},  {2, 4, BlockTypeHorizontal, BlockKindObstacle, 3},
        {5, 6, BlockTypeHorizontal, BlockKindObstacle, 2}, {0, 0, BlockTypeHorizontal, BlockKindObstacle, 2},
        {6, 6, BlockTypeFixed, BlockKindObstacle, 1},     {0, 0, BlockTypeFixed, BlockKindObstacle, 1},
    };
    for (const Case& c : cases) {
        BlockSprite* sprite = block(c.x, c.y, c.type, c.kind, c.length);
        ASSERT_NE(sprite, nullptr);
        // A block extends along its own axis only. A fixed one covers a single cell, whatever its
        // length.
        const int columns = c.type == BlockTypeHorizontal ? c.length : 1;
        const int rows = c.type == BlockTypeVertical ? c.length : 1;
        // The loops run one past the last cell, 6, to catch a block that reaches too far. The
        // horizontal block at (5, 6) covers columns 5 and 6 and must not claim column 7.
        for (int col = 0; col <= 7; ++col) {
            for (int row = 0; row <= 7; ++row) {
                const bool covered = col >= c.x && col < c.x + columns && row >= c.y && row < c.y + rows;
                EXPECT_EQ(sprite->checkBlockIn(col, row), covered)
                    << "block at (" << c.x << ", " << c.y << ") type " << c.type << " length " << c.length
                    << ", cell (" << col << ", " << row << ")";
            }
        }
    }
}

TEST_F(BlockSpriteTest, ReleasedBlockSnapsByHowFarItWasDragged)
{
    struct Case {
        BlockType type;
        float dx, dy;
        int col, row;
    };
    // The block starts on (3, 3). A placed corner lies a gap inside its cell, so the distances differ by direction.
    const Case cases[] = {
        {BlockTypeHorizontal, 19, 0, 3, 3},  {BlockTypeHorizontal, 20, 0, 4, 3},
        {BlockTypeHorizontal, -22, 0, 3, 3}, {BlockTypeHorizontal, -23, 0, 2, 3},
        {BlockTypeHorizontal, 60, 0, 4, 3},  {BlockTypeHorizontal, 0, 0, 3, 3},
        {BlockTypeVertical, 0, -19, 3, 3},   {BlockTypeVertical, 0, -20, 3, 4},
        {BlockTypeVertical, 0, 22, 3, 3},    {BlockTypeVertical, 0, 23, 3, 2},
        {BlockTypeVertical, 0, -62, 3, 5},   {BlockTypeVertical, 0, 0, 3, 3},
        {BlockTypeHorizontal, 0, 30, 3, 3},  {BlockTypeVertical, 30, 0, 3, 3},
    };
    for (const Case& c : cases) {
        BlockSprite* sprite = block(3, 3, c.type, BlockKindObstacle, 2);
        ASSERT_NE(sprite, nullptr);
        const Vec2 dragged = cornerOf(3, 3) + Vec2(c.dx, c.dy);
        sprite->setPosition(dragged);
        sprite->setFixedPosition();
        const std::string where = "type " + std::to_string(c.type) + " dragged by (" + std::to_string(c.dx) + ", " +
                                  std::to_string(c.dy) + ")";
        EXPECT_EQ(sprite->getCurrentX(), c.col) << where;
        EXPECT_EQ(sprite->getCurrentY(), c.row) << where;
        // Snapping changes the current cell only. The last cell stays at the start of the drag,
        // and the difference between the two is what `checkBlockHasMove` reports.
        EXPECT_EQ(sprite->getLastX(), 3) << where;
        EXPECT_EQ(sprite->getLastY(), 3) << where;
        EXPECT_EQ(sprite->checkBlockHasMove(), c.col != 3 || c.row != 3) << where;
        // Only the block's own axis snaps; the other coordinate stays where the drag left it.
        const Vec2 snapped = c.type == BlockTypeHorizontal ? Vec2(cornerOf(c.col, c.row).x, dragged.y)
                                                           : Vec2(dragged.x, cornerOf(c.col, c.row).y);
        EXPECT_VEC_NEAR(sprite->getPosition(), snapped);
    }
}

// Both ties are expected to go to the higher-numbered boundary. Since row boundaries count
// upwards, that is the smaller row for a vertical block.
TEST_F(BlockSpriteTest, HalfWayGoesRightOrUp)
{
    BlockSprite* horizontal = block(5, 2, BlockTypeHorizontal, BlockKindObstacle, 2);
    BlockSprite* vertical = block(2, 6, BlockTypeVertical, BlockKindObstacle, 2);
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(vertical, nullptr);

    // Half-way between the boundaries of columns 5 and 6, taken the way the block measures them.
    const float left = horizontal->getBoardGeometry().columnBoundary(5);
    const float right = horizontal->getBoardGeometry().columnBoundary(6);
    const float midX = (left + right) / 2;
    // Confirms that rounding left the midpoint equally far from both sides; otherwise the test
    // would only check the nearest boundary.
    ASSERT_EQ(std::fabs(midX - left), std::fabs(midX - right));
    horizontal->setPositionX(midX);
    horizontal->setFixedPosition();
    EXPECT_EQ(horizontal->getCurrentX(), 6);
    EXPECT_NEAR(horizontal->getPositionX(), cornerOf(6, 2).x, kTolerance);

    // Half-way between the boundaries just above rows 6 and 5.
    const float lower = vertical->getBoardGeometry().rowBoundary(1);
    const float upper = vertical->getBoardGeometry().rowBoundary(2);
    const float midY = (lower + upper) / 2;
    ASSERT_EQ(std::fabs(midY - lower), std::fabs(midY - upper));
    vertical->setPositionY(midY);
    vertical->setFixedPosition();
    EXPECT_EQ(vertical->getCurrentY(), 5);
    EXPECT_NEAR(vertical->getPositionY(), cornerOf(2, 5).y, kTolerance);
}

TEST_F(BlockSpriteTest, FixedBlockNeverSnaps)
{
    BlockSprite* stone = block(4, 4, BlockTypeFixed, BlockKindObstacle, 1);
    ASSERT_NE(stone, nullptr);
    // A push of 30 on both axes is beyond the roughly 20 at which a movable block would change its
    // cell, so staying put is due to the type.
    const Vec2 pushed = cornerOf(4, 4) + Vec2(30, -30);
    stone->setPosition(pushed);
    stone->setFixedPosition();
    // Compared exactly, without a tolerance, because the position must not be written at all.
    EXPECT_EQ(stone->getPosition(), pushed);
    EXPECT_EQ(stone->getCurrentX(), 4);
    EXPECT_EQ(stone->getCurrentY(), 4);
    EXPECT_FALSE(stone->checkBlockHasMove());
}

TEST_F(BlockSpriteTest, BlockDraggedOffTheBoardKeepsItsCell)
{
    BlockSprite* horizontal = block(3, 3, BlockTypeHorizontal, BlockKindObstacle, 2);
    BlockSprite* vertical = block(3, 3, BlockTypeVertical, BlockKindObstacle, 2);
    ASSERT_NE(horizontal, nullptr);
    ASSERT_NE(vertical, nullptr);
    // 100 beyond the window's right and top edges. Choosing simply the nearest boundary would pull
    // the blocks to the edge of the board, so this expects snapping to have a limited reach:
    // outside it both cell and position stay as they were.
    const Vec2 farAway(win.width + 100, win.height + 100);
    horizontal->setPosition(farAway);
    vertical->setPosition(farAway);
    horizontal->setFixedPosition();
    vertical->setFixedPosition();
    EXPECT_EQ(horizontal->getCurrentX(), 3);
    EXPECT_EQ(vertical->getCurrentY(), 3);
    EXPECT_EQ(horizontal->getPosition(), farAway);
    EXPECT_EQ(vertical->getPosition(), farAway);
}

TEST_F(BlockSpriteTest, EndTestFindsAnEndInsideTheOtherBlock)
{
    struct Case {
        const char* what;
        BlockModel mover, other;
        bool hit;
    };
    // In the first two cases the blocks share cell (2, 2), once as the mover's far end and once as
    // its near end. The neighbour cases put the other block in the very next cell, only a gap of
    // 1.55 away, where a probe placed too far out would report a false hit. The fixed pair shares
    // cell (5, 5).
    const Case cases[] = {
        {"horizontal, far end inside", {1, 2, BlockTypeHorizontal, BlockKindObstacle, 2},
         {2, 1, BlockTypeVertical, BlockKindObstacle, 2}, true},
        {"horizontal, near end inside", {2, 2, BlockTypeHorizontal, BlockKindObstacle, 2},
         {2, 1, BlockTypeVertical, BlockKindObstacle, 2}, true},
        // The far probe lies in the gap before the next cell, so a neighbour is not a collision.
        {"horizontal, neighbour to the right", {1, 2, BlockTypeHorizontal, BlockKindObstacle, 2},
         {3, 1, BlockTypeVertical, BlockKindObstacle, 2}, false},
        {"vertical, far end inside", {4, 1, BlockTypeVertical, BlockKindObstacle, 2},
         {3, 2, BlockTypeHorizontal, BlockKindObstacle, 2}, true},
        {"vertical, neighbour below", {4, 1, BlockTypeVertical, BlockKindObstacle, 2},
         {3, 3, BlockTypeHorizontal, BlockKindObstacle, 2}, false},
        {"fixed probes like a vertical one", {5, 5, BlockTypeFixed, BlockKindObstacle, 1},
         {5, 5, BlockTypeFixed, BlockKindObstacle, 1}, true},
        {"apart", {0, 0, BlockTypeHorizontal, BlockKindObstacle, 3},
         {6, 6, BlockTypeFixed, BlockKindObstacle, 1}, false},
    };
    for (const Case& c : cases) {
        BlockSprite* mover = BlockSprite::createWithModel(c.mover);
        BlockSprite* other = BlockSprite::createWithModel(c.other);
        ASSERT_NE(mover, nullptr) << c.what;
        ASSERT_NE(other, nullptr) << c.what;
        // Only the mover's ends are probed, so the order of the two blocks matters: `mover` is the
        // one asking and `other` the one being tested.
        EXPECT_EQ(mover->checkCollisionWithBlock(other), c.hit) << c.what;
    }
}

} // namespace
