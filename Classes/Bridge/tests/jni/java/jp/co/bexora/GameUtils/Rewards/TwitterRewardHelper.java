package jp.co.bexora.GameUtils.Rewards;

/** The app class that reports a tweet sent for a reward to the library. */
public final class TwitterRewardHelper {
    private TwitterRewardHelper() {}

    public static native void tweetCompleted(boolean done);
}
