/*
 * Checks the helper that finds static Java methods, converts strings and attaches threads, by
 * calling a Java probe class in a test VM. A typical test looks a method up with `probe`, calls it
 * through the returned env, and compares what Java recorded, fetched with `takeCalls`, with the
 * expected text. The class and string references are local ones, and the native test code never
 * returns to Java, which would free them, so the tests delete them by hand. Log lines are compared
 * whole.
 */
#include "engine/platform/JniHelper.h"

#include "engine/testing/Harness.h"
#include "engine/testing/TestJavaVM.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using testing::TestJavaVM;

const char* const kProbe = "enginetest/JniProbe";

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestJavaVM::start(ZUPO_TEST_CLASS_PATH);
        TestJavaVM::reset();
    }
    // Gives the helper its VM back after the test that takes it away, even if a check there
    // failed.
    void TearDown() override { JniHelper::setJavaVM(TestJavaVM::start(ZUPO_TEST_CLASS_PATH)); }

    /// Looks the probe's method up; the test fails when it is missing.
    JniMethodInfo probe(const char* method, const char* signature)
    {
        JniMethodInfo info;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, method, signature)) << method << signature;
        return info;
    }

    testing::LogCapture logs;
};

TEST_F(JniHelperTest, WithoutAJavaVMEveryLookupFailsWithOneLine)
{
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, "isReady", "()Z"));
    EXPECT_EQ(info.env, nullptr);
    // `getEnv` has already failed above without logging, so the lookup's own line is the only one.
    EXPECT_EQ(logs.lines(), std::vector<std::string>{"JniHelper: no JavaVM attached; enginetest/JniProbe.isReady()Z is not called"});
    EXPECT_EQ(JniHelper::newStringUTF(nullptr, "x"), nullptr);
    EXPECT_EQ(JniHelper::jstringToString(nullptr, nullptr), "");
}

struct LookupCase {
    const char* className;
    const char* method;
    const char* signature;
    const char* logLine; // null when the lookup succeeds
};

TEST_F(JniHelperTest, LookupFindsStaticMethodsAndReportsWhatIsMissing)
{
    // A method is found by name and signature together: `isReady` exists as ()Z, so asking for ()V
    // reports it missing, and so does a malformed signature.
    const LookupCase cases[] = {
        {kProbe, "isReady", "()Z", nullptr},
        {kProbe, "report", "(FIJ)V", nullptr},
        {kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", nullptr},
        {"jp/example/Missing", "isReady", "()Z", "JniHelper: class jp/example/Missing not found"},
        {kProbe, "missing", "()V", "JniHelper: static method enginetest/JniProbe.missing()V not found"},
        {kProbe, "isReady", "()V", "JniHelper: static method enginetest/JniProbe.isReady()V not found"},
        {kProbe, "isReady", "(", "JniHelper: static method enginetest/JniProbe.isReady( not found"},
    };
    for (const LookupCase& c : cases) {
        logs.clear();
        JniMethodInfo info;
        bool found = JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature);
        JNIEnv* env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        // A failed JNI lookup raises a Java exception, and most JNI calls are not allowed while
        // one is pending, so the helper has to clear it before it returns.
        EXPECT_FALSE(env->ExceptionCheck()) << c.method << c.signature;
        if (!c.logLine) {
            EXPECT_TRUE(found) << c.method << c.signature;
            EXPECT_EQ(info.env, env);
            EXPECT_NE(info.classID, nullptr);
            EXPECT_NE(info.methodID, nullptr);
            EXPECT_TRUE(logs.lines().empty());
            env->DeleteLocalRef(info.classID);
        } else {
            EXPECT_FALSE(found) << c.method << c.signature;
            // Null even when the class was found and only the method is missing, so a caller has
            // nothing to release after a failure.
            EXPECT_EQ(info.classID, nullptr);
            EXPECT_EQ(logs.lines(), std::vector<std::string>{c.logLine});
        }
    }
}

TEST_F(JniHelperTest, BooleanAndStringResults)
{
    for (const char* answer : {"true", "false"}) {
        TestJavaVM::setAnswer("isReady", answer);
        JniMethodInfo info = probe("isReady", "()Z");
        jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
        info.env->DeleteLocalRef(info.classID);
        EXPECT_EQ(result != 0, std::string(answer) == "true");
    }

    JniMethodInfo info = probe("getName", "()Ljava/lang/String;");
    // Without an answer set the probe returns Java's null, which arrives as a null jstring and
    // converts to "".
    auto unset = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    EXPECT_EQ(unset, nullptr);
    EXPECT_EQ(JniHelper::jstringToString(info.env, unset), "");
    TestJavaVM::setAnswer("getName", "名前");
    auto name = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    EXPECT_EQ(JniHelper::jstringToString(info.env, name), "名前");
    info.env->DeleteLocalRef(name);
    info.env->DeleteLocalRef(info.classID);
    // Only calls are recorded, not lookups, and they come in call order.
    EXPECT_EQ(TestJavaVM::takeCalls(), (std::vector<std::string>{"isReady", "isReady", "getName", "getName"}));
}

TEST_F(JniHelperTest, FloatIntAndLongArguments)
{
    JniMethodInfo info = probe("report", "(FIJ)V");
    // The call is variadic, so nothing converts the arguments to the signature's types: each has
    // to be passed in the right width. 4294967301 is 2^32 + 5, so a long cut to 32 bits would
    // arrive as 5.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 320.5f, -3, static_cast<jlong>(4294967301LL));
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(TestJavaVM::takeCalls(), std::vector<std::string>{"report 320.5 -3 4294967301"});
}

TEST_F(JniHelperTest, TextCrossesInBothDirectionsAsUtf8)
{
    // `javaSees` lists the code points Java received, in hex, which tells a wrong conversion on
    // the way in from one on the way back. The texts are std::string because one holds a zero
    // byte.
    struct Case {
        std::string text;
        const char* javaSees;
        std::string readBack;
    };
    // JNI's own string functions use a modified UTF-8 that writes U+0000 and characters beyond
    // U+FFFF differently, hence the zero byte and the emoji. Bad bytes are replaced one by one:
    // the two of the cut sequence e3 81 give two U+FFFD, not one.
    const Case cases[] = {
        {"ヒントを得るためのノルマ達成", "echo 30d2 30f3 30c8 3092 5f97 308b 305f 3081 306e 30ce 30eb 30de 9054 6210",
         "ヒントを得るためのノルマ達成"},
        {"I got 3 coins 😀", "echo 49 20 67 6f 74 20 33 20 63 6f 69 6e 73 20 1f600", "I got 3 coins 😀"},
        {"", "echo", ""},
        {std::string("a\0b", 3), "echo 61 0 62", std::string("a\0b", 3)},
        // Bytes that are not UTF-8 (a lone continuation, a cut sequence, an overlong form) become U+FFFD.
        {"a\x80z\xe3\x81", "echo 61 fffd 7a fffd fffd", "a\xef\xbf\xbdz\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\xaf", "echo fffd fffd", "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    JniMethodInfo info = probe("echo", "(Ljava/lang/String;)Ljava/lang/String;");
    for (const Case& c : cases) {
        jstring text = JniHelper::newStringUTF(info.env, c.text);
        auto back = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, text));
        EXPECT_EQ(JniHelper::jstringToString(info.env, back), c.readBack) << c.javaSees;
        // `takeCalls` also empties the record, so each round expects a single line.
        EXPECT_EQ(TestJavaVM::takeCalls(), std::vector<std::string>{c.javaSees});
        info.env->DeleteLocalRef(text);
        info.env->DeleteLocalRef(back);
    }
    info.env->DeleteLocalRef(info.classID);

    // These strings are made in Java, so only the way back is tested; half a surrogate pair
    // becomes U+FFFD. The literal is split before "b" because b is a hex digit and would be read
    // as part of the \xbd escape.
    for (auto [method, expected] : {std::pair{"japanese", "ツイート完了 😀"}, std::pair{"loneSurrogate", "a\xef\xbf\xbd" "b"}}) {
        JniMethodInfo from = probe(method, "()Ljava/lang/String;");
        auto text = static_cast<jstring>(from.env->CallStaticObjectMethod(from.classID, from.methodID));
        EXPECT_EQ(JniHelper::jstringToString(from.env, text), expected) << method;
        from.env->DeleteLocalRef(text);
        from.env->DeleteLocalRef(from.classID);
    }
}

TEST_F(JniHelperTest, AnExceptionLeftPendingIsClearedByTheNextLookup)
{
    JniMethodInfo info = probe("fail", "()V");
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // Deleting a local reference is one of the few JNI calls allowed while an exception is
    // pending.
    info.env->DeleteLocalRef(info.classID);
    ASSERT_TRUE(info.env->ExceptionCheck());

    JniMethodInfo next = probe("isReady", "()Z");
    EXPECT_EQ(logs.lines(), std::vector<std::string>{"JniHelper: clearing a Java exception left pending by an earlier call"});
    // The lookup succeeded in spite of the old exception, and the method can be called; with no
    // answer set it returns false.
    EXPECT_FALSE(next.env->CallStaticBooleanMethod(next.classID, next.methodID));
    next.env->DeleteLocalRef(next.classID);
}

struct NativeReport {
    bool flag = false;
    std::string text;
    int calls = 0;
};
// A registered native function gets no user pointer, so it leaves its arguments here for the test
// to read.
NativeReport s_report;

// The parameters after the class have to match the registered signature (ZLjava/lang/String;)V;
// the jclass is there because the Java method is static.
void JNICALL nativeReport(JNIEnv* env, jclass, jboolean flag, jstring text)
{
    s_report.flag = flag != 0;
    s_report.text = JniHelper::jstringToString(env, text);
    ++s_report.calls;
}

TEST_F(JniHelperTest, JavaCallsRegisteredNativeMethods)
{
    // The cast to void* hides the function's type from the compiler, so a signature that does not
    // match it would go unnoticed until the call.
    JNINativeMethod methods[] = {
        {const_cast<char*>("nativeReport"), const_cast<char*>("(ZLjava/lang/String;)V"),
         reinterpret_cast<void*>(&nativeReport)},
    };
    // Has to come before `callNative`, since Java cannot call a native method that has no
    // implementation bound.
    ASSERT_TRUE(TestJavaVM::registerNatives(kProbe, methods, 1));
    JniMethodInfo info = probe("callNative", "(Ljava/lang/String;)V");
    jstring text = JniHelper::newStringUTF(info.env, "ツイート完了");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, text);
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
    // The native function runs on this thread inside the call above, so its results can be read
    // without waiting.
    EXPECT_EQ(s_report.calls, 1);
    EXPECT_TRUE(s_report.flag);
    EXPECT_EQ(s_report.text, "ツイート完了");
}

TEST_F(JniHelperTest, AnotherThreadIsAttachedOnDemand)
{
    bool found = false;
    // Starts as true so that a failed lookup is reported through `found` alone.
    bool sameEnv = true;
    std::thread worker([&] {
        JniMethodInfo info;
        // A JNIEnv belongs to one thread, so the worker cannot borrow the test's; the lookup
        // attaches the thread and returns an env of its own.
        found = JniHelper::getStaticMethodInfo(info, kProbe, "isReady", "()Z");
        if (found) {
            sameEnv = info.env == JniHelper::getEnv();
            info.env->CallStaticBooleanMethod(info.classID, info.methodID);
            info.env->DeleteLocalRef(info.classID);
        }
    });
    // The worker writes the flags by reference, so they are read only after the join.
    worker.join();
    EXPECT_TRUE(found);
    EXPECT_TRUE(sameEnv);
    EXPECT_EQ(TestJavaVM::takeCalls(), std::vector<std::string>{"isReady"});
}

} // namespace
} // namespace engine
