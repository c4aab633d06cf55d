#pragma once

/// The play mode a game runs in; it travels with the play scene to the result screen.
enum GameMode {
    GameModeNormal = 0,
    /// Never played: it only selects the second store of best points.
    GameModePremium = 1,
};
