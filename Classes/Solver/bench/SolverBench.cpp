/*
 * Measures Solver in time and heap use, with CompactSearch as the reference for speed. The
 * replaced global operator new and delete keep a running total and a peak of heap bytes, which
 * printFigures reads around a single search. Boards come from pictures, either published ones or
 * ones generated from a seed, and the registered benchmarks solve them repeatedly with a new
 * search object each time. main runs those benchmarks first and prints the speed ratios and the
 * bytes per board afterwards.
 */
#include "BoardPicture.h"
#include "PublishedBoards.h"
#include "Solver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

// Every allocation is counted, so that the memory a search holds at its peak can be read off.
namespace {

// Bytes live now and the highest total reached; atomic because operator new may be called from
// several threads at once.
std::atomic<std::size_t> heapBytes{0};
std::atomic<std::size_t> heapPeak{0};

void* countedAllocation(std::size_t size)
{
    // malloc(0) may return null, which would be mistaken for running out of memory, so a zero
    // request becomes one byte.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // The usable size, not the requested one, is counted, because countedFree can ask for the same
    // number again without storing it beside the block.
    const std::size_t now = heapBytes += malloc_usable_size(memory);
    std::size_t peak = heapPeak.load();
    // A failed exchange reloads peak, so the loop ends either when this total is stored or when
    // another thread has recorded one at least as high.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void countedFree(void* memory)
{
    if (memory != nullptr) {
        // The size has to be read before free, after which the pointer may no longer be used.
        heapBytes -= malloc_usable_size(memory);
        std::free(memory);
    }
}

} // namespace

// These forms must be replaced together: memory obtained from malloc has to go back through free,
// and a delete that bypassed countedFree would leave heapBytes too high.
void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* memory) noexcept { countedFree(memory); }
void operator delete[](void* memory) noexcept { countedFree(memory); }
void operator delete(void* memory, std::size_t) noexcept { countedFree(memory); }
void operator delete[](void* memory, std::size_t) noexcept { countedFree(memory); }

namespace {

// A board in the published boards' frame (a 6 x 6 field walled by fixed cells on the right and the bottom,
// open below the target) with cars dropped where they fit. The seed fixes the board.
std::string randomPicture(std::uint32_t seed, int cars)
{
    // The engine's sequence is fixed by the C++ standard and is reduced with a plain remainder,
    // whereas the standard distributions may differ between libraries. Adding, removing or
    // reordering draws changes the board behind each seed, and with it the boards chosen for
    // BM_RandomBreadthFirst.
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
    // With a field of 6 the top row is 0 to 3, so the target ends at row 4 at the lowest and row 5
    // stays free for the blocker.
    const int targetTop = below(field - 2);
    at(targetTop, exitCol) = 'A';
    at(targetTop + 1, exitCol) = 'A';

    // A car across the exit under the target, so that the board is never solved before the search starts.
    const int blockerLength = 2 + below(2);
    // The draw slides the blocker along while keeping it over the exit, and the clamps keep it in
    // the field. Exit column 5, length 3 and draw 0 give min(5, 3) = 3, covering columns 3 to 5;
    // exit column 0 with draw 2 gives max(0, -2) = 0.
    const int blockerCol = std::max(0, std::min(exitCol - below(blockerLength), field - blockerLength));
    for (int i = 0; i < blockerLength; ++i) {
        at(field - 1, blockerCol + i) = 'B';
    }

    char letter = 'C';
    // The number of cars includes the blocker but not the target: 11 allows letters C to L, ten
    // more cars. The limit on attempts ends the loop on a crowded field, so a board may get fewer.
    for (int attempt = 0; attempt < 200 && letter < 'B' + cars; ++attempt) {
        const bool horizontal = below(2) == 0;
        const int length = 2 + below(2);
        // The ranges depend on the direction so that the car ends inside the field: a horizontal
        // car of length 3 starts at column 3 at most and ends at column 5.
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

// The picture is parsed once, outside the timed loop, while building and destroying the Solver is
// timed with the search. Each iteration needs a new Solver because a search leaves its results in
// the fields. The rate counter divides the total by the measured time; the other one averages it
// per iteration.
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

// The yardstick: a plain compact breadth-first search over the same boards, each position one 64-bit word of
// three bits a block (its column when horizontal, its bottom row when vertical), a hash set of those words for
// the positions seen, and a queue of words with the index of the position each came from.
class CompactSearch {
public:
    // Collects every occupied cell into _walls, then takes away each block's own cells at its
    // starting place, which leaves the fixed cells. Each place takes three bits, enough for 0 to
    // 6, so one word has room for at most 21 blocks.
    explicit CompactSearch(const Board& start)
    {
        for (int row = 0; row < kBoardSize; ++row) {
            for (int col = 0; col < kBoardSize; ++col) {
                _walls |= start.grid[row][col] != 0 ? bit(row, col) : 0;
            }
        }
        for (size_t i = 0; i < start.blocks.size(); ++i) {
            const Block& block = start.blocks[i];
            Car car;
            // Precomputes the cells a block covers at each place. A vertical block extends upwards
            // from its bottom row: length 2 in column 1 at place 3 covers rows 3 and 2, bits 22
            // and 15. Cells off the board are dropped; the edge checks in solve keep moves away
            // from such places.
            for (int place = 0; place < kBoardSize; ++place) {
                for (int k = 0; k < block.length; ++k) {
                    const int row = block.isHorizontal() ? block.row : place - k;
                    const int col = block.isHorizontal() ? place + k : block.col;
                    car.cells[place] |= row >= 0 && col < kBoardSize ? bit(row, col) : 0;
                }
            }
            car.horizontal = block.isHorizontal();
            car.line = block.isHorizontal() ? block.row : block.col;
            car.length = block.length;
            const int place = block.isHorizontal() ? block.col : block.row;
            _walls &= ~car.cells[place];
            _start |= static_cast<std::uint64_t>(place) << (3 * i);
            _cars.push_back(car);
        }
    }

    /// Moves of the shortest way out, or -1 when there is none.
    int solve()
    {
        // Nothing is removed from the queue, so an index into it identifies a position for good,
        // and from holds the parent index in parallel. Both must grow together.
        std::vector<std::uint64_t> queue{_start};
        std::vector<std::uint32_t> from{0};
        std::unordered_set<std::uint64_t> seen{_start};
        for (std::uint32_t next = 0; next < queue.size(); ++next) {
            // Copied by value, because the push_back calls below may reallocate the queue.
            const std::uint64_t position = queue[next];
            std::uint64_t taken = _walls;
            for (size_t i = 0; i < _cars.size(); ++i) {
                taken |= _cars[i].cells[place(position, i)];
            }
            // Block 0 is the target. It is out when no cell beneath it in its column is taken; for
            // a horizontal target that is the column of its left cell.
            const int target = place(position, 0);
            const int exitRow = _cars[0].horizontal ? _cars[0].line : target;
            const int exitCol = _cars[0].horizontal ? target : _cars[0].line;
            std::uint64_t below = 0;
            for (int row = exitRow + 1; row < kBoardSize; ++row) {
                below |= bit(row, exitCol);
            }
            if ((taken & below) == 0) {
                // Counts the positions expanded before this one, which is itself left out.
                expanded = next;
                int moves = 0;
                // Index 0 is the start position, so following parents down to it counts one move
                // per link.
                for (std::uint32_t at = next; at != 0; at = from[at]) {
                    ++moves;
                }
                return moves;
            }
            for (size_t i = 0; i < _cars.size(); ++i) {
                const Car& car = _cars[i];
                const int at = place(position, i);
                // The cells the car would enter. A vertical car of length 2 with its bottom in row
                // 5 covers rows 4 and 5, so front is 6 and back is 3.
                const int front = car.horizontal ? at + car.length : at + 1;
                const int back = car.horizontal ? at - 1 : at - car.length;
                const std::uint64_t one = std::uint64_t{1} << (3 * i);
                // Adding or subtracting one in the block's three bits moves it one cell. The edge
                // test comes first so that the change cannot borrow from or carry into a
                // neighbouring block's bits, and the insertion comes last so that blocked moves do
                // not enter the set.
                if (back >= 0 && (taken & cell(car, back)) == 0 && seen.insert(position - one).second) {
                    queue.push_back(position - one);
                    from.push_back(next);
                }
                if (front < kBoardSize && (taken & cell(car, front)) == 0 && seen.insert(position + one).second) {
                    queue.push_back(position + one);
                    from.push_back(next);
                }
            }
        }
        expanded = static_cast<std::int64_t>(queue.size());
        return -1;
    }

    std::int64_t expanded = 0;

private:
    struct Car {
        std::array<std::uint64_t, kBoardSize> cells{};
        bool horizontal = false;
        int line = 0;
        int length = 0;
    };

    static std::uint64_t bit(int row, int col) { return std::uint64_t{1} << (row * kBoardSize + col); }
    // The shift binds tighter than the mask, so this takes the car's three bits after moving them
    // down.
    static int place(std::uint64_t position, size_t car) { return static_cast<int>(position >> (3 * car) & 7); }
    static std::uint64_t cell(const Car& car, int along)
    {
        return car.horizontal ? bit(car.line, along) : bit(along, car.line);
    }

    std::vector<Car> _cars;
    std::uint64_t _walls = 0;
    std::uint64_t _start = 0;
};

// Mirrors solveRepeatedly, with construction inside the timed loop here too, so the two sets of
// figures compare like with like.
void compactRepeatedly(benchmark::State& state, const std::string& picture)
{
    const Board start = boardFromPicture(picture);
    std::int64_t expanded = 0;
    for (auto _ : state) {
        CompactSearch search(start);
        benchmark::DoNotOptimize(search.solve());
        expanded += search.expanded;
    }
    state.counters["expanded/s"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["expanded"] = benchmark::Counter(static_cast<double>(expanded) / state.iterations());
}

void BM_Published80StepsCompactSearch(benchmark::State& state) { compactRepeatedly(state, kPublished80Steps); }
void BM_Published100StepsCompactSearch(benchmark::State& state) { compactRepeatedly(state, kPublished100Steps); }

BENCHMARK(BM_Published80StepsBreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published100StepsBreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published80StepsDepthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published80StepsCompactSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Published100StepsCompactSearch)->Unit(benchmark::kMillisecond);
// Seeds 13 and 25 give solvable boards (7 and 5 steps) with a few thousand positions before the answer; seed 9
// an unsolvable one whose whole space of about 12,000 positions is expanded.
BENCHMARK(BM_RandomBreadthFirst)->ArgName("seed")->Arg(13)->Arg(25)->Arg(9)->Unit(benchmark::kMillisecond);

// No way out (a fixed cell under the target) and 1,230,225 positions, every one expanded.
const char* const kWalledInLarge = "CD.A.EF"
                                   "CD.A.EF"
                                   "NN....."
                                   "GHH.IIJ"
                                   "G.K...J"
                                   "..K.LL."
                                   "MM.x...";

// Takes a plain function pointer, so the lambdas passed in cannot capture and receive the board as
// an argument. The steady clock is unaffected by changes to the system time.
double secondsOf(void (*run)(const Board&), const Board& start)
{
    const auto begin = std::chrono::steady_clock::now();
    run(start);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The compact search's time over the Solver's on the board, each the fastest of many runs taken in turn, so
// that the load of the machine weighs on both alike.
double speedAgainstCompactSearch(const char* picture)
{
    const Board start = boardFromPicture(picture);
    double solverBest = 1e9;
    double compactBest = 1e9;
    for (int round = 0; round < 200; ++round) {
        solverBest = std::min(solverBest, secondsOf([](const Board& board) {
            Solver solver(board);
            solver.solve(0);
            benchmark::DoNotOptimize(solver.solutionSteps.data());
        }, start));
        compactBest = std::min(compactBest, secondsOf([](const Board& board) {
            CompactSearch search(board);
            benchmark::DoNotOptimize(search.solve());
        }, start));
    }
    // Above 1 the Solver is faster; 2 ms for the compact search against 4 ms for the Solver gives
    // 0.5.
    return compactBest / solverBest;
}

void printFigures()
{
    const double speed80 = speedAgainstCompactSearch(kPublished80Steps);
    const double speed100 = speedAgainstCompactSearch(kPublished100Steps);

    const Board start = boardFromPicture(kWalledInLarge);
    const std::size_t before = heapBytes.load();
    // Lowers the peak to the current level, so that earlier benchmarks do not count and the start
    // board, already allocated, is left out of the difference.
    heapPeak = before;
    std::size_t seen = 0;
    {
        Solver solver(start);
        solver.solve(0);
        // Read before the Solver is destroyed. The board must be unsolvable, since building a
        // solution empties visited; the recorded peak outlives the Solver.
        seen = solver.visited.size();
    }
    const double bytesPerBoard = static_cast<double>(heapPeak.load() - before) / static_cast<double>(seen);

    std::printf("Solver speed against the compact search, breadth-first: 80-step board %.2f, 100-step board %.2f "
                "(goal 0.5 or more)\n",
                speed80, speed100);
    std::printf("Bytes per board seen, breadth-first on an unsolvable board: %.1f (peak %.1f MB over %zu boards; "
                "goal 100 or fewer)\n",
                bytesPerBoard, static_cast<double>(heapPeak.load() - before) / 1e6, seen);
}

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv; whatever is left over is reported and
    // ends the program before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFigures();
    return 0;
}
