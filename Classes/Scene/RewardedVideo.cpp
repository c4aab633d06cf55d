/*
 * Starts the rewarded video through the platform calls and words the message for when it could not
 * start. No state is kept, so it is up to the caller to follow a false `start` with
 * `showFailureMessage`.
 */
#include "Scene/RewardedVideo.h"

#include "App/SoundManager.h"
#include "Bridge/AppCallOuts.h"
#include "Bridge/VideoAdCallOuts.h"

#include "engine/platform/Device.h"
#include "engine/ui/MessageBox.h"

bool RewardedVideo::start()
{
    if (!getIsConnected() || !isEnableShowVideoAdStir()) return false;
    SoundManager* sound = SoundManager::getInstance();
    // Nothing has been touched before this point, so the early return has nothing to undo; from
    // here on a failed start must resume the music.
    sound->pauseBackgroundMusic();
    if (showVideoAdStir()) return true;
    sound->resumeBackgroundMusic();
    return false;
}

void RewardedVideo::showFailureMessage()
{
    const bool japanese = engine::Device::getCurrentLanguage() == engine::LanguageType::Japanese;
    if (!getIsConnected()) {
        if (japanese) {
            engine::MessageBox::show("接続を確認してお試しください。", "インターネットに\n接続できませんでした。");
        } else {
            engine::MessageBox::show("Please check the connection and try again",
                                     "Couldn\u2019t connect with the internet");
        }
    } else if (japanese) {
        engine::MessageBox::show("時間を置いて再度お試しください。", "動画を表示できませんでした。");
    } else {
        engine::MessageBox::show("Please wait a little bit and try again later", "Couldn\u2019t show video");
    }
}
