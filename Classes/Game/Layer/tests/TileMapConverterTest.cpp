/*
 * Checks the converter that turns tile maps back into stage lines, and the layout of the maps it
 * reads. The fixture runs the converter on a bare layer and reads back the plist it wrote, in
 * which each converted stage has a key such as "Item_007". One test takes all 180 shipped maps and
 * expects the shipped lines again; the others use fixture maps or an unusable folder to see what
 * is skipped and logged.
 */
#include "Game/Layer/tests/TileMapWorld.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/TMXTiledMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;
using engine::TMXTiledMap;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::testing::LogCapture;
using tilemap::TileMapWorld;

std::vector<std::string> linesOf(const Value& stage)
{
    std::vector<std::string> lines;
    for (const Value& line : stage.asValueVector()) lines.push_back(line.asString());
    return lines;
}

class TileMapConverterTest : public ::testing::Test {
protected:
    /// Runs the converter on a constructed layer and answers what it wrote.
    ValueMap convert()
    {
        // The layer is only constructed and never joins a scene; release() gives up the reference
        // that new left with the caller.
        auto* layer = new GameLayer();
        layer->generateSolveList();
        layer->release();
        return FileUtils::getInstance()->getValueMapFromFile(written());
    }

    std::string written() const { return world.harness.writablePath() + "mode_tilemap.plist"; }

    TileMapWorld world;
};

// The left edge of column c, at a pitch of 41.55: column 3 is at 14.9 + 124.65 = 139.55.
float cellX(int c)
{
    return 14.9f + 41.55f * static_cast<float>(c);
}

/// The lower-left y (y up) of cell row r in the 480-high map.
float cellY(int r)
{
    // Rows count down from the top while y points up, and the last 40 goes from the cell's top to
    // its lower edge. Row 0 gives 351.2; row 7, just below the board, gives 60.35.
    return 480 - (88.8f + 41.55f * static_cast<float>(r)) - 40;
}

bool at(const ValueMap& object, float x, float y)
{
    return std::abs(object.at("x").asFloat() - x) < 1e-3f && std::abs(object.at("y").asFloat() - y) < 1e-3f;
}

// Generator, reader, addressing and converter together: every built map converts back to its shipped lines.
TEST_F(TileMapConverterTest, TheBuiltMapsConvertBackToTheShippedLines)
{
    const ValueVector shipped = FileUtils::getInstance()->getValueVectorFromFile("mode_tilemap.plist");
    ASSERT_EQ(shipped.size(), 180u);

    for (int n = 1; n <= 180; ++n) {
        SCOPED_TRACE(n);
        TMXTiledMap* map = TMXTiledMap::create(GameLayer::mapFileName(n));
        ASSERT_NE(map, nullptr);
        for (const char* group : {"grid", "goal", "enemy", "block"}) ASSERT_NE(map->getObjectGroup(group), nullptr);

        const ValueVector& grid = map->getObjectGroup("grid")->getObjects();
        ASSERT_EQ(grid.size(), 49u);
        for (int k = 0; k < 49; ++k) {
            const ValueMap& cell = grid[k].asValueMap();
            EXPECT_EQ(cell.at("name").asString(), std::to_string(k));
            EXPECT_TRUE(at(cell, cellX(k % 7), cellY(k / 7))) << k;
        }

        const ValueVector& enemy = map->getObjectGroup("enemy")->getObjects();
        ASSERT_FALSE(enemy.empty());
        // Undoes cellX for the player, the first object: 139.55 gives 3. Rounding absorbs the
        // float error that a plain cast could turn into the column before.
        const int exitColumn = static_cast<int>(std::lround((enemy[0].asValueMap().at("x").asFloat() - 14.9f) / 41.55f));
        for (const Value& car : enemy) {
            const int name = car.asValueMap().at("name").asInt();
            EXPECT_EQ(car.asValueMap().at("upndown").asBool(), name <= 2) << name;
        }

        const ValueVector& goal = map->getObjectGroup("goal")->getObjects();
        ASSERT_EQ(goal.size(), 3u);
        // The first goal object lies in row 7, one below the last board row, under the player's
        // column.
        EXPECT_TRUE(at(goal[0].asValueMap(), cellX(exitColumn), cellY(7)));
        EXPECT_FLOAT_EQ(goal[1].asValueMap().at("height").asFloat(), 2.1f);
        EXPECT_FLOAT_EQ(goal[2].asValueMap().at("width").asFloat(), 2.1f);

        int walls = 0;
        for (const Value& block : map->getObjectGroup("block")->getObjects()) {
            const ValueMap& object = block.asValueMap();
            // Blocks that can be seen belong to the stage; the invisible ones are the walls.
            if (object.at("visible").asString() != "0") continue;
            ++walls;
            // A wall here would close the exit.
            EXPECT_FALSE(at(object, cellX(exitColumn), cellY(7)));
        }
        EXPECT_EQ(walls, 27);
        world.harness.step();
    }

    LogCapture log;
    const ValueMap converted = convert();
    ASSERT_EQ(converted.size(), 180u);
    for (int n = 1; n <= 180; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Item_%03d", n);
        ASSERT_EQ(converted.count(key), 1u) << key;
        // The order counts too: the converter must write the lines in the order in which they
        // shipped.
        EXPECT_EQ(linesOf(converted.at(key)), linesOf(shipped[n - 1])) << key;
    }
    EXPECT_TRUE(log.contains("plist write end"));
}

TEST_F(TileMapConverterTest, ConvertsFixtureMapsAndSkipsWhatIsMissing)
{
    // Only the fixture maps are in reach.
    world.searchFixturesFirst(false);
    world.writeMap(7, TileMapWorld::layout({"3,5,0,2,2,0", "1,2,1,1,3,1", "0,0,0,1,2,2", "6,6,2,1,1,3"}));
    // No visible blocks; its ids start at 1 again.
    world.writeMap(8, TileMapWorld::layout({"0,0,0,2,2,0", "2,0,1,1,2,1"}));
    // An invisible block uses up no id.
    TileMapDocument hidden = TileMapWorld::layout({"0,0,0,2,2,0", "2,0,1,1,2,1", "4,4,2,1,1,2", "5,5,2,1,1,3"});
    // Hides the block at 4,4 with id 2, so the one at 5,5 moves up from id 3 to 2 in the result.
    hidden.group("block")->objects[0].visible = "0";
    world.writeMap(9, hidden);
    TileMapDocument noGrid = TileMapWorld::layout({"0,0,0,2,2,0"});
    // The "grid" group is the first in a layout.
    noGrid.groups.erase(noGrid.groups.begin());
    world.writeMap(10, noGrid);

    LogCapture log;
    const ValueMap converted = convert();
    // Stages 7, 8 and 9 only; stage 10 lacks its grid and the rest have no map.
    EXPECT_EQ(converted.size(), 3u);
    EXPECT_EQ(linesOf(converted.at("Item_007")),
              (std::vector<std::string>{"3,5,0,2,2,0", "1,2,1,1,3,1", "0,0,0,1,2,2", "6,6,2,1,1,3"}));
    EXPECT_EQ(linesOf(converted.at("Item_008")), (std::vector<std::string>{"0,0,0,2,2,0", "2,0,1,1,2,1"}));
    EXPECT_EQ(linesOf(converted.at("Item_009")),
              (std::vector<std::string>{"0,0,0,2,2,0", "2,0,1,1,2,1", "5,5,2,1,1,2"}));
    EXPECT_EQ(converted.count("Item_010"), 0u);

    const std::vector<std::string>& lines = log.lines();
    // Answers the line's index, or the number of lines when it is absent. The second comparison
    // below thus proves that "Stage 7 End" was logged, and the first that "Write Item7" came
    // before it.
    auto line = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(line("Write Item7"), line("Stage 7 End"));
    EXPECT_LT(line("Stage 7 End"), static_cast<long>(lines.size()));
    EXPECT_TRUE(log.contains("maps/stage_001.tmx is missing; stage 1 is not converted"));
    EXPECT_TRUE(log.contains("maps/stage_010.tmx has no object group \"grid\""));
    EXPECT_FALSE(log.contains("Write Item10"));
    // The path is logged just before the closing line.
    EXPECT_EQ(lines.at(lines.size() - 2), written());
    EXPECT_EQ(lines.back(), "plist write end");
}

TEST_F(TileMapConverterTest, AFailedWriteIsReportedInPlaceOfTheEndLine)
{
    // A regular file where the writable folder should be: no permission check, so it fails as root too.
    const std::string blocker = world.fixtures.writeFile("not-a-folder", "");
    // Set only after the fixture file exists, and before the converter asks where to write. The
    // path has no slash at its end, yet the logged one has a slash before the file name.
    FileUtils::getInstance()->setWritablePath(blocker);
    LogCapture log;
    auto* layer = new GameLayer();
    layer->generateSolveList();
    layer->release();
    EXPECT_FALSE(log.contains("plist write end"));
    EXPECT_TRUE(log.contains("the stage lines could not be written to " + blocker + "/mode_tilemap.plist"));
}

} // namespace
