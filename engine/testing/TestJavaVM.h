#pragma once

// The JavaVM of a test program, for tests of code that calls Java through the JNI facility.
//
// A test program gets its Java classes compiled by the build (zupo_add_jni_test in engine/CMakeLists.txt), which
// hands their folder to the tests as ZUPO_TEST_CLASS_PATH:
//
//     JavaVM* vm = engine::testing::TestJavaVM::start(ZUPO_TEST_CLASS_PATH);   // also attaches the engine
//     engine::testing::TestJavaVM::setAnswer("getIsConnected", "true");
//     ... code under test calls jp/example/Game.getIsConnected()Z, which answers Calls.answerBoolean(...) ...
//     EXPECT_EQ(engine::testing::TestJavaVM::takeCalls(), std::vector<std::string>{"getIsConnected"});
//
// The Java test classes record their calls and read their answers through engine.testing.Calls, which is always
// on the class path. The JavaVM uses SIGSEGV itself: under AddressSanitizer the tests run with
// ASAN_OPTIONS=handle_segv=0.

#include <jni.h>

#include <string>
#include <vector>

namespace engine {
namespace testing {

class TestJavaVM {
public:
    /// Starts the JavaVM of the process on the first call, with engine.testing.Calls and `classPath` (folders or
    /// jars joined by ':') on its class path, and attaches the engine to it. Later calls attach the engine again
    /// and answer the same JavaVM (a process can start only one). Aborts the test program when it cannot start.
    static JavaVM* start(const std::string& classPath);

    /// Registers native methods of `className` so that Java can call the library's exports.
    static bool registerNatives(const char* className, const JNINativeMethod* methods, int count);

    /// The calls that Java test classes recorded, in order; Java forgets them.
    static std::vector<std::string> takeCalls();
    /// Sets what Calls.answer(name) (and answerBoolean) gives the Java test classes.
    static void setAnswer(const std::string& name, const std::string& answer);
    /// Forgets recorded calls and answers.
    static void reset();
};

} // namespace testing
} // namespace engine
