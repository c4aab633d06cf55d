/*
 * Checks the stage layout, the map text and the body plists through their public functions,
 * without reading or writing files. Refused stages are judged by their messages, the accepted one
 * by the order, places and sizes of its objects. The expected numbers are spelled out instead of
 * being taken from BoardGeometry, so a change of the geometry shows up here as a failure.
 */
#include "BodyPlists.h"
#include "StageLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StageLayoutTest, RefusesLinesNoMapCanExpressNamingStageAndLine)
{
    // Each message is looked for as a part of the error, so only the first and last rows hold the
    // stage's name. A row's faulty line has to pass the checks that come before the one it aims
    // at: "5,0,1,1,3,1" is a proper car that covers columns 5 to 7.
    const struct {
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
        {{"3,1,1,2,2,0"}, "stage 7, line 1 \"3,1,1,2,2,0\": the player's car must be vertical and 2 long"},
        {{"3,1,0,2,3,0"}, "line 1 \"3,1,0,2,3,0\": the player's car must be vertical and 2 long"},
        {{"3,1,0,2,2,0", "0,0,0,1,4,1"}, "line 2 \"0,0,0,1,4,1\": a car must be 2 or 3 long"},
        {{"3,1,0,2,2,0", "0,0,2,1,2,1"}, "line 2 \"0,0,2,1,2,1\": a fixed block must be 1 long"},
        {{"3,1,0,2,2,0", "0,0,3,1,1,1"}, "the type must be 0 (vertical), 1 (horizontal) or 2 (fixed)"},
        {{"3,1,0,2,2,0", "5,0,1,1,3,1"}, "line 2 \"5,0,1,1,3,1\": it covers a cell outside columns and rows 0 to 6"},
        {{"3,5,0,2,2,0", "-1,0,2,1,1,1"}, "outside columns and rows 0 to 6"},
        {{"3,6,0,2,2,0"}, "line 1 \"3,6,0,2,2,0\": it covers a cell outside"},
        {{"3,1,0,2,2,0", "0,0,0,1,2,2"}, "line 2 \"0,0,0,1,2,2\": the sixth field must be the line's index 1"},
        {{"3,1,0,2,2,0", "0,0,0,1,2"}, "line 2 \"0,0,0,1,2\": not six comma-separated whole numbers"},
        {{"3,1,0,2,2,0", "0,0,2,1,1,1", "0,1,0,1,2,2"}, "line 3 \"0,1,0,1,2,2\": lines must run player, cars"},
        {{"0,0,0,1,2,0", "3,1,0,2,2,1"}, "line 1 \"0,0,0,1,2,0\": the first line must be the player's car"},
        {{"3,1,0,2,2,0", "4,1,0,2,2,1"}, "line 2 \"4,1,0,2,2,1\": a second player's car"},
        {{}, "stage 7: no player's car"},
    };
    for (const auto& c : cases) {
        TileMapDocument map;
        std::string error;
        EXPECT_FALSE(StageLayout::layout(7, c.lines, map, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The stage has the player's car at column 3, rows 5 and 6, a horizontal and a vertical car of 3,
// and a fixed block in the corner cell (6, 6).
TEST(StageLayoutTest, LaysOutCellsPiecesGoalAndWalls)
{
    TileMapDocument map;
    std::string error;
    ASSERT_TRUE(StageLayout::layout(1, {"3,5,0,2,2,0", "1,2,1,1,3,1", "0,0,0,1,3,2", "6,6,2,1,1,3"}, map, error))
        << error;
    ASSERT_EQ(map.groups.size(), 4u);
    EXPECT_EQ(map.groups[0].name, "grid");
    ASSERT_EQ(map.groups[0].objects.size(), 49u);
    // The cells are stored row by row, so column 3 of row 2 is at index 17, the same number as its
    // name.
    const TileMapDocument::Object& cell = map.groups[0].objects[7 * 2 + 3];
    EXPECT_EQ(cell.name, "17");
    EXPECT_EQ(cell.x, 1490 + 3 * 4155);
    EXPECT_EQ(cell.y, 8880 + 2 * 4155);

    const std::vector<TileMapDocument::Object>& goal = map.group("goal")->objects;
    ASSERT_EQ(goal.size(), 3u);
    EXPECT_EQ(goal[0].x, 1490 + 3 * 4155);
    // Row 7 is the first below the board: 8880 + 7 * 4155 = 37965.
    EXPECT_EQ(goal[0].y, 8880 + 7 * 4155);
    EXPECT_EQ(goal[1].height, 210);
    EXPECT_EQ(goal[2].width, 210);

    const std::vector<TileMapDocument::Object>& enemy = map.group("enemy")->objects;
    // Three of the four lines, in their order; the fixed block goes to "block" instead.
    ASSERT_EQ(enemy.size(), 3u);
    EXPECT_EQ(enemy[0].name, "0");
    EXPECT_EQ(enemy[0].height, 2 * 4155 - 155);
    EXPECT_EQ(enemy[1].name, "4");
    // Three cells along: 12465 less one gap of 155 is 12310.
    EXPECT_EQ(enemy[1].width, 3 * 4155 - 155);
    EXPECT_EQ(enemy[1].properties[0].value, "false");
    EXPECT_EQ(enemy[2].name, "2");
    EXPECT_EQ(enemy[2].properties[0].value, "true");

    const std::vector<TileMapDocument::Object>& block = map.group("block")->objects;
    ASSERT_EQ(block.size(), 1u + 27u);
    EXPECT_EQ(block[0].visible, "1");
    for (std::size_t i = 1; i < block.size(); ++i) {
        EXPECT_EQ(block[i].visible, "0");
        // No wall in the exit under the player's column.
        EXPECT_FALSE(block[i].x == goal[0].x && block[i].y == goal[0].y);
    }

    const std::string tmx = map.toTmx();
    // The player's corner is 1490 + 3 * 4155 = 13955 and 8880 + 5 * 4155 = 29655 in hundredths.
    EXPECT_NE(tmx.find("name=\"0\" x=\"139.55\" y=\"296.55\" width=\"40\" height=\"81.55\""), std::string::npos);
    // The walls left of the board, at column -1, give the negative number.
    EXPECT_NE(tmx.find("x=\"-26.65\""), std::string::npos);
    // A second call must number layers and objects from the start again and leave the map
    // unchanged.
    EXPECT_EQ(tmx, map.toTmx());
}

// The three numbers need two, one and no zeros in front.
TEST(StageLayoutTest, MapFileNamesHaveThreeDigits)
{
    EXPECT_EQ(StageLayout::mapFileName(9), "maps/stage_009.tmx");
    EXPECT_EQ(StageLayout::mapFileName(10), "maps/stage_010.tmx");
    EXPECT_EQ(StageLayout::mapFileName(180), "maps/stage_180.tmx");
}

// The indices follow the table in files(), so a new entry in its middle shifts them: 0 is the
// player's body, 7 the lengthened horizontal car of 2, 8 the horizontal car of 3 and 10 the
// one-cell piece.
TEST(BodyPlistsTest, BoxesArePictureSizesInPixelsAtScaleTwo)
{
    const auto files = BodyPlists::files();
    ASSERT_EQ(files.size(), 11u);
    EXPECT_EQ(files[0].first, "main_player_body.plist");
    EXPECT_NE(files[0].second.find("<key>main_player</key>"), std::string::npos);
    // The corner (w, h): two cells are 81.55 long, and round(163.1) / 2 gives 81.5.
    EXPECT_NE(files[0].second.find("<string>{40,81.5}</string>"), std::string::npos);
    EXPECT_NE(files[7].second.find("<key>main_enemy_3L</key>"), std::string::npos);
    EXPECT_NE(files[7].second.find("<string>{-81.5,-40}</string>"), std::string::npos);
    // Three cells are 123.1 long, and round(246.2) / 2 gives 123.
    EXPECT_NE(files[8].second.find("<string>{123,40}</string>"), std::string::npos);
    EXPECT_NE(files[10].second.find("<string>{40,40}</string>"), std::string::npos);
}

} // namespace
