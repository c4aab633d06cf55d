// Checks the stage and hint plists that Resources/data ships, as the game reads them, against every rule the
// stages keep: legal boards, hints that replay slide by slide to the solved board in the fewest moves, a
// difficulty that rises with the play order, no two stages alike, and the project's solver agreeing that each
// stage has a way out.

#include "ShippedStages.h"

#include "ParallelFor.h"
#include "Piece.h"
#include "PlayOrder.h"
#include "SolverCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <tuple>

namespace {

const std::vector<ShippedStage>& stages()
{
    return ShippedStages::get().stages;
}

/// Runs the check on every stage (in parallel: some checks search) and gives "stage: problem" for each
/// stage where it found one.
std::vector<std::string> problemsOf(const std::vector<ShippedStage>& checked,
    const std::function<std::string(const ShippedStage&)>& check)
{
    std::vector<std::string> found(checked.size());
    parallelFor(checked.size(), std::max(1u, std::thread::hardware_concurrency()),
        [&](size_t i) { found[i] = check(checked[i]); });
    std::vector<std::string> problems;
    for (size_t i = 0; i < checked.size(); ++i) {
        if (!found[i].empty()) {
            problems.push_back(checked[i].name + ": " + found[i]);
        }
    }
    return problems;
}

std::string listed(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

/// The stages the two searching checks cover. The project's solver copies a whole board (grid, block list,
/// two keys) into an ordered map for every position it reaches, and a sanitizer build makes that and the
/// tests' own search some ten times slower: there they take every level's first and last stage and every fifth
/// in between, from both files, which runs the same code over every kind of stage from the easiest to the
/// hardest. The normal build searches all 600, and every other check covers all 600 in both builds.
std::vector<ShippedStage> searchedStages()
{
#ifdef STAGEGEN_SANITIZED_BUILD
    std::vector<ShippedStage> sample;
    for (const ShippedStage& stage : stages()) {
        const int inLevel = stage.place % PlayOrder::kStagesPerLevel;
        if (inLevel % 5 == 0 || inLevel == PlayOrder::kStagesPerLevel - 1) {
            sample.push_back(stage);
        }
    }
    return sample;
#else
    return stages();
#endif
}

TEST(ShippedStagesTest, FilesHoldOneStageAndOneHintForEveryPlace)
{
    const ShippedStages& shipped = ShippedStages::get();
    EXPECT_TRUE(shipped.formatProblems.empty()) << listed(shipped.formatProblems);
    EXPECT_EQ(shipped.tileMapStages, static_cast<size_t>(PlayOrder::kTileMapStages));
    EXPECT_EQ(shipped.easyStages, static_cast<size_t>(PlayOrder::kEasyStages));
    EXPECT_EQ(shipped.tileMapHints, shipped.tileMapStages);
    EXPECT_EQ(shipped.easyHints, shipped.easyStages);
    EXPECT_EQ(stages().size(), static_cast<size_t>(PlayOrder::kPlaces));
}

TEST(ShippedStagesTest, EveryStageKeepsTheBoardRules)
{
    const auto problems = problemsOf(stages(), [](const ShippedStage& stage) -> std::string {
        const std::string problem = SlideBoard::stageProblem(stage.blocks);
        if (!problem.empty() || !stage.tileMap) {
            return problem;
        }
        // The tile-map converter lists the player's car, then the cars, then the fixed blocks.
        for (size_t line = 1; line + 1 < stage.blocks.size(); ++line) {
            if (stage.blocks[line].type == 2 && stage.blocks[line + 1].type != 2) {
                return "line " + std::to_string(line + 1) + " is a car after a fixed block";
            }
        }
        return "";
    });
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(ShippedStagesTest, EveryHintReplaysSlideBySlideToTheSolvedBoard)
{
    const auto problems = problemsOf(stages(), [](const ShippedStage& stage) -> std::string {
        if (!SlideBoard::stageProblem(stage.blocks).empty()) {
            return "the stage itself is broken";
        }
        if (stage.hint.empty()) {
            return "the hint is empty";
        }
        SlideBoard board(stage.blocks);
        for (size_t i = 0; i < stage.hint.size(); ++i) {
            if (board.isSolved()) {
                return "the board is solved before hint move " + std::to_string(i);
            }
            const ShippedMove& move = stage.hint[i];
            const std::string problem = board.slide(move.line, move.x, move.y);
            if (!problem.empty()) {
                return "hint move " + std::to_string(i) + ": " + problem;
            }
        }
        const ShippedMove& last = stage.hint.back();
        if (last.line != 0 || !board.isSolved()) {
            return "the hint does not end with the player's car moving into the bottom row";
        }
        return "";
    });
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(ShippedStagesTest, EveryHintIsAShortestSolution)
{
    const auto problems = problemsOf(searchedStages(), [](const ShippedStage& stage) -> std::string {
        if (!SlideBoard::stageProblem(stage.blocks).empty()) {
            return "the stage itself is broken";
        }
        const int fewest = SlideBoard(stage.blocks).fewestMoves();
        if (fewest != static_cast<int>(stage.hint.size())) {
            return "the hint has " + std::to_string(stage.hint.size()) + " moves, the fewest are "
                + std::to_string(fewest);
        }
        return "";
    });
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// The hints are shortest solutions (checked above), so a hint's length is its stage's difficulty.
TEST(ShippedStagesTest, DifficultyRisesWithThePlayOrder)
{
    ASSERT_EQ(stages().size(), static_cast<size_t>(PlayOrder::kPlaces));
    std::vector<std::vector<int>> levels(PlayOrder::kLevels);
    for (const ShippedStage& stage : stages()) {
        levels[static_cast<size_t>(stage.place / PlayOrder::kStagesPerLevel)].push_back(
            static_cast<int>(stage.hint.size()));
    }
    for (size_t place = 1; place < stages().size(); ++place) {
        EXPECT_LE(stages()[place - 1].hint.size(), stages()[place].hint.size())
            << stages()[place].name << " is easier than the stage before it";
    }
    for (int stage = 0; stage < 5; ++stage) {
        const int moves = levels[0][static_cast<size_t>(stage)];
        EXPECT_TRUE(moves >= 1 && moves <= 3) << "level 1, stage " << stage + 1 << " needs " << moves << " moves";
    }
    EXPECT_LE(levels[0][0], 2) << "level 1 does not open gently";
    EXPECT_LE(*std::max_element(levels[0].begin(), levels[0].end()), 5) << "level 1 has a stage of more than 5 moves";
    // The finale: a level 10 to remember, ending on a stage of the genre's hardest kind.
    std::vector<int> top = levels.back();
    std::sort(top.begin(), top.end());
    EXPECT_GE((top[top.size() / 2 - 1] + top[top.size() / 2]) / 2.0, 35.0) << "the median of level 10 is below 35";
    EXPECT_GE(levels.back().back(), 45) << "the last stage needs fewer than 45 moves";
    for (size_t level = 1; level < levels.size(); ++level) {
        std::vector<int> before = levels[level - 1];
        std::vector<int> now = levels[level];
        std::sort(before.begin(), before.end());
        std::sort(now.begin(), now.end());
        EXPECT_LT(before[before.size() / 2], now[now.size() / 2])
            << "the median of level " << level + 1 << " is not above that of level " << level;
    }
}

TEST(ShippedStagesTest, NoTwoStagesAreAlikeOrMirrorImages)
{
    // A stage as a player sees it: its blocks whatever the line order.
    using Picture = std::multiset<std::tuple<int, int, int, int, int>>;
    auto pictureOf = [](const std::vector<StageBlock>& blocks, bool mirrored) {
        Picture picture;
        for (const StageBlock& block : blocks) {
            const int width = block.type == 1 ? block.length : 1;
            const int x = mirrored ? 7 - block.x - width : block.x;
            picture.insert({x, block.y, block.type, block.kind, block.length});
        }
        return picture;
    };
    std::map<Picture, std::string> seen;
    for (const ShippedStage& stage : stages()) {
        const Picture picture = pictureOf(stage.blocks, false);
        for (const Picture& look : {picture, pictureOf(stage.blocks, true)}) {
            const auto other = seen.find(look);
            if (other != seen.end()) {
                ADD_FAILURE() << stage.name << " looks like " << other->second
                              << (look == picture ? "" : " in a mirror");
            }
        }
        seen.emplace(picture, stage.name);
    }
}

TEST(ShippedStagesTest, TheSolverFindsAWayOutOfEveryStage)
{
    const auto problems = problemsOf(searchedStages(), [](const ShippedStage& stage) -> std::string {
        if (!SlideBoard::stageProblem(stage.blocks).empty()) {
            return "the stage itself is broken";
        }
        std::vector<Piece> pieces;
        for (const StageBlock& block : stage.blocks) {
            pieces.push_back({block.x, block.y, static_cast<PieceType>(block.type),
                static_cast<PieceKind>(block.kind), block.length});
        }
        return solverFindsExit(pieces) ? "" : "the solver's breadth-first search finds no way out";
    });
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

} // namespace
