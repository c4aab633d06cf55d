#pragma once

/// Which screen is now shown, as `onSceneEnter` tells the app's Java side.
enum SceneEnterCode {
    SceneEnterCodeTitle = 1,
};
