#include "BoardPicture.h"
#include "PublishedBoards.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// A board in the published boards' frame (a 6 x 6 field walled by fixed cells on the right and the bottom,
// open below the target) with cars dropped where they fit. The seed fixes the board.
std::string randomPicture(std::uint32_t seed, int cars)
{
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    const int field = kBoardSize - 1;
    std::string picture(kBoardSize * kBoardSize, '.');
    const auto at = [&picture](int row, int col) -> char& { return picture[row * kBoardSize + col]; };
    for (int i = 0; i < kBoardSize; ++i) {
        at(i, field) = 'x';
        at(field, i) = 'x';
    }
    const int exitCol = below(field);
    at(field, exitCol) = '.';
    const int targetTop = below(field - 2);
    at(targetTop, exitCol) = 'A';
    at(targetTop + 1, exitCol) = 'A';

    // A car across the exit under the target, so that the board is never solved before the search starts.
    const int blockerLength = 2 + below(2);
    const int blockerCol = std::max(0, std::min(exitCol - below(blockerLength), field - blockerLength));
    for (int i = 0; i < blockerLength; ++i) {
        at(field - 1, blockerCol + i) = 'B';
    }

    char letter = 'C';
    for (int attempt = 0; attempt < 200 && letter < 'B' + cars; ++attempt) {
        const bool horizontal = below(2) == 0;
        const int length = 2 + below(2);
        const int row = below(horizontal ? field : field - length + 1);
        const int col = below(horizontal ? field - length + 1 : field);
        bool fits = true;
        for (int i = 0; i < length; ++i) {
            fits = fits && at(horizontal ? row : row + i, horizontal ? col + i : col) == '.';
        }
        if (!fits) {
            continue;
        }
        for (int i = 0; i < length; ++i) {
            at(horizontal ? row : row + i, horizontal ? col + i : col) = letter;
        }
        ++letter;
    }
    return picture;
}

// The boards the search expanded: all of `visited` when there was no solution, else its size at the solution.
std::int64_t expandedBoards(const Solver& solver)
{
    return solver.solutionSteps.empty() ? static_cast<std::int64_t>(solver.visited.size()) : solver.exploredCount;
}

void solveRepeatedly(benchmark::State& state, const std::string& picture, int mode)
{
    const Board start = boardFromPicture(picture);
    std::int64_t expanded = 0;
    for (auto _ : state) {
        Solver solver(start);
        solver.solve(mode);
        expanded += expandedBoards(solver);
        benchmark::DoNotOptimize(solver.solutionSteps.data());
    }
    state.counters["expanded/s"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["expanded"] = benchmark::Counter(static_cast<double>(expanded) / state.iterations());
}

void BM_Published80StepsBreadthFirst(benchmark::State& state) { solveRepeatedly(state, kPublished80Steps, 0); }
void BM_Published100StepsBreadthFirst(benchmark::State& state) { solveRepeatedly(state, kPublished100Steps, 0); }
void BM_Published80StepsDepthFirst(benchmark::State& state) { solveRepeatedly(state, kPublished80Steps, 1); }

void BM_RandomBreadthFirst(benchmark::State& state)
{
    solveRepeatedly(state, randomPicture(static_cast<std::uint32_t>(state.range(0)), 11), 0);
}

BENCHMARK(BM_Published80StepsBreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published100StepsBreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published80StepsDepthFirst)->Unit(benchmark::kMillisecond);
// Seeds 13 and 25 give solvable boards (7 and 5 steps) with a few thousand positions before the answer; seed 9
// an unsolvable one whose whole space of about 12,000 positions is expanded.
BENCHMARK(BM_RandomBreadthFirst)->ArgName("seed")->Arg(13)->Arg(25)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
