package jp.co.bexora.GameUtils.Rewards;

/** The app class that reports the hint-reward quota to the library. */
public final class HintHelper {
    private HintHelper() {}

    public static native void hintNormCompleted(boolean achieved);
}
