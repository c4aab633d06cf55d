#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

/// Runs work(i) for every i below count on that many threads. Each call must touch only its own results, so
/// the outcome does not depend on the number of threads or on which thread ran which call.
template <typename Work>
void parallelFor(size_t count, unsigned threads, const Work& work)
{
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : pool) {
        thread.join();
    }
}
