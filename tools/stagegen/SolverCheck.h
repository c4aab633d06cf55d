#pragma once

#include "Piece.h"

#include <vector>

/// Whether the project's solver, searching breadth-first, finds a way for the player's car (the first piece)
/// to leave through the bottom edge. The solver knows only sliding blocks, so fixed blocks go into its grid as
/// occupied cells that belong to no block and therefore never move.
bool solverFindsExit(const std::vector<Piece>& pieces);
