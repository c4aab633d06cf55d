#pragma once

#include <vector>

/// The moves each place of the play order asks for: rising steadily from 1 at the first place to `knee` at the
/// place `finale` places before the last, so that each level is a few moves harder than the one before, then
/// steeply to `hardest` at the last place, the finale of the game. With `finale` 0 it is one straight line to
/// `knee`, which then must equal `hardest`.
std::vector<int> difficultyCurve(int places, int knee, int hardest, int finale);
