/*
 * Runs the stage search on small budgets with fixed seeds and checks what it promises. One test
 * climbs from a single random board and rebuilds a cluster from each step to confirm its claimed
 * difficulty. The other two fill a pool from climbToGoals and pass it to restartFromBest, which
 * marks in a caller-owned vector the candidates it has started from. That vector has to be carried
 * from one round to the next for later rounds to move on to new starts.
 */
#include "Climbs.h"

#include "Cluster.h"
#include "HillClimber.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Small enough to stay quick in the sanitizer build, large enough that the climbs do climb.
ClimbSettings smallSearch(unsigned threads)
{
    // Everything but the thread count is fixed, so two searches that differ in their result can
    // differ only because of threading.
    ClimbSettings settings;
    settings.seed = 7;
    settings.maxPositions = 4000;
    settings.startBlocks = 10;
    settings.mutations = 80;
    settings.threads = threads;
    return settings;
}

TEST(ClimbsTest, AClimbFromAKnownBoardNeverLosesTheDifficultyItHad)
{
    HillClimber climber(3, 20000);
    const Layout start = climber.randomLayout(10);
    const Cluster startCluster(start, 20000);
    ASSERT_EQ(startCluster.outcome(), Cluster::Outcome::Solvable);

    // The goal lies six moves above the start, so the climb has room for several steps within its
    // 300 mutations.
    const std::vector<HillClimber::Step> steps = climber.climbFrom(start, startCluster.hardest() + 6, 300);
    ASSERT_FALSE(steps.empty());
    // The first step is the start's cluster turned to its hardest position, not the start layout
    // itself.
    EXPECT_EQ(steps.front().hardest, startCluster.hardest());
    EXPECT_EQ(steps.front().layout.pieces(), startCluster.layout(startCluster.hardestPosition()).pieces());
    for (size_t i = 1; i < steps.size(); ++i) {
        // Each step is harder than the one before, but for the last, which may be as hard after a plateau.
        if (i + 1 < steps.size()) {
            EXPECT_GT(steps[i].hardest, steps[i - 1].hardest) << "step " << i;
        } else {
            EXPECT_GE(steps[i].hardest, steps[i - 1].hardest) << "step " << i;
        }
        const Cluster cluster(steps[i].layout, 20000);
        ASSERT_EQ(cluster.outcome(), Cluster::Outcome::Solvable) << "step " << i;
        EXPECT_EQ(cluster.hardest(), steps[i].hardest) << "step " << i;
        // Position 0 is the layout the cluster was built from, so this shows that the step stores
        // the hardest arrangement and not merely a board from the right cluster.
        EXPECT_EQ(cluster.distance(0), steps[i].hardest) << "step " << i << " is not its cluster's hardest position";
    }
    EXPECT_GT(steps.back().hardest, startCluster.hardest()) << "300 mutations found nothing harder";
}

TEST(ClimbsTest, RestartsStartFromTheHardestClustersNotYetClimbedFromAndNeverEndBelowThem)
{
    CandidatePool pool;
    for (const Candidate& candidate : climbToGoals({6, 8, 8, 10}, 0, smallSearch(1))) {
        pool.add(candidate);
    }
    // Two rounds of two starts each need four different candidates.
    ASSERT_GE(pool.size(), 4u);
    std::vector<int> hardestFirst;
    for (size_t i = 0; i < pool.size(); ++i) {
        hardestFirst.push_back(pool.at(i).hardest);
    }
    // Sorting through reverse iterators puts the largest value first.
    std::sort(hardestFirst.rbegin(), hardestFirst.rend());

    std::vector<bool> climbed;
    const std::vector<Candidate> first = restartFromBest(pool, climbed, 2, 30, 100, smallSearch(2));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(std::count(climbed.begin(), climbed.end(), true), 2);
    for (const Candidate& found : first) {
        // The two starts are the two hardest candidates, so the easier one sets the floor: with
        // 10, 9, 8 and 6 in the pool, nothing found may be below 9.
        EXPECT_GE(found.hardest, hardestFirst[1]);
    }
    // The next round starts from the next two: none of the first round's starts again.
    std::vector<bool> before = climbed;
    restartFromBest(pool, climbed, 2, 30, 102, smallSearch(2));
    EXPECT_EQ(std::count(climbed.begin(), climbed.end(), true), 4);
    for (size_t i = 0; i < before.size(); ++i) {
        // Old marks must survive. Together with the count of 4, this proves that the second round
        // took two new starts.
        EXPECT_TRUE(!before[i] || climbed[i]);
    }
}

TEST(ClimbsTest, ClimbsAndRestartsGiveTheSameCandidatesWithAnyNumberOfThreads)
{
    auto search = [](unsigned threads) {
        CandidatePool pool;
        for (const Candidate& candidate : climbToGoals({7, 9, 9}, 0, smallSearch(threads))) {
            pool.add(candidate);
        }
        std::vector<bool> climbed;
        // The pool's candidates are appended after the restarts' finds, so one comparison covers
        // both phases, including the order of their results.
        std::vector<Candidate> found = restartFromBest(pool, climbed, 3, 30, 100, smallSearch(threads));
        for (size_t i = 0; i < pool.size(); ++i) {
            found.push_back(pool.at(i));
        }
        return found;
    };
    const std::vector<Candidate> one = search(1);
    const std::vector<Candidate> four = search(4);
    ASSERT_EQ(one.size(), four.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].layout.pieces(), four[i].layout.pieces()) << "candidate " << i;
        EXPECT_EQ(one[i].hardest, four[i].hardest) << "candidate " << i;
        EXPECT_TRUE(one[i].picture == four[i].picture) << "candidate " << i;
    }
}

} // namespace
