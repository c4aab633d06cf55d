#pragma once

// Call-outs to the app's main Java class "jp/morvelanti/Zupo/Zupo".
//
// Each looks up a static method of the class and calls it on the calling (engine) thread, returning when the Java
// method returns. Without a JavaVM, or when the class or the method is missing, a call-out does nothing and
// answers false; the game goes on. Texts go to Java as UTF-8.
extern "C" {

/// The engine's window size in design units; start-up sends it once.
void setWindowSize(float width, float height);
/// Tells the Java side which screen is now shown (a `SceneEnterCode`).
void onSceneEnter(int code);
/// Lets the Java side decide whether a house-ad popup is due; when it is, the "housead" event follows.
void checkShowPopUp();
/// Opens the web page of `key` ("housead" is the house-ad page).
void launchWebView(const char* key);
/// Hides the banner ads while a rewarded video plays.
void hideAllAds();
void rankingReportScore(long long score, int board);
void rankingShowLeaderBoard(int board);
void launchTwitterWithMessage(const char* text);
/// Shares `text` with the picture file at the full path `path`.
void launchTwitterWithImage(const char* text, const char* path);
void showReviewPopup();
/// Reports one analytics event (names in AnalyticsEvents.h).
void reportFlurryWithEvent(const char* name);
void reportFlurryWithGameCount(int count);
void showInterstitialAdWithCount(int count);
void showInterstitialAdEveryTime();
/// Shows and hides the busy indicator.
void showIndicator();
void hideIndicator();
/// Whether the device is online.
bool getIsConnected();
void addWebViewJNI(const char* text);
void closeWebViewJNI();
void showReviewWithoutPopup();
void showHintAlert(const char* text, int value);
void showPopAdInterstitialWithTag(const char* tag);
bool showPopAdReviewRequestWithTag(const char* tag);
void oauthLaunchTwitterWithMessage(const char* text);
void oauthLaunchTwitterWithImage(const char* text, const char* path);
/// Whether the storage permission is granted.
bool permissionCheckExternalStorage();
/// Asks for the storage permission; the answer arrives as the "PermissionsResultExternalStorage" event.
bool requestPermissionExternalStorage();
/// Always true; asks nothing of the Java side.
bool getIsNeedToDisplay();

} // extern "C"
