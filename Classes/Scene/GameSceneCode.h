#pragma once

/// The screen the shop's back button rebuilds when the shop is a scene of its own; an overlay shop removes itself
/// instead. The int base lets any other value through, which makes the back button only play its sound.
enum GameSceneCode : int {
    /// Pops the scene stack; nothing passes it.
    GameSceneCodePop = 0,
    GameSceneCodeTitle = 1,
    /// The result screen in `GameModeNormal`, with the shop's carried value as its score.
    GameSceneCodeResult = 2,
    GameSceneCodeLevelSelect = 5,
    GameSceneCodeStageSelect = 6,
};
