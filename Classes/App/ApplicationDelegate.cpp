#include "App/ApplicationDelegate.h"

#include "App/SoundManager.h"
#include "Bridge/AppCallOuts.h"
#include "Game/Layer/GameLayer.h"
#include "Game/Layer/GameLayerNewStage.h"
#include "Scene/GameScene.h"
#include "Scene/TitleLayer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/AndroidLog.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/SpriteFrameCache.h"

#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

const char* const kMusic[] = {"BGM_InGame.mp3", "BGM_Result.mp3", "BGM_Title.mp3"};
const char* const kEffects[] = {"SE_Enter.mp3", "SE_Jump.mp3", "SE_Coin.mp3"};
// The title loads its own sheet again and unloads it when it goes; the other six stay for the whole run.
const char* const kSheets[] = {"main_gameimage.plist",  "main_gameimage2.plist", "main_gameimage3.plist",
                               "main_language.plist",   "title_gameimage.plist", "housead_image.plist",
                               "help_gameimage.plist"};

// A stage counts as being played from its start until the play layer begins the clear sequence: from then on the
// clear must be allowed to finish, or a trip to the background could open the pause overlay and lose it.
bool isGameRunning()
{
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    if (!scene || !scene->getIsGameStart() || scene->getIsGameOver()) return false;
    GameLayerNewStage* layer = scene->getGameLayer();
    if (layer) return !layer->getIsCleared();
    // The tile-map play layer stands at the same place in the scene.
    auto* tileMapLayer = dynamic_cast<GameLayer*>(scene->getChildByTag(2));
    return !(tileMapLayer && tileMapLayer->getIsCleared());
}

} // namespace

ApplicationDelegate::~ApplicationDelegate() = default;

bool ApplicationDelegate::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) {
        view = GLView::create("Game");
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    const Size frame = view->getFrameSize();
    const bool portrait = frame.width < frame.height;
    const Size design = portrait ? Size(320, 480) : Size(480, 320);
    view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::FixedWidth);
    director->setContentScaleFactor((portrait ? 960.0f : 640.0f) / design.height);

    FileUtils::getInstance()->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});

    const Size window = director->getWinSize();
    log("windowSize %f x %f", window.width, window.height);
    setWindowSize(window.width, window.height);

    // Without an audio device the player plays nothing, so there is nothing to load ahead.
    AudioPlayer* audio = AudioPlayer::getInstance();
    if (!audio->isSilent()) {
        for (const char* music : kMusic) audio->preloadBackgroundMusic(music);
        for (const char* effect : kEffects) audio->preloadEffect(effect);
    }
    // One call for the seven, in the table's order: their pictures are decoded side by side.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(
        std::vector<std::string>(std::begin(kSheets), std::end(kSheets)));

    director->runWithScene(TitleLayer::scene());
    return true;
}

void ApplicationDelegate::applicationDidEnterBackground()
{
    Director* director = Director::getInstance();
    if (isGameRunning()) static_cast<GameScene*>(director->getRunningScene())->pauseGame(false);
    director->pause();
    director->stopAnimation();
    SoundManager::getInstance()->pauseAll();
}

void ApplicationDelegate::applicationWillEnterForeground()
{
    Director* director = Director::getInstance();
    if (isGameRunning()) {
        // The pause overlay is up; its back-to-game button resumes the engine and the music.
        director->pause();
    } else {
        director->resume();
        SoundManager::getInstance()->resumeAll();
    }
    director->startAnimation();
}

extern "C" void appEntry(JNIEnv*, jobject)
{
    androidLog(AndroidLogPriority::Debug, "main", "Zupo: creating the application");
    new ApplicationDelegate();
}
