package enginetest;

import engine.testing.Calls;

/** The Java side of the JNI facility's tests: records each call and answers what the test set. */
public final class JniProbe {
    private JniProbe() {}

    public static boolean isReady() {
        Calls.record("isReady");
        return Calls.answerBoolean("isReady");
    }

    /** The answer set for "getName", or null. */
    public static String getName() {
        Calls.record("getName");
        return Calls.answer("getName");
    }

    public static void report(float width, int code, long score) {
        Calls.record("report " + width + " " + code + " " + score);
    }

    /** Records the code points of text in hex, so the test sees what Java received, and hands text back. */
    public static String echo(String text) {
        StringBuilder line = new StringBuilder("echo");
        text.codePoints().forEach(c -> line.append(' ').append(Integer.toHexString(c)));
        Calls.record(line.toString());
        return text;
    }

    public static String japanese() {
        return "ツイート完了 😀";
    }

    /** A string holding a lone surrogate, which UTF-8 cannot carry. */
    public static String loneSurrogate() {
        return "a\ud800b";
    }

    public static void fail() {
        throw new IllegalStateException("probe failure");
    }

    /** Calls back into the library, as the app's Java side calls its exports. */
    public static void callNative(String text) {
        nativeReport(true, text);
    }

    private static native void nativeReport(boolean flag, String text);
}
