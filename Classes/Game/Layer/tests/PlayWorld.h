#pragma once

// The world a play test runs in: a headless harness over the built resources (the generated sprite sheets and the
// shipped stage files), the game's singletons made afresh against the harness's empty store, the audio player
// recording, and helpers that find the board's cells and buttons in window points, where touches land. The
// board node is scaled by the device's portrait scale, so on a frame other than 640 x 1136 board points and
// window points differ.

#include "App/GameManager.h"
#include "App/LanguageManager.h"
#include "App/SoundManager.h"
#include "Game/Data/DataHelper.h"
#include "Game/Layer/GameLayerNewStage.h"
#include "Game/Sprite/BoardGeometry.h"
#include "Game/Data/PuzzleRules.h"
#include "Scene/GameScene.h"
#include "Utils/GameViewHelper.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace play {

using engine::Vec2;

/// A block line of a stage file: x, y, type, kind, length.
struct Line {
    int x;
    int y;
    BlockType type;
    BlockKind kind;
    int length;
};

inline engine::testing::Harness::Options withLanguage(engine::LanguageType language)
{
    engine::testing::Harness::Options options;
    options.language = language;
    return options;
}

inline engine::testing::Harness::Options withFrame(const engine::Size& frame)
{
    engine::testing::Harness::Options options;
    options.frameSize = frame;
    return options;
}

/// The frames the play tests run on: the default one, where the board's scale is 1, and a 3:4 tablet's, where it
/// is about 0.751.
inline const engine::Size kPlayFrames[] = {{640, 1136}, {768, 1024}};

/// "640x1136" for a test's name.
inline std::string frameName(const engine::Size& frame)
{
    return std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
}

class PlayWorld {
public:
    explicit PlayWorld(const engine::testing::Harness::Options& options = {}) : harness(options)
    {
        // As at start-up: the sheets are drawn at two pixels per design unit.
        harness.director()->setContentScaleFactor(2);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(ZUPO_BUILD_RESOURCES_DIR);
        files->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});
        // The sheets that play and the shop draw from; the pause overlay loads its own.
        for (const char* sheet : {"main_gameimage.plist", "main_gameimage2.plist", "main_language.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        resetSingletons();
        engine::AudioPlayer::getInstance()->setRecording(true);
    }

    ~PlayWorld()
    {
        DataHelper* data = DataHelper::getInstance();
        data->setStages({});
        data->setMoves({});
        data->setTMMoves({});
        resetSingletons();
    }

    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    static void resetSingletons()
    {
        GameManager::destroyInstance();
        LanguageManager::destroyInstance();
        SoundManager::destroyInstance();
        GameViewHelper::resetCaches();
    }

    static GameManager* manager() { return GameManager::getInstance(); }

    void goTo(int level, int stage)
    {
        manager()->setCurrentLevel(level);
        manager()->setCurrentStage(stage);
    }

    /// Makes `lines` the stage at `level`, `stage` (every other place empty) with `hint` as its easy hint.
    void useStage(const std::vector<Line>& lines, const std::vector<MoveModel>& hint = {}, int level = 1,
                  int stage = 1)
    {
        goTo(level, stage);
        std::size_t place = static_cast<std::size_t>(PuzzleRules::stageIndex(level, stage));
        std::vector<std::vector<BlockModel>> stages(place + 1);
        for (const Line& line : lines) {
            stages[place].emplace_back(line.x, line.y, line.type, line.kind, line.length);
            stages[place].back().setHintIndex(0);
        }
        DataHelper::getInstance()->setStages(stages);
        DataHelper::getInstance()->setMoves({hint});
        DataHelper::getInstance()->setTMMoves({});
    }

    /// The shipped stages and hints, read from the files once per test program.
    void useShippedData()
    {
        struct Shipped {
            std::vector<std::vector<BlockModel>> stages;
            std::vector<std::vector<MoveModel>> moves;
            std::vector<std::vector<MoveModel>> tileMapMoves;
        };
        static const Shipped shipped = [] {
            DataHelper* data = DataHelper::getInstance();
            data->getStageData();
            data->getMovesFromFile("resolve_tilemap.plist", true);
            data->getMovesFromFile("resolve_easy.plist", false);
            return Shipped{data->getStages(), data->getMoves(), data->getTMMoves()};
        }();
        DataHelper* data = DataHelper::getInstance();
        data->setStages(shipped.stages);
        data->setMoves(shipped.moves);
        data->setTMMoves(shipped.tileMapMoves);
    }

    /// Runs a fresh play scene of the current stage and steps its first frame.
    GameScene* startGame()
    {
        GameScene* scene = GameScene::sceneWithGameMode(GameModeNormal);
        harness.runScene(scene);
        return scene;
    }

    GameScene* scene() const { return dynamic_cast<GameScene*>(harness.director()->getRunningScene()); }
    GameLayerNewStage* layer() const { return scene() ? scene()->getGameLayer() : nullptr; }

    /// The cells of the board, in board points; its blocks are drawn at scale 1.
    static BoardGeometry geometry() { return BoardGeometry(engine::Director::getInstance()->getWinSize(), 1); }

    /// The running play scene's board node, whose space the geometry is given in.
    static engine::Node* board()
    {
        auto* scene = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
        return scene->getGameLayer()->getChildByTag(3);
    }

    /// The middle of cell (`col`, `row`) in window points.
    static Vec2 cell(int col, int row)
    {
        const BoardGeometry cells = geometry();
        const float half = cells.widthBlock / 2;
        return board()->convertToWorldSpace(cells.cellCorner(col, row) + Vec2(half, -half));
    }

    /// The window point `across` cells to the right and `down` cells down from `from`.
    static Vec2 offset(const Vec2& from, float across, float down)
    {
        const BoardGeometry cells = geometry();
        const Vec2 step((cells.widthBlock + cells.sizeX) * across, -(cells.widthBlock + cells.sizeY) * down);
        return board()->convertToWorldSpace(board()->convertToNodeSpace(from) + step);
    }

    /// Drags from cell (`col`, `row`) by whole cells, in small steps, and lifts the finger.
    void dragCells(int col, int row, float across, float down)
    {
        Vec2 from = cell(col, row);
        harness.drag(from, offset(from, across, down), 12);
    }

    /// The layer's menus of one tag, in the order they were added.
    std::vector<engine::Menu*> menusTagged(int tag) const
    {
        std::vector<engine::Menu*> menus;
        for (engine::Node* child : layer()->getChildren()) {
            if (child->getTag() != tag) continue;
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
        }
        return menus;
    }

    engine::Menu* leftMenu() const { return menusTagged(17).at(0); }
    engine::Menu* rightMenu() const { return menusTagged(17).at(1); }
    engine::Menu* shopMenu() const { return menusTagged(18).at(0); }

    static engine::MenuItem* item(engine::Menu* menu, std::size_t index)
    {
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(index));
    }

    /// The middle of `node` in window points.
    static Vec2 centerOf(const engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    void tap(const engine::Node* node) { harness.tap(centerOf(node)); }
    void tapRetry() { tap(item(leftMenu(), 0)); }
    void tapUndo() { tap(item(leftMenu(), 1)); }
    void tapPause() { tap(item(rightMenu(), 0)); }
    void tapHint() { tap(item(rightMenu(), 1)); }
    void tapShop() { tap(item(shopMenu(), 0)); }

    /// The sound calls since the last look, oldest first.
    std::vector<std::string> takeSounds()
    {
        engine::AudioPlayer* player = engine::AudioPlayer::getInstance();
        std::vector<std::string> calls = player->getRecordedCalls();
        player->clearRecordedCalls();
        return calls;
    }

    static bool has(const std::vector<std::string>& calls, const std::string& call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    engine::testing::Harness harness;
};

inline const char* const kButtonSound = "playEffect SE_Button.mp3 false 1 0 1";
inline const char* const kMoveSound = "playEffect SE_Move.mp3 false 1 0 1";
inline const char* const kClearSound = "playEffect SE_Clear.mp3 false 1 0 1";

} // namespace play
