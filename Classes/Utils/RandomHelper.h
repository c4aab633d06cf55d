#pragma once

#include "engine/base/Value.h"

/// Random choices over the system's arc4random.
class RandomHelper {
public:
    /// An index from 0 to count - 1, chosen with probability proportional to its weight; 0 when count or the
    /// weights' sum is 0 or less.
    static int getRandomByWeight(int* weights, int count);
    /// Shuffles in place.
    static void randomizedArray(engine::ValueVector& values);
    /// An integer from min to max, both included. Stops the program unless max > min.
    static int getRandInt(int min, int max);
    static bool coinToss();
};
