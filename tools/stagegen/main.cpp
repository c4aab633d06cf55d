// stagegen: makes the game's 600 graded stages and their hints, and writes the four stage and hint plists.
//
//   stagegen --out <dir> [--seed N] [--knee N] [--hardest N] [--threads N]
//
// The same seed, knee and hardest give the same files on any machine and with any number of threads.

#include "CandidatePool.h"
#include "Climbs.h"
#include "Cluster.h"
#include "DifficultyCurve.h"
#include "HillClimber.h"
#include "ParallelFor.h"
#include "PlayOrder.h"
#include "PlistWriter.h"
#include "Rng.h"
#include "SolverCheck.h"
#include "Stage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Clusters larger than this are not explored: hard stages have far smaller ones, and the project's solver has
// to search every shipped stage's cluster with a board copy per position.
constexpr size_t kMaxPositions = 50000;
// Random boards rarely need more than about ten moves, so harder places get a hill climb of their own.
constexpr int kClimbFrom = 8;
// The hardest places also get a second climb, since a climb can get stuck below its goal: those of the finale
// and those less than this many moves below the knee.
constexpr int kSecondClimbBand = 5;
constexpr int kClimbStartBlocks = 12;
constexpr int kClimbMutations = 2000;
// The last ten stages of level 10 climb from the knee to the hardest stage.
constexpr int kFinale = 10;
// While the hardest places lack clusters, rounds of restarts climb on from the hardest clusters found so far;
// the rounds are bounded, so a curve out of reach is refused after them rather than searched forever.
constexpr int kRestartRounds = 8;
constexpr size_t kRestartsPerRound = 24;
constexpr int kRestartMutations = 3000;
constexpr int kRandomLayouts = 700;
constexpr int kRandomLayoutBlocks = 8; // random layouts get 8 to 16 blocks
constexpr uint64_t kRandomLayoutStreams = uint64_t{1} << 32;
constexpr uint64_t kPositionStreams = uint64_t{2} << 32;
constexpr uint64_t kRestartStreams = uint64_t{3} << 32;
constexpr int kMinHardest = 2;
constexpr int kMaxHardest = 200;

struct Options {
    std::string out;
    uint64_t seed = 1;
    int knee = 37;
    int hardest = 45;
    unsigned threads = 0;
    bool help = false;
};

int fail(const std::string& message)
{
    const bool ended = !message.empty() && message.back() == '\n';
    std::fprintf(stderr, "stagegen: %s%s", message.c_str(), ended ? "" : "\n");
    return 1;
}

bool parseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

const char* kUsage = "usage: stagegen --out <dir> [--seed N] [--knee N] [--hardest N] [--threads N]\n"
                     "  --out      folder that receives the four stage and hint plists\n"
                     "  --seed     seed of the search (default 1)\n"
                     "  --knee     moves of level 10 stage 50: the curve rises steadily from 1 move up to it\n"
                     "             (default 37)\n"
                     "  --hardest  moves of the last stage, level 10 stage 60: the last ten stages climb to it\n"
                     "             from the knee (default 45; at least the knee)\n"
                     "  --threads  threads to search with (default: one per core)\n";

/// Reads the command line; on a mistake gives false with the message in error.
bool parseOptions(int argc, char** argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            return true;
        }
        if (i + 1 >= argc) {
            error = "option " + name + " needs a value\n" + kUsage;
            return false;
        }
        const char* value = argv[++i];
        long long number = 0;
        if (name == "--out") {
            options.out = value;
        } else if (name == "--seed") {
            if (!parseNumber(value, 0, INT64_MAX, number)) {
                error = "--seed wants a whole number from 0 up, not \"" + std::string(value) + "\"";
                return false;
            }
            options.seed = static_cast<uint64_t>(number);
        } else if (name == "--hardest" || name == "--knee") {
            if (!parseNumber(value, kMinHardest, kMaxHardest, number)) {
                error = name + " wants a number of moves from " + std::to_string(kMinHardest) + " to "
                    + std::to_string(kMaxHardest) + ", not \"" + std::string(value) + "\"";
                return false;
            }
            (name == "--hardest" ? options.hardest : options.knee) = static_cast<int>(number);
        } else if (name == "--threads") {
            if (!parseNumber(value, 1, 1024, number)) {
                error = "--threads wants a number from 1 to 1024, not \"" + std::string(value) + "\"";
                return false;
            }
            options.threads = static_cast<unsigned>(number);
        } else {
            error = "unknown option " + name + "\n" + kUsage;
            return false;
        }
    }
    if (options.out.empty()) {
        error = std::string("the output folder is missing\n") + kUsage;
        return false;
    }
    if (options.knee > options.hardest) {
        error = "--knee (" + std::to_string(options.knee) + ") is above --hardest (" + std::to_string(options.hardest)
            + "): the curve never falls";
        return false;
    }
    // Checked before the search rather than after minutes of it.
    std::error_code ignored;
    if (!std::filesystem::is_directory(options.out, ignored)) {
        error = "the output folder " + options.out + " does not exist";
        return false;
    }
    if (options.threads == 0) {
        options.threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return true;
}

std::vector<Candidate> randomCandidates(uint64_t seed, unsigned threads)
{
    std::vector<Candidate> found(kRandomLayouts, Candidate{Layout(0, 0), 0, {}});
    parallelFor(found.size(), threads, [&](size_t i) {
        HillClimber climber(Rng::streamSeed(seed, kRandomLayoutStreams + i), kMaxPositions);
        found[i] = candidateOf(climber.randomLayout(kRandomLayoutBlocks + static_cast<int>(i % 9)), kMaxPositions);
    });
    return found;
}

void addAll(CandidatePool& pool, const std::vector<Candidate>& candidates)
{
    for (const Candidate& candidate : candidates) {
        pool.add(candidate);
    }
}

/// The places' stages: from its candidate's cluster, the hardest position when that needs exactly the wanted
/// moves, else a position chosen at random among those that need them.
std::vector<Stage> makeStages(const CandidatePool& pool, const std::vector<size_t>& chosen,
    const std::vector<int>& wanted, uint64_t seed, unsigned threads)
{
    std::vector<Stage> stages(wanted.size());
    parallelFor(wanted.size(), threads, [&](size_t place) {
        const Cluster cluster(pool.at(chosen[place]).layout, kMaxPositions);
        size_t position = cluster.hardestPosition();
        if (cluster.hardest() != wanted[place]) {
            const std::vector<size_t> fitting = cluster.positionsAt(wanted[place]);
            Rng rng(Rng::streamSeed(seed, kPositionStreams + place));
            position = fitting[static_cast<size_t>(rng.below(static_cast<int>(fitting.size())))];
        }
        stages[place].layout = cluster.layout(position);
        stages[place].hint = cluster.shortestSolution(position);
    });
    return stages;
}

/// Asks the project's solver about every stage; gives the first place it finds no exit for, or -1.
int firstUnsolvedPlace(const std::vector<Stage>& stages, unsigned threads)
{
    std::vector<char> solved(stages.size(), 0);
    parallelFor(stages.size(), threads, [&](size_t place) {
        solved[place] = solverFindsExit(stages[place].layout.pieces()) ? 1 : 0;
    });
    const auto unsolved = std::find(solved.begin(), solved.end(), 0);
    return unsolved == solved.end() ? -1 : static_cast<int>(unsolved - solved.begin());
}

void printCurve(const std::vector<Stage>& stages)
{
    std::printf("difficulty curve (fewest moves per stage):\n");
    for (int level = 0; level < PlayOrder::kLevels; ++level) {
        std::vector<int> moves;
        for (int stage = 0; stage < PlayOrder::kStagesPerLevel; ++stage) {
            moves.push_back(stages[static_cast<size_t>(level * PlayOrder::kStagesPerLevel + stage)].moves());
        }
        std::sort(moves.begin(), moves.end());
        const size_t middle = moves.size() / 2;
        const double median = moves.size() % 2 ? moves[middle] : (moves[middle - 1] + moves[middle]) / 2.0;
        std::printf("  level %2d: min %2d / median %4.1f / max %2d\n", level + 1, moves.front(), median,
            moves.back());
    }
}

/// The four files, in the order and the line format the game reads them.
std::vector<std::pair<std::string, PlistWriter::Arrays>> stageFiles(const std::vector<Stage>& stages,
    const std::string& folder)
{
    PlistWriter::Arrays tileMapStages(PlayOrder::kTileMapStages), tileMapHints(PlayOrder::kTileMapStages);
    PlistWriter::Arrays easyStages(PlayOrder::kEasyStages), easyHints(PlayOrder::kEasyStages);
    for (int place = 0; place < PlayOrder::kPlaces; ++place) {
        const Stage& stage = stages[static_cast<size_t>(place)];
        const PlayOrder::Source source = PlayOrder::sourceOf(place);
        const size_t index = static_cast<size_t>(source.index);
        std::vector<std::string>& lines = (source.tileMap ? tileMapStages : easyStages)[index];
        std::vector<std::string>& hint = (source.tileMap ? tileMapHints : easyHints)[index];
        for (size_t line = 0; line < stage.layout.pieces().size(); ++line) {
            lines.push_back(stage.layout.line(line, source.tileMap));
        }
        for (const HintMove& move : stage.hint) {
            hint.push_back(std::to_string(move.line) + ',' + std::to_string(move.x) + ',' + std::to_string(move.y));
        }
    }
    const std::string prefix = folder + "/";
    return {{prefix + "mode_easy_reorder.plist", easyStages}, {prefix + "mode_tilemap.plist", tileMapStages},
        {prefix + "resolve_easy.plist", easyHints}, {prefix + "resolve_tilemap.plist", tileMapHints}};
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    // Progress lines show up as they happen also when the output goes to a file or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        return fail(error);
    }
    if (options.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<int> wanted = difficultyCurve(PlayOrder::kPlaces, options.knee, options.hardest, kFinale);

    // The hardest places are searched first, so that a curve the search cannot reach is refused early.
    std::vector<int> hardGoals, otherGoals, hardWanted;
    for (int moves : wanted) {
        const bool hard = moves > options.knee - kSecondClimbBand;
        if (hard) {
            hardWanted.push_back(moves);
            hardGoals.insert(hardGoals.end(), {moves, moves});
        } else if (moves >= kClimbFrom) {
            otherGoals.push_back(moves);
        }
    }
    std::printf("stagegen: seed %llu, knee %d, hardest %d, %u threads\n",
        static_cast<unsigned long long>(options.seed), options.knee, options.hardest, options.threads);

    ClimbSettings climbs;
    climbs.seed = options.seed;
    climbs.maxPositions = kMaxPositions;
    climbs.startBlocks = kClimbStartBlocks;
    climbs.mutations = kClimbMutations;
    climbs.threads = options.threads;
    CandidatePool pool;
    addAll(pool, climbToGoals(hardGoals, 0, climbs));
    std::printf("stagegen: %zu climbs for the hardest places, %zu distinct clusters (%.0f s)\n", hardGoals.size(),
        pool.size(), secondsSince(start));

    ClimbSettings restarts = climbs;
    restarts.mutations = kRestartMutations;
    std::vector<bool> climbed;
    for (int round = 0; pool.assign(hardWanted, error).empty(); ++round) {
        if (round == kRestartRounds) {
            return fail(error + " after " + std::to_string(kRestartRounds) + " rounds of restarts"
                + "; try a lower --hardest or --knee, or another --seed");
        }
        std::printf("stagegen: %s; restarting from the %zu hardest clusters\n", error.c_str(), kRestartsPerRound);
        addAll(pool, restartFromBest(pool, climbed, kRestartsPerRound, options.hardest,
            kRestartStreams + static_cast<uint64_t>(round) * kRestartsPerRound, restarts));
        std::printf("stagegen: restart round %d, %zu distinct clusters (%.0f s)\n", round + 1, pool.size(),
            secondsSince(start));
    }

    addAll(pool, climbToGoals(otherGoals, hardGoals.size(), climbs));
    addAll(pool, randomCandidates(options.seed, options.threads));
    std::printf("stagegen: %zu more climbs and %d random boards, %zu distinct clusters (%.0f s)\n",
        otherGoals.size(), kRandomLayouts, pool.size(), secondsSince(start));
    const std::vector<size_t> chosen = pool.assign(wanted, error);
    if (chosen.empty()) {
        return fail(error + "; try a lower --hardest or --knee, or another --seed");
    }

    const std::vector<Stage> stages = makeStages(pool, chosen, wanted, options.seed, options.threads);
    const int unsolved = firstUnsolvedPlace(stages, options.threads);
    if (unsolved >= 0) {
        return fail("the solver finds no exit for the stage at level "
            + std::to_string(unsolved / PlayOrder::kStagesPerLevel + 1) + ", stage "
            + std::to_string(unsolved % PlayOrder::kStagesPerLevel + 1) + "; nothing written");
    }
    std::printf("stagegen: the solver solves all %zu stages (%.0f s)\n", stages.size(), secondsSince(start));
    printCurve(stages);

    if (!PlistWriter::writeAll(stageFiles(stages, options.out), error)) {
        return fail(error);
    }
    std::printf("stagegen: wrote the four plists to %s (%.0f s)\n", options.out.c_str(), secondsSince(start));
    return 0;
}
