#pragma once

// The world a tile-map layer test runs in: the play world of the board-layer tests, plus fixture maps written
// with the map writer into a folder searched before the built resources.

#include "Game/Layer/GameLayer.h"
#include "Game/Layer/tests/PlayWorld.h"
#include "Scene/TileMapScene.h"

#include "StageLayout.h"
#include "TileMapDocument.h"

#include "engine/platform/FileUtils.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tilemap {

class TileMapWorld : public play::PlayWorld {
public:
    explicit TileMapWorld(const engine::testing::Harness::Options& options = {}) : play::PlayWorld(options)
    {
        searchFixturesFirst(true);
        // The layer's effect pictures and the hint board's frame, loaded at start-up with the other sheets.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("main_gameimage3.plist");
    }

    /// Search paths: the fixture folder, then the built resources (without "data", whose maps and body plists
    /// are then out of reach, when `withData` is false).
    void searchFixturesFirst(bool withData)
    {
        std::vector<std::string> paths = {fixtures.path(), "particle", "images"};
        if (withData) paths.push_back("data");
        paths.insert(paths.end(), {"fonts", "sounds"});
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }

    /// The map of `lines` as the build lays it out.
    static TileMapDocument layout(const std::vector<std::string>& lines)
    {
        TileMapDocument map;
        std::string error;
        if (!StageLayout::layout(1, lines, map, error)) ADD_FAILURE() << error;
        return map;
    }

    /// Writes `map` as fixture map `n` (maps/stage_%03d.tmx of the fixture folder).
    void writeMap(int n, const TileMapDocument& map) const
    {
        std::filesystem::create_directories(fixtures.path() + "maps");
        fixtures.writeFile(StageLayout::mapFileName(n), map.toTmx());
    }

    /// The tile-map play scene of stage n (counted over all levels), run and stepped once.
    GameScene* runStage(int n)
    {
        goTo((n - 1) / 60 + 1, (n - 1) % 60 + 1);
        GameScene* scene = TileMapScene::create();
        harness.runScene(scene);
        return scene;
    }

    static GameLayer* layerOf(GameScene* scene)
    {
        return scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(2)) : nullptr;
    }

    engine::testing::TempFolder fixtures;
};

} // namespace tilemap
