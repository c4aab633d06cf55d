package jp.morvelanti.Incentive;

import engine.testing.Calls;

/** The app's rewarded-video manager as the library's tests see it. */
public final class IncentiveManager {
    private IncentiveManager() {}

    public static native void videoAdCompleted(boolean completed);

    public static boolean isEnableShowVideoAdStir() {
        Calls.record("isEnableShowVideoAdStir");
        return Calls.answerBoolean("isEnableShowVideoAdStir");
    }

    public static boolean showVideoAdStir() {
        Calls.record("showVideoAdStir");
        return Calls.answerBoolean("showVideoAdStir");
    }

    /** The answer set for "getIncentiveVideoAdType", or null. */
    public static String getIncentiveVideoAdType() {
        Calls.record("getIncentiveVideoAdType");
        return Calls.answer("getIncentiveVideoAdType");
    }
}
