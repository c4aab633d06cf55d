#pragma once

#include "Board.h"

#include <string>

/// Builds a start board from a row-major picture of kBoardSize * kBoardSize characters: '.' or 'o' an empty
/// cell, 'x' a fixed one-cell block (written into the grid only, so the search never moves it), 'A' the
/// vertical target car, any other letter one car covering its cells. The target gets id 1, the other cars 2,
/// 3, ... in the order they first appear, the fixed cells the id after the last car. Throws
/// std::invalid_argument on a picture that does not describe such a board.
Board boardFromPicture(const std::string& picture);
