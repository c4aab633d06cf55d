#pragma once

#include <jni.h>

// Native functions that the app's Java side calls, named by the JNI rule after the Java class that declares each
// as a native method. Most turn the report into a custom event (names and payloads in PlatformEvents.h) that the
// screens listen to.
//
// The Java side calls every one of them on the engine's thread (the renderer thread of the engine's view): they
// run actions and dispatch events directly, and take no lock.
extern "C" {

/// Posts "housead" 0.1 s later.
JNIEXPORT void JNICALL Java_jp_morvelanti_Zupo_Zupo_showHouseAdPopup(JNIEnv* env, jobject caller);
/// Reports the end of a rewarded video through `dispatchVideoCompleted`.
JNIEXPORT void JNICALL Java_jp_morvelanti_Incentive_IncentiveManager_videoAdCompleted(JNIEnv* env, jobject caller,
                                                                                      jboolean completed);
/// The engine's window width in design units (what start-up passed to `setWindowSize`).
JNIEXPORT jfloat JNICALL Java_jp_co_bexora_Zupo_Zupo_windowSizeX(JNIEnv* env, jobject caller);
/// The engine's window height in design units.
JNIEXPORT jfloat JNICALL Java_jp_co_bexora_Zupo_Zupo_windowSizeY(JNIEnv* env, jobject caller);
/// When achieved, posts the hint-reward notice at once.
JNIEXPORT void JNICALL Java_jp_co_bexora_GameUtils_Rewards_HintHelper_hintNormCompleted(JNIEnv* env, jobject caller,
                                                                                        jboolean achieved);
/// When done, posts "XXXXX" 0.1 s later.
JNIEXPORT void JNICALL Java_jp_co_bexora_GameUtils_Rewards_TwitterRewardHelper_tweetCompleted(JNIEnv* env,
                                                                                              jobject caller,
                                                                                              jboolean done);
/// Posts "PermissionsResultExternalStorage" one frame (1/60 s) later with whether the permission was granted.
JNIEXPORT void JNICALL Java_jp_co_bexora_Zupo_Zupo_requestPermissionsResultExternalStorage(JNIEnv* env,
                                                                                           jobject caller,
                                                                                           jboolean granted);
/// Posts "get_ranking_complete" at once with the low 32 bits of `value`.
JNIEXPORT void JNICALL Java_jp_morvelanti_Social_GooglePlayServices_GooglePlayServicesManager_getRankingComplete(
    JNIEnv* env, jobject caller, jlong value);

/// Posts "Video_Completed" 0.1 s later with `completed` as its payload.
void dispatchVideoCompleted(bool completed);

} // extern "C"
