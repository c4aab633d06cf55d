/*
 * Exercises the stage and hint store through real plist files, then compares the lists it holds
 * and the log lines it wrote. A test either writes small plists into the harness folder or
 * switches the search path to the shipped data, loads them, and looks at the result. The store and
 * the game manager live for the whole process, so the fixture resets both around each test.
 * Several tests expect an exact or empty log, so a new log line in the loader can fail them.
 */
#include "Game/Data/DataHelper.h"

#include "App/GameManager.h"

#include "engine/platform/FileUtils.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The root is pasted in without escaping, so it must already be well-formed plist markup.
std::string plist(const std::string& root)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           root + "</plist>\n";
}

// An empty inner list still becomes an empty array, so it takes up a place in the file like any
// other stage or sequence. Lines are not escaped either.
std::string arrayOf(const std::vector<Lines>& elements)
{
    std::string text = "<array>";
    for (const Lines& lines : elements) {
        text += "<array>";
        for (const std::string& line : lines) text += "<string>" + line + "</string>";
        text += "</array>";
    }
    return text + "</array>";
}

/// `count` stages of one block each; a stage's origin (`originOf`) shows which one a place in play order holds.
std::vector<Lines> numberedStages(int count)
{
    std::vector<Lines> stages;
    // The line describes a vertical obstacle of length 2 in the top left corner. It fits the
    // board, so no stage loses its block, and since all stages are alike only the tags set by the
    // reader tell them apart.
    for (int i = 0; i < count; ++i) stages.push_back({"0,0,0,1,2"});
    return stages;
}

/// "T7" for tile-map stage 7, "E3" for easy stage 3: what a numbered stage's block says about its origin.
std::string originOf(const std::vector<BlockModel>& stage)
{
    // Calling front() on an empty vector is undefined, so an empty stage gets a name of its own
    // that shows up in a failed comparison.
    if (stage.empty()) return "(empty)";
    const BlockModel& block = stage.front();
    return (block.getIsTileMap() ? "T" : "E") + std::to_string(block.getHintIndex());
}

// Flattens the loaded stages to origin names, so that a whole play order can be compared in one
// expectation.
std::vector<std::string> playOrder()
{
    std::vector<std::string> order;
    for (const auto& stage : DataHelper::getInstance()->getStages()) order.push_back(originOf(stage));
    return order;
}

// Both ends are included: 0 to 9 gives the ten names T0 to T9.
std::vector<std::string> tileMap(int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back("T" + std::to_string(i));
    return names;
}

// The members are built before the constructor body and destroyed after the destructor body, so
// both bodies can use the harness and the store.
class DataHelperTest : public ::testing::Test {
protected:
    DataHelperTest()
    {
        // Drops the level and stage an earlier test may have chosen.
        GameManager::destroyInstance();
        // The store itself is never destroyed, so its three lists have to be emptied by hand.
        data->setStages({});
        data->setMoves({});
        data->setTMMoves({});
        // Setting the folder for each test also undoes a switch to the shipped data or to a
        // missing folder made by the test before.
        useFixtureFolder();
    }

    ~DataHelperTest() override
    {
        data->setStages({});
        data->setMoves({});
        data->setTMMoves({});
        GameManager::destroyInstance();
    }

    void useFixtureFolder() { engine::FileUtils::getInstance()->setSearchPaths({harness.writablePath()}); }
    void useShippedData() { engine::FileUtils::getInstance()->setSearchPaths({"data"}); }

    void writeFile(const std::string& name, const std::string& contents)
    {
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on disk before the test loads the file. An existing file of that name is overwritten.
        std::ofstream(harness.writablePath() + name) << contents;
    }

    void goTo(int level, int stage)
    {
        GameManager::getInstance()->setCurrentLevel(level);
        GameManager::getInstance()->setCurrentStage(stage);
    }

    engine::testing::LogCapture log;
    engine::testing::Harness harness;
    DataHelper* data = DataHelper::getInstance();
};

TEST_F(DataHelperTest, ShippedStagesFillTheSixHundredPlacesInPlayOrder)
{
    useShippedData();
    // Each file is first loaded alone as the reference for the merged order. Each load replaces
    // the stages, so the first result has to be copied out before the second load.
    data->getStagesFromFile("mode_tilemap.plist");
    const auto tileMapStages = data->getStages();
    data->getStagesFromFile("mode_easy_reorder.plist");
    const auto easyStages = data->getStages();
    ASSERT_EQ(tileMapStages.size(), 180u);
    ASSERT_EQ(easyStages.size(), 420u);

    // Leaves only what the merged load itself writes for the check that follows.
    log.clear();
    data->getStageData();
    EXPECT_TRUE(log.contains("tracking stage"));
    const auto stages = data->getStages();
    ASSERT_EQ(stages.size(), 600u);

    for (int g = 0; g < 600; ++g) {
        // h is the place after the forty leading stages. It is negative for the leading places,
        // where its remainder is never 3, so those need the separate g < 40 test.
        const int h = g - 40;
        const bool isTileMap = g < 40 || h % 4 == 3;
        // After the lead, each group of four places holds three easy stages and one tile-map
        // stage. Place 43 has h = 3 and takes tile-map stage 40 + 0; place 44 has h = 4 and takes
        // easy stage 3 * 1 + 0 = 3; place 598 has h = 558 and takes easy stage 3 * 139 + 2 = 419,
        // the last one.
        const int source = g < 40 ? g : (h % 4 == 3 ? 40 + h / 4 : 3 * (h / 4) + h % 4);
        const auto& expected = isTileMap ? tileMapStages[source] : easyStages[source];
        // An assertion rather than an expectation, because the loop below indexes both lists by
        // the same b.
        ASSERT_EQ(stages[g].size(), expected.size()) << "place " << g;
        for (std::size_t b = 0; b < expected.size(); ++b) {
            const BlockModel& block = stages[g][b];
            // The reference stages were read untagged, so the origin is checked against the
            // computed values and not against the reference block.
            EXPECT_EQ(block.getIsTileMap(), isTileMap) << "place " << g;
            EXPECT_EQ(block.getHintIndex(), source) << "place " << g;
            EXPECT_EQ(block.getX(), expected[b].getX()) << "place " << g;
            EXPECT_EQ(block.getY(), expected[b].getY()) << "place " << g;
            EXPECT_EQ(block.getBlockType(), expected[b].getBlockType()) << "place " << g;
            EXPECT_EQ(block.getBlockKind(), expected[b].getBlockKind()) << "place " << g;
            EXPECT_EQ(block.getLength(), expected[b].getLength()) << "place " << g;
        }
    }
}

TEST_F(DataHelperTest, CurrentStageIsItsPlaceInPlayOrder)
{
    useShippedData();
    data->getStageData();
    struct Case {
        int level, stage;
        bool isTileMap;
        int hintIndex;
    };
    // The places straddle the points where the pattern changes. Level 2 stage 1 is place 1 * 60 +
    // 0 = 60, so h = 20 and the easy stage is 3 * 5 + 0 = 15.
    const Case cases[] = {
        {1, 1, true, 0},     // place 0
        {1, 40, true, 39},   // place 39
        {1, 41, false, 0},   // place 40
        {1, 44, true, 40},   // place 43
        {2, 1, false, 15},   // place 60: h = 20
        {10, 60, true, 179}, // place 599
    };
    for (const Case& c : cases) {
        goTo(c.level, c.stage);
        const auto blocks = data->getBlockModelOfCurrStage();
        // Without this, a failed lookup would give an empty list and the loop would pass without
        // checking a block.
        ASSERT_FALSE(blocks.empty()) << "level " << c.level << " stage " << c.stage;
        for (const BlockModel& block : blocks) {
            EXPECT_EQ(block.getIsTileMap(), c.isTileMap) << "level " << c.level << " stage " << c.stage;
            EXPECT_EQ(block.getHintIndex(), c.hintIndex) << "level " << c.level << " stage " << c.stage;
        }
    }
}

TEST_F(DataHelperTest, ShippedHintsLoadOncePerCall)
{
    useShippedData();
    // The second round shows that a load replaces its list; appending would give 840 and 360
    // sequences.
    for (int round = 0; round < 2; ++round) {
        data->getMovesFromFile("resolve_easy.plist", false);
        data->getMovesFromFile("resolve_tilemap.plist", true);
    }
    ASSERT_EQ(data->getMoves().size(), 420u);
    ASSERT_EQ(data->getTMMoves().size(), 180u);

    // The first easy sequence, as the shipped file's "block,x,y" lines hold it (the stage generator rewrites them).
    const engine::ValueVector shipped = engine::FileUtils::getInstance()->getValueVectorFromFile("resolve_easy.plist");
    ASSERT_FALSE(shipped.empty());
    const engine::ValueVector& lines = shipped[0].asValueVector();
    const auto first = data->getHintByDataTypeAndIndex(false, 0);
    // The loader skips lines that are not strings, so equal sizes are needed before move i can be
    // matched with line i.
    ASSERT_EQ(first.size(), lines.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        int block = -1, x = -1, y = -1;
        // sscanf reads the numbers independently of the loader's own splitting and conversion.
        // Requiring 3 conversions keeps the -1 start values out of the comparison.
        ASSERT_EQ(std::sscanf(lines[i].asString().c_str(), "%d,%d,%d", &block, &x, &y), 3) << lines[i].asString();
        EXPECT_EQ(first[i].getBlockId(), block) << "move " << i;
        EXPECT_EQ(first[i].getX(), x) << "move " << i;
        EXPECT_EQ(first[i].getY(), y) << "move " << i;
    }
}

TEST_F(DataHelperTest, EveryShippedStageHasItsHintSequence)
{
    useShippedData();
    data->getStageData();
    data->getMovesFromFile("resolve_tilemap.plist", true);
    data->getMovesFromFile("resolve_easy.plist", false);
    // The stage load logs a line even when it succeeds, which would fail the empty-log check at
    // the end.
    log.clear();
    for (const auto& stage : data->getStages()) {
        ASSERT_FALSE(stage.empty());
        // The first block can speak for its stage, as the reader gives all blocks of a stage the
        // same origin.
        const auto hint = data->getHintByDataTypeAndIndex(stage[0].getIsTileMap(), stage[0].getHintIndex());
        EXPECT_FALSE(hint.empty()) << originOf(stage);
        for (const MoveModel& move : hint) {
            // A move names its block by place in the stage's block list, so an id outside that
            // list would point at no block.
            EXPECT_GE(move.getBlockId(), 0) << originOf(stage);
            EXPECT_LT(move.getBlockId(), static_cast<int>(stage.size())) << originOf(stage);
        }
    }
    // A lookup outside its list logs the index, so an empty log shows that each stage's hint index
    // was in range.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataHelperTest, BlockLinesReadLikeTextToIntegerConversion)
{
    struct Case {
        const char* line;
        int x, y, type, kind, length;
    };
    // Each row must also describe a block that fits, or the reader would drop it and the sizes
    // below would differ. For example, the vertical block at row 4 with length 3 ends at 4 + 3 - 1
    // = 6, the last row. Overlapping blocks are fine, because each line is judged alone.
    const Case cases[] = {
        {"3,0,0,2,2", 3, 0, 0, 2, 2},
        {"3,0,0,2,2,0", 3, 0, 0, 2, 2},   // a sixth field is ignored
        {"1,2,1,1,3,", 1, 2, 1, 1, 3},    // trailing comma
        {"4,,1,1,2", 4, 0, 1, 1, 2},      // empty field
        {" 4,\t5, 1,1,2", 4, 5, 1, 1, 2}, // leading blanks
        {"2x,3y,1z,1,2.5", 2, 3, 1, 1, 2}, // stops at the first non-digit
        {"+6,1,0,1,2", 6, 1, 0, 1, 2},
        {"4,4,0,1,3", 4, 4, 0, 1, 3},     // reaches the bottom row
        {"6,6,2,1,1", 6, 6, 2, 1, 1},
    };
    Lines lines;
    for (const Case& c : cases) lines.push_back(c.line);
    writeFile("stages.plist", plist(arrayOf({lines})));

    data->getStagesFromFile("stages.plist");
    const auto stages = data->getStages();
    ASSERT_EQ(stages.size(), 1u);
    // Stops before the loop would index a stage that lost a line.
    ASSERT_EQ(stages[0].size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BlockModel& block = stages[0][i];
        const Case& c = cases[i];
        EXPECT_EQ(block.getX(), c.x) << '"' << c.line << '"';
        EXPECT_EQ(block.getY(), c.y) << '"' << c.line << '"';
        EXPECT_EQ(static_cast<int>(block.getBlockType()), c.type) << '"' << c.line << '"';
        EXPECT_EQ(static_cast<int>(block.getBlockKind()), c.kind) << '"' << c.line << '"';
        EXPECT_EQ(block.getLength(), c.length) << '"' << c.line << '"';
        // Stages read on their own carry no origin.
        EXPECT_FALSE(block.getIsTileMap());
        EXPECT_EQ(block.getHintIndex(), 0);
    }
    // Loading a single file logs nothing when all its lines are accepted.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataHelperTest, LinesOfBlocksThatCannotStandOnTheBoardAreSkippedWithALogLine)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    // The reason depends on the order of the checks: cell, type, length, then far end. Missing or
    // non-numeric fields read 0, which is a valid cell and type, so length 0 is what gets refused.
    // The huge length is refused before it is added to the row, where the sum would overflow. The
    // eleven-digit cells are clamped and so stay off the board. At column 5, length 3 would end at
    // 5 + 3 - 1 = 7, one past the last column.
    const Case cases[] = {
        {"1,2", "a length the game does not have"}, // missing fields read 0
        {"", "a length the game does not have"},
        {"a,b,c,d,e", "a length the game does not have"},
        {"3,2,0,2,2147483647", "a length the game does not have"},
        {"3,2,1,1,4", "a length the game does not have"},
        {"2,2,2,1,2", "a length the game does not have"},
        {"6,-1,0,1,2", "its cell is off the board"},
        {"-1,2,1,1,2", "its cell is off the board"},
        {"7,0,1,1,2", "its cell is off the board"},
        {"99999999999,-99999999999,1,1,2", "its cell is off the board"},
        {"1,1,7,1,2", "unknown type"},
        {"1,1,-1,1,2", "unknown type"},
        {"5,5,1,1,3", "it runs off the board"},
        {"0,6,0,1,2", "it runs off the board"},
    };
    // A good line before and after the bad ones shows that a refusal drops just its own line.
    Lines lines{"3,0,0,2,2"};
    for (const Case& c : cases) lines.push_back(c.line);
    lines.push_back("0,0,1,1,2");
    // The leading extra stage makes the expected stage number 1, so a reader that reported 0
    // throughout would be noticed.
    writeFile("stages.plist", plist(arrayOf({{"0,0,0,1,2"}, lines})));

    data->getStagesFromFile("stages.plist");
    const auto stages = data->getStages();
    ASSERT_EQ(stages.size(), 2u);
    ASSERT_EQ(stages[1].size(), 2u);
    EXPECT_EQ(stages[1][0].getX(), 3);
    EXPECT_EQ(stages[1][1].getBlockType(), BlockTypeHorizontal);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The number is the line's place in the file, counting refused lines too. The good line at
        // 0 puts case i at i + 1.
        expected.push_back("DataHelper: stages.plist: stage 1, line " + std::to_string(i + 1) + " \"" + cases[i].line +
                           "\" skipped: " + cases[i].reason);
    }
    // Comparing the whole log also proves that the good lines caused no message and that each bad
    // line caused exactly one.
    EXPECT_EQ(log.lines(), expected);
}

TEST_F(DataHelperTest, HintLinesReadTheirFirstThreeFields)
{
    // A fourth field is ignored, and in "2," both the empty second field and the absent third read
    // 0. The empty second list must still count as a sequence, since sequences are matched to
    // stages by place.
    writeFile("hints.plist", plist(arrayOf({{"11,3,4", "0,6,5,9", "2,", " 7,1x,2"}, {}})));
    data->getMovesFromFile("hints.plist", false);
    const auto sequences = data->getMoves();
    ASSERT_EQ(sequences.size(), 2u);
    const int expected[4][3] = {{11, 3, 4}, {0, 6, 5}, {2, 0, 0}, {7, 1, 2}};
    ASSERT_EQ(sequences[0].size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sequences[0][i].getBlockId(), expected[i][0]);
        EXPECT_EQ(sequences[0][i].getX(), expected[i][1]);
        EXPECT_EQ(sequences[0][i].getY(), expected[i][2]);
    }
    EXPECT_TRUE(sequences[1].empty());
    // Loading the easy hints must leave the tile-map list alone.
    EXPECT_TRUE(data->getTMMoves().empty());
}

TEST_F(DataHelperTest, SplitKeepsEmptyPieces)
{
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // A text with n separators gives n + 1 pieces, so even the empty text gives one empty piece.
    const Case cases[] = {
        {"1,2,,3,", {"1", "2", "", "3", ""}},
        {"", {""}},
        {",", {"", ""}},
        {"abc", {"abc"}},
        {",x", {"", "x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        DataHelper::split(out, c.text, ',');
        EXPECT_EQ(out, c.pieces) << '"' << c.text << '"';
    }
    // The output list is appended to, not cleared, so what the caller had in it stays in front.
    std::vector<std::string> out = {"kept"};
    DataHelper::split(out, "a;b", ';');
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b"}));
}

TEST_F(DataHelperTest, PlayOrderFallsBackWhenTheFilesAreShort)
{
    struct Case {
        const char* name;
        int tileMapStages, easyStages;
        std::vector<std::string> order;
    };
    // With only ten tile-map stages, all of them go to the front and none is left to interleave.
    std::vector<std::string> fewTileMaps = tileMap(0, 9);
    fewTileMaps.insert(fewTileMaps.end(), {"E0", "E1"});
    std::vector<std::string> easyRunsOut = tileMap(0, 39);
    // Forty leading and four easy stages make 44 entries, so T40 still fits at place 43. T41 is
    // then due at place 47 but only 45 entries exist, so it goes to the end, and T42 follows it.
    easyRunsOut.insert(easyRunsOut.end(), {"E0", "E1", "E2", "T40", "E3", "T41", "T42"});
    // T40 and T41 are due at places 43 and 47, past the end both times, so they are appended and
    // the file order is kept.
    std::vector<std::string> noEasy = tileMap(0, 41);
    std::vector<std::string> regular = tileMap(0, 39);
    // Once T40 sits at place 43 there are 47 entries, so T41 lands at its regular place 47, which
    // is also the end.
    regular.insert(regular.end(), {"E0", "E1", "E2", "T40", "E3", "E4", "E5", "T41"});
    const Case cases[] = {
        {"fewer than forty tile-map stages", 10, 2, fewTileMaps},
        {"easy stages run out", 43, 4, easyRunsOut},
        {"no easy stages", 42, 0, noEasy},
        {"enough of both", 42, 6, regular},
    };
    for (const Case& c : cases) {
        // Each case overwrites both files and reloads, relying on the load to replace the previous
        // case's stages.
        writeFile("mode_tilemap.plist", plist(arrayOf(numberedStages(c.tileMapStages))));
        writeFile("mode_easy_reorder.plist", plist(arrayOf(numberedStages(c.easyStages))));
        data->getStageData();
        EXPECT_EQ(playOrder(), c.order) << c.name;
    }
}

TEST_F(DataHelperTest, MissingFilesGiveNothingAndRepeatedLoadsReplace)
{
    writeFile("mode_tilemap.plist", plist(arrayOf(numberedStages(41))));
    writeFile("mode_easy_reorder.plist", plist(arrayOf(numberedStages(3))));
    writeFile("hints.plist", plist(arrayOf({{"0,1,1"}, {"0,2,2"}})));
    // Loading twice must leave 41 + 3 = 44 stages and two sequences, not double those numbers.
    data->getStageData();
    data->getStageData();
    data->getMovesFromFile("hints.plist", true);
    data->getMovesFromFile("hints.plist", true);
    EXPECT_EQ(data->getStages().size(), 44u);
    EXPECT_EQ(data->getTMMoves().size(), 2u);

    log.clear();
    // Points at a folder the test has not created, while the lists are still full from the loads
    // above, so empty results show that a missing file clears old data.
    engine::FileUtils::getInstance()->setSearchPaths({harness.writablePath() + "nowhere"});
    data->getStageData();
    data->getMovesFromFile("hints.plist", true);
    data->getStagesFromFile("mode_easy_reorder.plist");
    EXPECT_TRUE(data->getStages().empty());
    EXPECT_TRUE(data->getTMMoves().empty());
    // The easy file is read before the tile-map file, which fixes the order of the first two
    // lines. The closing line of the merged load appears even with no stages, and the last line
    // comes from the single-file load. The hint reader does not test for its file, so no line
    // about it is expected.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                              "DataHelper: stage file mode_easy_reorder.plist is missing; no stages from it",
                              "DataHelper: stage file mode_tilemap.plist is missing; no stages from it",
                              "tracking stage",
                              "DataHelper: stage file mode_easy_reorder.plist is missing; no stages from it",
                          }));
}

TEST_F(DataHelperTest, ElementsOfTheWrongKindAreSkipped)
{
    // The tile-map converter writes "mode_tilemap.plist" with a dictionary root; the game reads no stages from it.
    writeFile("mode_tilemap.plist", plist("<dict><key>Item_001</key><array><string>0,0,0,2,2,0</string></array>"
                                          "</dict>"));
    // Element 1 is no stage, and the stage after it holds an integer between two good lines,
    // covering a skip at both levels.
    writeFile("mode_easy_reorder.plist",
              plist("<array>"
                    "<array><string>0,0,0,2,2</string></array>"
                    "<string>not a stage</string>"
                    "<array><string>2,0,0,2,2</string><integer>5</integer><string>3,1,1,1,2</string></array>"
                    "</array>"));
    // The dictionary must turn into an empty sequence instead of vanishing, and the boolean must
    // be dropped from its sequence.
    writeFile("hints.plist", plist("<array>"
                                   "<array><string>0,1,1</string></array>"
                                   "<dict/>"
                                   "<array><true/><string>1,4,1</string></array>"
                                   "</array>"));
    data->getStageData();
    data->getMovesFromFile("hints.plist", false);

    const auto stages = data->getStages();
    // Both stages come from the easy file; the tile-map file adds none.
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0].size(), 1u);
    EXPECT_EQ(stages[0][0].getHintIndex(), 0);
    // The stage after the skipped element keeps its place in the file, which picks its hint sequence.
    ASSERT_EQ(stages[1].size(), 2u);
    EXPECT_EQ(stages[1][0].getX(), 2);
    EXPECT_EQ(stages[1][1].getX(), 3);
    EXPECT_EQ(stages[1][1].getHintIndex(), 2);

    const auto hints = data->getMoves();
    // Three sequences against two stages: stages of the wrong kind are dropped but keep their
    // numbering, while sequences keep an empty entry. The stage tagged 2 therefore still finds
    // sequence 2.
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_EQ(hints[0].size(), 1u);
    EXPECT_TRUE(hints[1].empty());
    ASSERT_EQ(hints[2].size(), 1u);
    EXPECT_EQ(hints[2][0].getX(), 4);
}

TEST_F(DataHelperTest, LookupsBeyondTheirListAnswerEmptyAndNameTheIndex)
{
    writeFile("mode_tilemap.plist", plist(arrayOf(numberedStages(40))));
    writeFile("mode_easy_reorder.plist", plist(arrayOf(numberedStages(20))));
    writeFile("hints.plist", plist(arrayOf({{"0,1,1"}, {"0,2,2"}})));
    data->getStageData();
    data->getMovesFromFile("hints.plist", false);
    data->getMovesFromFile("hints.plist", true);
    // Sixty stages fill places 0 to 59, so place 60 is the first one outside.
    ASSERT_EQ(data->getStages().size(), 60u);

    struct StageCase {
        int level, stage;
        const char* index;
    };
    // The index is (level - 1) * 60 + stage - 1, so level 0 stage 60 gives -60 + 59 = -1 and level
    // 0 stage 1 gives -60. The INT_MAX pair gives 61 * 2147483646 = 130996502406, which does not
    // fit a 32-bit int and shows that the index is computed and logged in a wider type.
    const StageCase stageCases[] = {
        {2, 1, "index 60"}, {1, 0, "index -1"}, {0, 60, "index -1"}, {0, 1, "index -60"},
        {INT_MAX, INT_MAX, "index 130996502406"},
    };
    for (const StageCase& c : stageCases) {
        goTo(c.level, c.stage);
        log.clear();
        EXPECT_TRUE(data->getBlockModelOfCurrStage().empty()) << c.index;
        EXPECT_TRUE(data->getMoveResolveOfCurrStage().empty()) << c.index;
        // One line from each of the two lookups, the stage lookup first.
        ASSERT_EQ(log.lines().size(), 2u) << c.index;
        EXPECT_NE(log.lines()[0].find(c.index), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[1].find(c.index), std::string::npos) << log.lines()[1];
    }

    // Both hint lists hold two sequences, so 2 is the first index past the end; the others cover
    // negative and extreme values.
    for (int index : {2, -1, INT_MAX, INT_MIN}) {
        const std::string named = "index " + std::to_string(index);
        for (bool isTileMap : {false, true}) {
            log.clear();
            EXPECT_TRUE(data->getHintByDataTypeAndIndex(isTileMap, index).empty()) << named;
            ASSERT_EQ(log.lines().size(), 1u) << named;
            EXPECT_NE(log.lines()[0].find(named), std::string::npos) << log.lines()[0];
        }
        log.clear();
        EXPECT_TRUE(data->getMoveResolveOfCurrStageForTileMap(index).empty()) << named;
        ASSERT_EQ(log.lines().size(), 1u) << named;
        EXPECT_NE(log.lines()[0].find(named), std::string::npos) << log.lines()[0];
    }

    // The ends of each list are still answered.
    log.clear();
    // Place 59 is the last of the sixty: forty tile-map stages and then easy stages 0 to 19.
    goTo(1, 60);
    ASSERT_EQ(data->getBlockModelOfCurrStage().size(), 1u);
    EXPECT_EQ(originOf(data->getBlockModelOfCurrStage()), "E19");
    goTo(1, 2);
    // Stage 2 is place 1, and this lookup uses the place directly as the index into the easy
    // hints, giving the sequence "0,2,2".
    ASSERT_EQ(data->getMoveResolveOfCurrStage().size(), 1u);
    EXPECT_EQ(data->getMoveResolveOfCurrStage()[0].getX(), 2);
    EXPECT_EQ(data->getHintByDataTypeAndIndex(true, 1)[0].getY(), 2);
    EXPECT_EQ(data->getMoveResolveOfCurrStageForTileMap(0)[0].getY(), 1);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
