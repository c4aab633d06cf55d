#pragma once

#include "Candidate.h"
#include "CandidatePool.h"

#include <cstdint>
#include <vector>

/// What every climb of a search shares. Climb number n draws from the random stream n of the seed, so a search
/// gives the same candidates in the same order with any number of threads.
struct ClimbSettings {
    uint64_t seed = 1;
    size_t maxPositions = 0; // clusters larger than this are not explored
    int startBlocks = 12;    // blocks of a climb's random start layout
    int mutations = 2000;    // mutations a climb tries at most
    unsigned threads = 1;
};

/// The candidate of the layout's cluster: its hardest position, the moves that needs, and the cluster's picture.
Candidate candidateOf(const Layout& layout, size_t maxPositions);

/// One climb from a random layout per goal, climb i on stream firstStream + i; gives every step of every climb
/// as a candidate, climb by climb.
std::vector<Candidate> climbToGoals(const std::vector<int>& goals, uint64_t firstStream, const ClimbSettings& settings);

/// Climbs again toward goal from the `count` hardest candidates of the pool that no restart has climbed from yet
/// (ties go to the one found first; `climbed` marks them by index and grows with the pool), restart i on stream
/// firstStream + i; gives every step of every restart, restart by restart. A restart never ends below its start,
/// so it can only add harder clusters or others as hard.
std::vector<Candidate> restartFromBest(const CandidatePool& pool, std::vector<bool>& climbed, size_t count, int goal,
    uint64_t firstStream, const ClimbSettings& settings);
