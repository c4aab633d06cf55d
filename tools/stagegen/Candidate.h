#pragma once

#include "BoardPicture.h"
#include "Layout.h"

/// A cluster the search found: its hardest position, how many moves that needs, and the cluster's picture.
struct Candidate {
    Layout layout;
    int hardest = 0;
    BoardPicture picture;
};
