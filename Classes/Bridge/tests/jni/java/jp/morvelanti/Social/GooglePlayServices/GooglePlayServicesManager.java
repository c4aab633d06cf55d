package jp.morvelanti.Social.GooglePlayServices;

/** The app class that reports leaderboard answers to the library. */
public final class GooglePlayServicesManager {
    private GooglePlayServicesManager() {}

    public static native void getRankingComplete(long value);
}
