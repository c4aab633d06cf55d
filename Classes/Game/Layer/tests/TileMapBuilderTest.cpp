/*
 * Builds game layers from tile maps and compares the board pieces, sprites, physics bodies, tags
 * and log lines with the stage lines the maps were made from. A test either runs the shipped maps
 * or edits a small layout, which has to be written before its stage is run. Expected places come
 * from the board geometry by column and row, while bodies are measured in Box2D units, 32 board
 * points to one. Objects of the "enemy" group start with the player, so index 1 is the first other
 * car.
 */
#include "Game/Layer/tests/TileMapWorld.h"

#include "Game/Extension/GB2ShapeCache-x.h"
#include "Game/Sprite/BlockSprite.h"
#include "Game/Sprite/BoardGeometry.h"
#include "Game/Sprite/CellSprite.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Game/Sprite/PlayerBodySprite.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TMXTiledMap.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::testing::LogCapture;
using tilemap::TileMapWorld;

/// The middle of cell (`col`, `row`) in board points, which are window points at the harness's frame.
Vec2 cellMiddle(int col, int row)
{
    // cellCorner gives the top left corner and y points up, so the middle is half a cell to the
    // right and half a cell down.
    const BoardGeometry cells(engine::Director::getInstance()->getWinSize(), 1);
    const float half = cells.widthBlock / 2;
    return cells.cellCorner(col, row) + Vec2(half, -half);
}

/// The middle of the cells a piece of stage line fields (x, y, type, length) covers.
Vec2 middleOf(int x, int y, int type, int length)
{
    const Vec2 first = cellMiddle(x, y);
    // Type 1 runs along the row and type 0 down the column; type 2 stays on its one cell. For x 1,
    // y 2, type 1, length 3 the end cells are columns 1 and 3, so the middle is that of column 2.
    const Vec2 last = cellMiddle(x + (type == 1 ? length - 1 : 0), y + (type == 0 ? length - 1 : 0));
    return Vec2((first.x + last.x) / 2, (first.y + last.y) / 2);
}

bool near(const Vec2& a, const Vec2& b)
{
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

/// The body's box height in design units, without Box2D's polygon skin.
float bodyHeight(b2Body* body)
{
    // Box2D grows a polygon's box by its radius on every side, so twice the radius comes off the
    // height before the 32 turns it into design units. Only the first fixture is measured, and the
    // body must have one.
    const b2AABB box = body->GetFixtureList()->GetAABB(0);
    return (box.upperBound.y - box.lowerBound.y - 2 * b2_polygonRadius) * 32;
}

class TileMapBuilderTest : public ::testing::Test {
protected:
    // Writes the map under play number `n` first, since running the stage is what reads it.
    GameLayer* build(int n, const TileMapDocument& map)
    {
        world.writeMap(n, map);
        return TileMapWorld::layerOf(world.runStage(n));
    }

    TileMapWorld world;
};

// Every shipped stage stands where its lines say, as board pieces, sprites and static bodies.
TEST_F(TileMapBuilderTest, EachBuiltMapStandsOnItsCells)
{
    world.useShippedData();
    const engine::ValueVector shipped = engine::FileUtils::getInstance()->getValueVectorFromFile("mode_tilemap.plist");
    for (int n = 1; n <= 180; ++n) {
        SCOPED_TRACE(n);
        GameLayer* layer = TileMapWorld::layerOf(world.runStage(n));
        ASSERT_NE(layer, nullptr);
        const engine::ValueVector& lines = shipped[n - 1].asValueVector();
        // The loop below indexes the hint blocks by line, so a differing count has to stop the
        // test here.
        ASSERT_EQ(layer->getHintBlocks().size(), lines.size());

        // The player comes first, then the enemies, in the order in which the lines name the cars.
        std::vector<engine::Node*> cars = {layer->getPlayerBody()->getNode()};
        for (EnemyBodySprite* enemy : layer->getEnemies()) cars.push_back(enemy->getNode());
        std::size_t car = 0;
        std::size_t block = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<std::string> fields;
            DataHelper::split(fields, lines[i].asString(), ',');
            const int x = std::stoi(fields[0]), y = std::stoi(fields[1]), type = std::stoi(fields[2]);
            const int kind = std::stoi(fields[3]), length = std::stoi(fields[4]);
            const BlockModel model = layer->getHintBlocks().at(i)->getBlockMod();
            EXPECT_EQ(model.getX(), x);
            EXPECT_EQ(model.getY(), y);
            EXPECT_EQ(model.getBlockType(), type);
            EXPECT_EQ(model.getBlockKind(), kind);
            EXPECT_EQ(model.getLength(), length);
            // Ids run on through cars and blocks alike, in line order.
            EXPECT_EQ(layer->getHintBlocks().at(i)->getId(), static_cast<int>(i));
            // Blocks and cars are kept in separate lists, so each has its own counter, and a line
            // takes the next entry of the list its type belongs to.
            engine::Node* node = type == 2 ? layer->getBlocks().at(block++)->getNode() : cars.at(car++);
            EXPECT_TRUE(near(node->getPosition(), middleOf(x, y, type, length))) << lines[i].asString();
        }
        // All cars must have been used up, so the layer holds none that the lines lack.
        EXPECT_EQ(car, cars.size());
        // Beyond the blocks of the lines there are 27 walls: a 7 x 7 board has 4 * 7 = 28 cells
        // along its sides, less one for the exit.
        EXPECT_EQ(layer->getBlocks().size(), block + 27);

        std::vector<PhysicsSprite*> bodies = {layer->getPlayerBody()};
        bodies.insert(bodies.end(), layer->getEnemies().begin(), layer->getEnemies().end());
        bodies.insert(bodies.end(), layer->getBlocks().begin(), layer->getBlocks().end());
        for (PhysicsSprite* body : bodies) {
            EXPECT_EQ(body->getBody()->GetType(), b2_staticBody);
            const Vec2 at = body->getNode()->getPosition();
            EXPECT_TRUE(near(Vec2(body->getBody()->GetPosition().x, body->getBody()->GetPosition().y),
                             Vec2(at.x / 32, at.y / 32)));
        }
        ASSERT_EQ(layer->getCells().size(), 49u);
        // Cells are numbered row by row: k = 10 is column 10 % 7 = 3, row 10 / 7 = 1.
        for (int k = 0; k < 49; ++k) EXPECT_TRUE(near(layer->getCells().at(k)->getPosition(), middleOf(k % 7, k / 7, 2, 1)));
        EXPECT_FLOAT_EQ(layer->getGoalExtraHeight(), 2.1f);
        EXPECT_FLOAT_EQ(layer->getGoalExtraWidth(), 2.1f);
    }
}

TEST_F(TileMapBuilderTest, MapsAreNamedByPlayNumberWithTheFirstAsFallBack)
{
    EXPECT_EQ(GameLayer::mapFileName(9), "maps/stage_009.tmx");
    EXPECT_EQ(GameLayer::mapFileName(10), "maps/stage_010.tmx");
    EXPECT_EQ(GameLayer::mapFileName(100), "maps/stage_100.tmx");

    // The two maps differ in the player's column, 2 against 5, which tells which of them was
    // built.
    world.writeMap(1, TileMapWorld::layout({"2,0,0,2,2,0"}));
    world.writeMap(100, TileMapWorld::layout({"5,0,0,2,2,0"}));
    // Level 2 stage 40 is play number 100.
    GameLayer* hundred = TileMapWorld::layerOf(world.runStage(100));
    EXPECT_EQ(hundred->getHintBlocks().at(0)->getBlockMod().getX(), 5);
    LogCapture log;
    // There is no map for 181, so column 2 shows that the first map was taken; the log check after
    // it shows that this happens without a message.
    GameLayer* fallBack = TileMapWorld::layerOf(world.runStage(181));
    EXPECT_EQ(fallBack->getHintBlocks().at(0)->getBlockMod().getX(), 2);
    EXPECT_FALSE(log.contains("GameLayer"));
}

TEST_F(TileMapBuilderTest, WithoutEvenTheFirstMapNoStageIsBuilt)
{
    // Leaves only the fixture maps in reach, and none has been written, so both the stage's own
    // map and the fall back are missing.
    world.searchFixturesFirst(false);
    LogCapture log;
    GameLayer* layer = TileMapWorld::layerOf(world.runStage(5));
    ASSERT_NE(layer, nullptr);
    // The play scene's own board layer, removed by the helper, logs its missing data too.
    std::vector<std::string> layerLines;
    for (const std::string& line : log.lines()) {
        // rfind from position 0 can match only at the start of the line, so this keeps the lines
        // that begin with the layer's prefix.
        if (line.rfind("GameLayer: ", 0) == 0) layerLines.push_back(line);
    }
    EXPECT_EQ(layerLines, std::vector<std::string>{"GameLayer: neither maps/stage_005.tmx nor maps/stage_001.tmx "
                                                   "can be loaded; no stage is built"});
    EXPECT_EQ(layer->getBoard()->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getPlayerBody(), nullptr);
    // Frames must also run on a layer that has no player.
    world.harness.step(3);
}

TEST_F(TileMapBuilderTest, CarsThenCellsCountTagsFromThirteen)
{
    GameLayer* layer = build(1, TileMapWorld::layout(
        {"0,0,0,2,2,0", "1,0,0,1,2,1", "2,0,0,1,3,2", "3,0,1,1,2,3", "3,1,1,1,3,4", "1,3,0,1,2,5", "6,6,2,1,1,6"}));
    ASSERT_EQ(layer->getEnemies().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(layer->getEnemies()[i]->getNode()->getTag(), 13 + i);
    // Five enemies take tags 13 to 17, so the cells begin at 13 + 5 = 18 and end at 18 + 48 = 66.
    EXPECT_EQ(layer->getCells().at(0)->getTag(), 18);
    EXPECT_EQ(layer->getCells().at(48)->getTag(), 18 + 48);
    EXPECT_EQ(layer->getPlayerBody()->getNode()->getTag(), 6);
    for (EnemyBodySprite* block : layer->getBlocks()) EXPECT_EQ(block->getNode()->getTag(), 7);
    EXPECT_NE(layer->getBoard()->getChildByTag(3), nullptr);
    EXPECT_NE(layer->getBoard()->getChildByTag(4), nullptr);
    EXPECT_FALSE(layer->getBoard()->getChildByTag(5)->isVisible());
}

TEST_F(TileMapBuilderTest, TheFirstCarOfAPictureSetsItsShapes)
{
    TileMapDocument map = TileMapWorld::layout({"0,0,0,2,2,0", "2,0,0,1,2,1", "4,0,0,1,2,2"});
    // The second car of picture 1 is stretched; its body still gets the shapes made for the first.
    map.group("enemy")->objects[2].height = 10000;
    GameLayer* layer = build(1, map);
    ASSERT_EQ(layer->getEnemies().size(), 2u);
    // A two-cell car is one cell pitch of 41.55 plus a cell of 40, which makes 81.55.
    EXPECT_NEAR(bodyHeight(layer->getEnemies()[0]->getBody()), 81.55f, 1e-3f);
    EXPECT_NEAR(bodyHeight(layer->getEnemies()[1]->getBody()), 81.55f, 1e-3f);
    // The sprite of the stretched car is drawn 100 high for its stated 10000, while its body keeps
    // the first car's 81.55.
    EXPECT_NEAR(layer->getEnemies()[1]->getNode()->getBoundingBox().size.height, 100, 1e-3f);
}

TEST_F(TileMapBuilderTest, LengthenedScalesOfPlayerAndCarDivideDifferently)
{
    TileMapDocument map = TileMapWorld::layout({"0,0,0,2,2,0", "2,0,0,1,2,1"});
    map.group("enemy")->objects[0].height = 10000;
    map.group("enemy")->objects[1].height = 10000;
    GameLayer* layer = build(1, map);
    // The player's lengthened scale divides by its scaled height: (2.1 + 100) / 100 of the 81.5 picture.
    PlayerBodySprite* player = layer->getPlayerBody();
    // With the standing body gone, the one measured after select() is the one select() made, with
    // the lengthened scale.
    player->destroyBody();
    player->select();
    // 81.5 * 1.021 is about 83.21, well short of the car's 102.1 below, though both pictures are
    // stretched alike.
    EXPECT_NEAR(bodyHeight(player->getBody()), 81.5f * 102.1f / 100, 1e-3f);
    // A car's divides by its unscaled height: (2.1 + 100) / 81.5, so the shape is 102.1 long.
    EnemyBodySprite* car = layer->getEnemies()[0];
    car->destroyBody();
    car->select();
    EXPECT_NEAR(bodyHeight(car->getBody()), 102.1f, 1e-3f);
}

TEST_F(TileMapBuilderTest, LogicalPiecesAreAddressedByTheirTopLeftCell)
{
    TileMapDocument map = TileMapWorld::layout({"3,5,0,2,2,0", "0,2,0,1,3,1", "1,2,1,1,3,2", "6,6,2,1,1,3"});
    // A hidden block gets a body but no piece and no id.
    map.group("block")->objects[0].visible = "0";
    GameLayer* layer = build(1, map);
    ASSERT_EQ(layer->getHintBlocks().size(), 3u);
    const BlockModel car = layer->getHintBlocks().at(1)->getBlockMod();
    EXPECT_EQ(car.getX(), 0);
    // The car covers rows 2 to 4, so 2 is its top row; an address taken from its lower end would
    // be 4.
    EXPECT_EQ(car.getY(), 2);
    EXPECT_EQ(layer->getHintBlocks().at(2)->getBlockMod().getX(), 1);
    // The 27 walls and the hidden block, which comes first in the list.
    EXPECT_EQ(layer->getBlocks().size(), 28u);
    EXPECT_FALSE(layer->getBlocks().at(0)->getNode()->isVisible());
    EXPECT_NE(layer->getBlocks().at(0)->getBody(), nullptr);
}

TEST_F(TileMapBuilderTest, ObjectsNeitherBuilderNorConverterCanUseAreSkipped)
{
    TileMapDocument map = TileMapWorld::layout({"3,5,0,2,2,0", "0,0,0,1,2,1"});
    std::vector<TileMapDocument::Object>& enemy = map.group("enemy")->objects;
    // A copy of a usable car, so that the name alone is at fault; a reference could dangle once
    // push_back moves the vector.
    TileMapDocument::Object extra = enemy[1];
    // 5 is past the last car name, "x" and the empty name are no numbers, and 0 belongs to the
    // map's first object.
    for (const char* name : {"5", "x", "", "0"}) {
        extra.name = name;
        enemy.push_back(extra);
    }
    // Names of cells end at 48, so this one drops out and 48 cells remain.
    map.group("grid")->objects[3].name = "49";
    // The second goal object carries the extra height, which therefore stays 0; the third still
    // gives the width of 2.1.
    map.group("goal")->objects[1].name = "two";
    map.groups.pop_back();  // no "block" group

    LogCapture log;
    GameLayer* layer = build(1, map);
    EXPECT_EQ(layer->getEnemies().size(), 1u);
    EXPECT_EQ(layer->getHintBlocks().size(), 2u);
    EXPECT_EQ(layer->getCells().size(), 48u);
    // The walls come from the "block" group as well, so they are gone along with the blocks.
    EXPECT_TRUE(layer->getBlocks().empty());
    EXPECT_FLOAT_EQ(layer->getGoalExtraHeight(), 0);
    EXPECT_FLOAT_EQ(layer->getGoalExtraWidth(), 2.1f);
    for (const char* line : {"a \"enemy\" object named \"5\" is skipped: its name is not a whole number from 0 to 4",
                             "a \"enemy\" object named \"x\" is skipped", "a \"enemy\" object named \"\" is skipped",
                             "a \"enemy\" object named \"0\" is skipped: the map's first object named 0",
                             "a \"grid\" object named \"49\" is skipped", "a \"goal\" object named \"two\" is skipped",
                             "maps/stage_001.tmx has no object group \"block\"; it is taken as empty"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST_F(TileMapBuilderTest, AMapWithoutAPlayerBuildsTheRest)
{
    TileMapDocument map = TileMapWorld::layout({"3,5,0,2,2,0", "0,0,0,1,2,1"});
    // The first "enemy" object is the player; the car after it keeps its own name and is still
    // built as an enemy.
    map.group("enemy")->objects.erase(map.group("enemy")->objects.begin());
    GameLayer* layer = build(1, map);
    EXPECT_EQ(layer->getPlayerBody(), nullptr);
    EXPECT_EQ(layer->getEnemies().size(), 1u);
    EXPECT_EQ(layer->getHintBlocks().size(), 1u);
    world.harness.step(3);
}

} // namespace
