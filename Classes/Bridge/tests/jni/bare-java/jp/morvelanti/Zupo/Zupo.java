package jp.morvelanti.Zupo;

/**
 * An app whose main class has none of the static methods the library calls, and which ships no rewarded-video
 * manager at all: every call-out meets a missing method or a missing class.
 */
public final class Zupo {
    private Zupo() {}

    /** The same name as a call-out's method with another signature is still a missing method. */
    public static void onSceneEnter(String code) {}
}
