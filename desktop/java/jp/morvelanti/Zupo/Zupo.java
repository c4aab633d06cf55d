package jp.morvelanti.Zupo;

/**
 * The app's main class as the desktop program plays it. Every call is logged on standard error as one line,
 * "java: Zupo.method(arguments)", texts in double quotes; the Twitter shares also print their text (and the
 * picture's path) on standard output. The desktop is always online and has the storage permission.
 */
public final class Zupo {
    private Zupo() {}

    /** Logs one call: texts quoted, other arguments as Java prints them. */
    private static void log(String method, Object... arguments) {
        StringBuilder line = new StringBuilder("java: Zupo.").append(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) line.append(", ");
            Object argument = arguments[i];
            if (argument instanceof String) {
                line.append('"').append(argument).append('"');
            } else {
                line.append(argument);
            }
        }
        System.err.println(line.append(')'));
        System.err.flush();
    }

    private static void share(String text, String picture) {
        System.out.println(text);
        if (picture != null) System.out.println(picture);
        System.out.flush();
    }

    public static void setWindowSize(float width, float height) { log("setWindowSize", width, height); }
    public static void onSceneEnter(int code) { log("onSceneEnter", code); }
    /** The desktop never shows a house ad. */
    public static void checkShowHouseAdPopUp() { log("checkShowHouseAdPopUp"); }
    public static void launchWebView(String key) { log("launchWebView", key); }
    public static void hideAllAds() { log("hideAllAds"); }
    public static void rankingReportScore(long score, int board) { log("rankingReportScore", score, board); }
    public static void rankingShowLeaderBoard(int board) { log("rankingShowLeaderBoard", board); }

    public static void launchTwitterWithMessage(String text) {
        log("launchTwitterWithMessage", text);
        share(text, null);
    }

    public static void launchTwitterWithImage(String text, String path) {
        log("launchTwitterWithImage", text, path);
        share(text, path);
    }

    public static void showReviewPopup() { log("showReviewPopup"); }
    public static void reportFlurryWithEvent(String name) { log("reportFlurryWithEvent", name); }
    public static void reportFlurryWithGameCount(int count) { log("reportFlurryWithGameCount", count); }
    public static void showOptionalAd(int count) { log("showOptionalAd", count); }
    public static void showOptionalAdRank() { log("showOptionalAdRank"); }
    public static void showIndicator() { log("showIndicator"); }
    public static void hideIndicator() { log("hideIndicator"); }

    public static boolean getIsConnected() {
        log("getIsConnected");
        return true;
    }

    public static void addWebView(String text) { log("addWebView", text); }
    public static void closeWebView() { log("closeWebView"); }
    public static void showReview() { log("showReview"); }
    public static void showHintAlert(String text, int value) { log("showHintAlert", text, value); }
    public static void showPopAdInterstitialWithTag(String tag) { log("showPopAdInterstitialWithTag", tag); }

    public static boolean showPopAdReviewRequestWithTag(String tag) {
        log("showPopAdReviewRequestWithTag", tag);
        return false;
    }

    public static void oauthLaunchTwitterWithMessage(String text) {
        log("oauthLaunchTwitterWithMessage", text);
        share(text, null);
    }

    public static void oauthLaunchTwitterWithImage(String text, String path) {
        log("oauthLaunchTwitterWithImage", text, path);
        share(text, path);
    }

    public static boolean permissionCheckExternalStorage() {
        log("permissionCheckExternalStorage");
        return true;
    }

    public static boolean requestPermissionExternalStorage() {
        log("requestPermissionExternalStorage");
        return true;
    }
}
