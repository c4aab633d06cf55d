/*
 * Runs hill climbs in parallel and turns each step they report into a candidate. Each climb has
 * its own climber and writes only its own slot of a presized vector, so results come out in index
 * order whichever thread finishes first. Candidates are returned with duplicates, and putting them
 * in the pool is left to the caller.
 */
#include "Climbs.h"

#include "Cluster.h"
#include "HillClimber.h"
#include "ParallelFor.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<Candidate> candidatesOf(const std::vector<std::vector<HillClimber::Step>>& climbs, size_t maxPositions)
{
    std::vector<Candidate> found;
    for (const std::vector<HillClimber::Step>& steps : climbs) {
        for (const HillClimber::Step& step : steps) {
            found.push_back(candidateOf(step.layout, maxPositions));
        }
    }
    return found;
}

} // namespace

Candidate candidateOf(const Layout& layout, size_t maxPositions)
{
    // The cluster must be solvable within maxPositions: otherwise hardest is -1, and a cut-off
    // exploration gives a picture that depends on the start.
    const Cluster cluster(layout, maxPositions);
    return {cluster.layout(cluster.hardestPosition()), cluster.hardest(), cluster.canonicalPicture()};
}

std::vector<Candidate> climbToGoals(const std::vector<int>& goals, uint64_t firstStream, const ClimbSettings& settings)
{
    std::vector<std::vector<HillClimber::Step>> climbs(goals.size());
    parallelFor(goals.size(), settings.threads, [&](size_t i) {
        HillClimber climber(Rng::streamSeed(settings.seed, firstStream + i), settings.maxPositions);
        climbs[i] = climber.climb(settings.startBlocks, goals[i], settings.mutations);
    });
    return candidatesOf(climbs, settings.maxPositions);
}

std::vector<Candidate> restartFromBest(const CandidatePool& pool, std::vector<bool>& climbed, size_t count, int goal,
    uint64_t firstStream, const ClimbSettings& settings)
{
    // Old marks survive and candidates added since the last call start unmarked.
    climbed.resize(pool.size(), false);
    std::vector<size_t> order(pool.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](size_t a, size_t b) { return pool.at(a).hardest > pool.at(b).hardest; });
    std::vector<size_t> starts;
    for (size_t i = 0; i < order.size() && starts.size() < count; ++i) {
        // With hardest 8, 12, 12, the first 12 already climbed and count 2, the starts are indices
        // 2 and 0. Fewer than count may remain.
        if (!climbed[order[i]]) {
            climbed[order[i]] = true;
            starts.push_back(order[i]);
        }
    }
    std::vector<std::vector<HillClimber::Step>> climbs(starts.size());
    parallelFor(starts.size(), settings.threads, [&](size_t i) {
        HillClimber climber(Rng::streamSeed(settings.seed, firstStream + i), settings.maxPositions);
        climbs[i] = climber.climbFrom(pool.at(starts[i]).layout, goal, settings.mutations);
    });
    return candidatesOf(climbs, settings.maxPositions);
}
