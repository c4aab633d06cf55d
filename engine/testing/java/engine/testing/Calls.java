package engine.testing;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the Java test classes were asked and what they answer. A test class records each call it receives as one
 * line and answers what the test set beforehand; the C++ side reads and sets both through TestJavaVM.
 */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    private Calls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls recorded so far, in order; the list starts empty again. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static synchronized void setAnswer(String name, String answer) {
        answers.put(name, answer);
    }

    /** The answer set for name, or null. */
    public static synchronized String answer(String name) {
        return answers.get(name);
    }

    /** True when the answer set for name is "true". */
    public static synchronized boolean answerBoolean(String name) {
        return "true".equals(answers.get(name));
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
    }
}
