#include "Scene/TileMapScene.h"

#include "Game/Data/DataHelper.h"
#include "Game/Layer/GameLayer.h"
#include "Scene/GameScene.h"

namespace {

// The play layer's tag, also its z-order, in the play scene.
constexpr int kTagGameLayer = 2;

void loadStageLists()
{
    DataHelper* data = DataHelper::getInstance();
    if (data->getStages().empty()) data->getStageData();
    if (data->getTMMoves().empty()) data->getMovesFromFile("resolve_tilemap.plist", true);
    if (data->getMoves().empty()) data->getMovesFromFile("resolve_easy.plist", false);
}

} // namespace

GameScene* TileMapScene::create()
{
    loadStageLists();
    GameScene* scene = GameScene::createWithGameMode(GameModeNormal);
    if (!scene) return nullptr;
    scene->removeChildByTag(kTagGameLayer, true);

    auto* layer = new GameLayer();
    if (!layer->init()) {
        layer->release();
        return scene;
    }
    scene->addChild(layer, kTagGameLayer, kTagGameLayer);
    // The scene holds the layer from here on.
    layer->release();
    layer->initHeader();
    layer->initMap();
    layer->initHintBoard();
    return scene;
}
