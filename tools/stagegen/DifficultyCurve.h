#pragma once

#include <vector>

/// The moves each place of the play order asks for: rising steadily from 1 at level 1, stage 1 to `hardest` at
/// level 10, stage 60, so that each level is a few moves harder than the one before.
std::vector<int> difficultyCurve(int places, int hardest);
