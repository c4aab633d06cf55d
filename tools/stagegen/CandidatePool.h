#pragma once

#include "Candidate.h"

#include <set>
#include <string>
#include <vector>

/// The clusters to take stages from, each at most once: a stage is one position of a candidate's cluster, so
/// no two stages can be the same puzzle, a position reachable from another, or a mirror image of another.
class CandidatePool {
public:
    /// Keeps the candidate unless one of the same cluster or of its mirror image is already there.
    bool add(const Candidate& candidate);
    size_t size() const { return _candidates.size(); }
    const Candidate& at(size_t index) const { return _candidates[index]; }

    /// For each place, the index of a different candidate whose cluster has a position that needs the place's
    /// wanted moves. Hardest places choose first and take the candidate with the fewest moves to spare, so
    /// that a stage is a cluster's hardest position whenever the pool allows. When too few candidates are hard
    /// enough, gives an empty list and says so in error.
    std::vector<size_t> assign(const std::vector<int>& wanted, std::string& error) const;

private:
    std::vector<Candidate> _candidates;
    std::set<BoardPicture> _pictures;
};
