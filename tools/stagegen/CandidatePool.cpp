/*
 * Holds the found clusters without duplicates and hands them out to the places of the play order.
 * Adding records picture and candidate together, so both containers stay the same size, while
 * assigning only reads them and answers with indices for at().
 */
#include "CandidatePool.h"

#include <algorithm>
#include <map>
#include <numeric>

bool CandidatePool::add(const Candidate& candidate)
{
    if (!_pictures.insert(candidate.picture).second) {
        return false;
    }
    _candidates.push_back(candidate);
    return true;
}

std::vector<size_t> CandidatePool::assign(const std::vector<int>& wanted, std::string& error) const
{
    std::vector<size_t> placesByNeed(wanted.size());
    std::iota(placesByNeed.begin(), placesByNeed.end(), 0);
    // With 5 and 9 wanted and candidates of 9 and 12, the 9 picks first and matches exactly,
    // leaving the 12 for the 5.
    std::stable_sort(placesByNeed.begin(), placesByNeed.end(),
        [&](size_t a, size_t b) { return wanted[a] > wanted[b]; });

    // Equal keys keep their insertion order, so ties go to the candidate found first.
    std::multimap<int, size_t> free;
    for (size_t i = 0; i < _candidates.size(); ++i) {
        free.emplace(_candidates[i].hardest, i);
    }

    std::vector<size_t> chosen(wanted.size());
    for (size_t place : placesByNeed) {
        const auto candidate = free.lower_bound(wanted[place]);
        // Places served earlier wanted at least as many moves, so they hold every candidate this
        // hard, and found is less than asked.
        if (candidate == free.end()) {
            const int moves = wanted[place];
            const auto asked = std::count_if(wanted.begin(), wanted.end(), [&](int w) { return w >= moves; });
            const auto found = std::count_if(_candidates.begin(), _candidates.end(),
                [&](const Candidate& c) { return c.hardest >= moves; });
            error = "the search found " + std::to_string(found) + " different stages that need " + std::to_string(moves)
                + " moves or more, but the difficulty curve asks for " + std::to_string(asked);
            return {};
        }
        chosen[place] = candidate->second;
        // Erasing by key would drop every candidate of equal difficulty.
        free.erase(candidate);
    }
    return chosen;
}
