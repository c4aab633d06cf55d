#include "Utils/RandomHelper.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

int RandomHelper::getRandomByWeight(int* weights, int count)
{
    if (count <= 0) return 0;
    long long sum = 0;
    for (int i = 0; i < count; ++i) sum += weights[i];
    if (sum <= 0) return 0;
    long long r = static_cast<long long>(arc4random() % static_cast<unsigned long long>(sum));
    for (int j = 0; j < count; ++j) {
        if (weights[j] > r) return j;
        r -= weights[j];
    }
    return 0;
}

void RandomHelper::randomizedArray(engine::ValueVector& values)
{
    for (std::size_t i = values.size(); i > 1; --i) {
        std::size_t j = arc4random() % i;
        std::swap(values[i - 1], values[j]);
    }
}

int RandomHelper::getRandInt(int min, int max)
{
    // A broken precondition stops the game in every build, also where NDEBUG turns assert() off.
    if (!(max > min)) {
        std::fprintf(stderr, "%s:%d: %s: Assertion `max > min' failed.\n", __FILE__, __LINE__, __PRETTY_FUNCTION__);
        std::abort();
    }
    // In 64 bits, so that the widest range neither overflows nor divides by zero.
    std::int64_t n = static_cast<std::int64_t>(max) - min + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(arc4random() % static_cast<std::uint64_t>(n)));
}

bool RandomHelper::coinToss()
{
    return (arc4random() & 1u) == 0;
}
