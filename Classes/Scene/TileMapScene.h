#pragma once

class GameScene;

/// Makes the play scene of the tile-map layer for `GameManager`'s current level and stage.
class TileMapScene {
public:
    /// A play scene whose tag-2 child is a `GameLayer` with its header, the stage built from its map and the hint
    /// board. The stage and hint lists are loaded first when they are empty, as the title screen does. Null when
    /// the scene cannot be made.
    static GameScene* create();
};
