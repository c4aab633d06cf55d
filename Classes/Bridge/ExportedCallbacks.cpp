#include "Bridge/ExportedCallbacks.h"

#include "Bridge/PlatformEvents.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Size.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/AndroidLog.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

const char* const kLogTag = "NativeInterface";
constexpr float kEventDelay = 0.1f;
constexpr float kPermissionEventDelay = 1.0f / 60;

/// Hands the event to the engine's scheduler: it is dispatched `delay` seconds from now by an action of the scene
/// running now, so it belongs to that scene; replacing the scene first drops it with the scene's other actions,
/// and a paused director holds it. Without a director or a running scene the report is lost.
void postAfterDelay(const char* eventName, float delay, std::optional<bool> payload = std::nullopt)
{
    if (!engine::Director::hasInstance()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::string name = eventName;
    auto* post = engine::CallFunc::create([name, payload] {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        if (payload) {
            // Listeners may read the payload only while they are called; each event gets its own.
            engine::Value value(*payload);
            dispatcher->dispatchCustomEvent(name, &value);
        } else {
            dispatcher->dispatchCustomEvent(name);
        }
    });
    scene->runAction(engine::Sequence::create({engine::DelayTime::create(delay), post}));
}

/// Dispatches the event on the calling thread before returning. A callback that arrives without a director has
/// nobody to tell, and must not make one.
void postNow(const char* eventName, const engine::Value* payload = nullptr)
{
    if (!engine::Director::hasInstance()) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, payload);
}

engine::Size windowSize()
{
    return engine::Director::hasInstance() ? engine::Director::getInstance()->getWinSize() : engine::Size::ZERO;
}

} // namespace

void dispatchVideoCompleted(bool completed)
{
    postAfterDelay(PlatformEvents::VideoCompleted, kEventDelay, completed);
}

JNIEXPORT void JNICALL Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup(JNIEnv*, jobject)
{
    postAfterDelay(PlatformEvents::HouseAd, kEventDelay);
}

JNIEXPORT void JNICALL Java_jp_morvelanti_Incentive_IncentiveManager_videoAdCompleted(JNIEnv*, jobject,
                                                                                      jboolean completed)
{
    dispatchVideoCompleted(completed == JNI_TRUE);
}

JNIEXPORT jfloat JNICALL Java_jp_co_bexora_Zupo_Zupo_windowSizeX(JNIEnv*, jobject)
{
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "windowSizeX");
    float width = windowSize().width;
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "windowSizeX %f", width);
    return width;
}

JNIEXPORT jfloat JNICALL Java_jp_co_bexora_Zupo_Zupo_windowSizeY(JNIEnv*, jobject)
{
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "windowSizeY");
    float height = windowSize().height;
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "windowSizeY %f", height);
    return height;
}

JNIEXPORT void JNICALL Java_jp_co_bexora_GameUtils_Rewards_HintHelper_hintNormCompleted(JNIEnv*, jobject,
                                                                                        jboolean achieved)
{
    if (!achieved) {
        engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "ヒントを得るためのノルマをこなしていない");
        return;
    }
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "ヒントを得るためのノルマ達成");
    postNow(PlatformEvents::HintNormCompleted);
}

JNIEXPORT void JNICALL Java_jp_co_bexora_GameUtils_Rewards_TwitterRewardHelper_tweetCompleted(JNIEnv*, jobject,
                                                                                              jboolean done)
{
    if (!done) {
        engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "ツイートのノルマをこなしていない");
        return;
    }
    engine::androidLog(engine::AndroidLogPriority::Debug, kLogTag, "ツイート完了");
    postAfterDelay(PlatformEvents::TweetCompleted, kEventDelay);
}

JNIEXPORT void JNICALL Java_jp_co_bexora_Zupo_Zupo_requestPermissionsResultExternalStorage(JNIEnv*, jobject,
                                                                                           jboolean granted)
{
    postAfterDelay(PlatformEvents::PermissionsResultExternalStorage, kPermissionEventDelay, granted != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_jp_morvelanti_Social_GooglePlayServices_GooglePlayServicesManager_getRankingComplete(
    JNIEnv*, jobject, jlong value)
{
    // The Java side reports a long; listeners read an int, so only the low 32 bits travel.
    engine::Value payload(static_cast<int>(static_cast<std::uint32_t>(value)));
    postNow(PlatformEvents::RankingComplete, &payload);
}
