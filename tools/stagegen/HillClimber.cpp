/*
 * Searches for hard layouts by random mutation, judging each attempt by fully exploring its
 * cluster. climb draws a solvable random layout and hands it to climbFrom, which mutates a copy of
 * the best layout and replaces the best when the result is at least as hard. The mutation helpers
 * report false when nothing could be changed. All randomness comes from one generator, so the
 * order of draws determines the result for a given seed.
 */
#include "HillClimber.h"

#include "Cluster.h"

#include <cassert>

namespace {

constexpr int kPlacementTries = 40;
// Enough blocks to make hard stages; more only jam the board, and the position packing limits movable ones.
constexpr size_t kMaxBlocks = 20;
constexpr size_t kMaxFixed = 4;
constexpr size_t kMinBlocks = 4;

} // namespace

HillClimber::HillClimber(uint64_t seed, size_t maxPositions) : _rng(seed), _maxPositions(maxPositions) {}

bool HillClimber::addRandomCar(Layout& layout)
{
    // The limit on all blocks is below kMaxMovable, so layouts built here fit the position
    // packing.
    if (layout.movableCount() >= Cluster::kMaxMovable || layout.pieces().size() >= kMaxBlocks) {
        return false;
    }
    Piece car;
    car.kind = PieceKind::Obstacle;
    car.type = _rng.chance(50) ? PieceType::Vertical : PieceType::Horizontal;
    car.length = _rng.chance(70) ? 2 : 3;
    // Orientation and length stay fixed over the tries; only the place is drawn again. On a
    // crowded board all tries may fail.
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        car.x = _rng.below(kBoardSide);
        car.y = _rng.below(kBoardSide);
        if (layout.fits(car)) {
            layout.add(car);
            return true;
        }
    }
    return false;
}

bool HillClimber::addRandomFixed(Layout& layout)
{
    if (layout.fixedCount() >= kMaxFixed || layout.pieces().size() >= kMaxBlocks) {
        return false;
    }
    Piece block;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        block.x = _rng.below(kBoardSide);
        block.y = _rng.below(kBoardSide);
        if (layout.fits(block)) {
            layout.add(block);
            return true;
        }
    }
    return false;
}

bool HillClimber::moveRandomBlock(Layout& layout)
{
    const size_t index = static_cast<size_t>(_rng.below(static_cast<int>(layout.pieces().size())));
    Piece moved = layout.pieces()[index];
    // Without its own cells the block may overlap its old place, or even land on it again, which
    // still counts as a change.
    const uint64_t others = layout.occupied() & ~moved.cells();
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        moved.x = _rng.below(kBoardSide);
        moved.y = _rng.below(kBoardSide);
        // The inside test comes first, so cells are only compared for a block that lies on the
        // board.
        if (!moved.isInside() || (moved.cells() & others) != 0) {
            continue;
        }
        // Cluster takes piece 0 for the player's car when it looks for solved positions, so this
        // piece is moved in place rather than removed and added again.
        if (index == 0) {
            layout.moveTo(0, moved.x, moved.y); // the player's car stays on line 0
        } else {
            layout.remove(index);
            layout.add(moved);
        }
        return true;
    }
    return false;
}

bool HillClimber::mutate(Layout& layout)
{
    // Out of 100, 25 add a car, 20 remove a block, 40 move one and 15 toggle a fixed cell.
    const int choice = _rng.below(100);
    const size_t others = layout.pieces().size() - 1;
    if (choice < 25) {
        return addRandomCar(layout);
    }
    if (choice < 45) {
        if (layout.pieces().size() <= kMinBlocks) {
            return false;
        }
        // Skips index 0, the player's car: with 6 pieces the index is 1 to 5. Fixed blocks can be
        // drawn here too.
        layout.remove(1 + static_cast<size_t>(_rng.below(static_cast<int>(others))));
        return true;
    }
    if (choice < 85) {
        return moveRandomBlock(layout);
    }
    if (layout.fixedCount() > 0 && _rng.chance(50)) {
        // Fixed blocks sit at the end of the list: with 9 pieces, 2 of them fixed, the choice is
        // between 7 and 8.
        const size_t first = layout.pieces().size() - layout.fixedCount();
        layout.remove(first + static_cast<size_t>(_rng.below(static_cast<int>(layout.fixedCount()))));
        return true;
    }
    return addRandomFixed(layout);
}

Layout HillClimber::randomLayout(int blocks)
{
    // Most random layouts have a way out, so this ends after a few tries.
    for (;;) {
        Layout layout(_rng.below(kBoardSide), _rng.below(kExitRow));
        while (static_cast<int>(layout.pieces().size()) < blocks) {
            const bool added = _rng.chance(10) ? addRandomFixed(layout) : addRandomCar(layout);
            // A jammed board or a reached limit ends the filling early, so the layout may have
            // fewer blocks than asked.
            if (!added) {
                break;
            }
        }
        const Cluster cluster(layout, _maxPositions);
        // Clusters above the position limit are thrown away along with unsolvable ones.
        if (cluster.outcome() == Cluster::Outcome::Solvable) {
            return layout;
        }
    }
}

std::vector<HillClimber::Step> HillClimber::climb(int blocks, int goal, int maxMutations)
{
    return climbFrom(randomLayout(blocks), goal, maxMutations);
}

std::vector<HillClimber::Step> HillClimber::climbFrom(const Layout& start, int goal, int maxMutations)
{
    const Cluster first(start, _maxPositions);
    assert(first.outcome() == Cluster::Outcome::Solvable);
    // The climb continues from the hardest position rather than the given one, so the reported
    // layout itself needs that many moves.
    Step best{first.layout(first.hardestPosition()), first.hardest()};
    std::vector<Step> ladder{best};
    // Mutations that fail or are rejected also use up the budget.
    for (int i = 0; i < maxMutations && best.hardest < goal; ++i) {
        Layout candidate = best.layout;
        if (!mutate(candidate)) {
            continue;
        }
        const Cluster cluster(candidate, _maxPositions);
        // Accepting equally hard changes lets the climb walk across plateaus instead of stopping on the first.
        if (cluster.outcome() != Cluster::Outcome::Solvable || cluster.hardest() < best.hardest) {
            continue;
        }
        best = {cluster.layout(cluster.hardestPosition()), cluster.hardest()};
        // If a start of 5 is followed by accepted layouts of 5, 7 and 7, the ladder gets 5 and the
        // first 7 here.
        if (best.hardest > ladder.back().hardest) {
            ladder.push_back(best);
        }
    }
    // Adds the plateau's last layout, such as that second 7, unless it is already the last step.
    if (best.layout.pieces() != ladder.back().layout.pieces()) {
        ladder.push_back(best);
    }
    return ladder;
}
