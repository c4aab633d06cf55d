package jp.morvelanti.Zupo;

import engine.testing.Calls;

/**
 * The app's main class as the library's tests see it: every static method that the library calls records the
 * call with its arguments and answers what the test set, and the house-ad request is the native method that the
 * library exports (the house-ad check calls it when told to).
 */
public final class Zupo {
    private Zupo() {}

    public static native void showHouseAdPopup();

    public static void setWindowSize(float width, float height) {
        Calls.record("setWindowSize " + width + " " + height);
    }

    public static void onSceneEnter(int code) {
        Calls.record("onSceneEnter " + code);
    }

    /** Asks the library for the house-ad popup at once when the test answered "true". */
    public static void checkShowHouseAdPopUp() {
        Calls.record("checkShowHouseAdPopUp");
        if (Calls.answerBoolean("checkShowHouseAdPopUp")) {
            showHouseAdPopup();
        }
    }

    public static void launchWebView(String key) {
        Calls.record("launchWebView " + key);
    }

    public static void hideAllAds() {
        Calls.record("hideAllAds");
    }

    public static void rankingReportScore(long score, int board) {
        Calls.record("rankingReportScore " + score + " " + board);
    }

    public static void rankingShowLeaderBoard(int board) {
        Calls.record("rankingShowLeaderBoard " + board);
    }

    public static void launchTwitterWithMessage(String text) {
        Calls.record("launchTwitterWithMessage " + text);
    }

    public static void launchTwitterWithImage(String text, String path) {
        Calls.record("launchTwitterWithImage " + text + " " + path);
    }

    public static void showReviewPopup() {
        Calls.record("showReviewPopup");
    }

    public static void reportFlurryWithEvent(String name) {
        Calls.record("reportFlurryWithEvent " + name);
    }

    public static void reportFlurryWithGameCount(int count) {
        Calls.record("reportFlurryWithGameCount " + count);
    }

    public static void showOptionalAd(int count) {
        Calls.record("showOptionalAd " + count);
    }

    public static void showOptionalAdRank() {
        Calls.record("showOptionalAdRank");
    }

    public static void showIndicator() {
        Calls.record("showIndicator");
    }

    public static void hideIndicator() {
        Calls.record("hideIndicator");
    }

    public static boolean getIsConnected() {
        Calls.record("getIsConnected");
        return Calls.answerBoolean("getIsConnected");
    }

    public static void addWebView(String text) {
        Calls.record("addWebView " + text);
    }

    public static void closeWebView() {
        Calls.record("closeWebView");
    }

    public static void showReview() {
        Calls.record("showReview");
    }

    public static void showHintAlert(String text, int value) {
        Calls.record("showHintAlert " + text + " " + value);
    }

    public static void showPopAdInterstitialWithTag(String tag) {
        Calls.record("showPopAdInterstitialWithTag " + tag);
    }

    public static boolean showPopAdReviewRequestWithTag(String tag) {
        Calls.record("showPopAdReviewRequestWithTag " + tag);
        return Calls.answerBoolean("showPopAdReviewRequestWithTag");
    }

    public static void oauthLaunchTwitterWithMessage(String text) {
        Calls.record("oauthLaunchTwitterWithMessage " + text);
    }

    public static void oauthLaunchTwitterWithImage(String text, String path) {
        Calls.record("oauthLaunchTwitterWithImage " + text + " " + path);
    }

    public static boolean permissionCheckExternalStorage() {
        Calls.record("permissionCheckExternalStorage");
        return Calls.answerBoolean("permissionCheckExternalStorage");
    }

    public static boolean requestPermissionExternalStorage() {
        Calls.record("requestPermissionExternalStorage");
        return Calls.answerBoolean("requestPermissionExternalStorage");
    }
}
