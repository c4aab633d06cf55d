/*
 * Starts one JavaVM for the test process and talks to the Java class that records calls and holds
 * prepared answers. start must come first, since the other methods get their environment through
 * JniHelper, which start connects to the JavaVM. Set-up faults such as a missing method abort the
 * program with a message, while a failed native registration is returned to the caller.
 */
#include "engine/testing/TestJavaVM.h"

#include "engine/platform/JniHelper.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace testing {

namespace {

// Kept for the rest of the process, because a second JavaVM cannot be created in it.
JavaVM* s_vm = nullptr;
const char* const kCalls = "engine/testing/Calls";

// Every helper below works against the started JavaVM; a failure there is a broken test set-up.
JNIEnv* env()
{
    JNIEnv* e = JniHelper::getEnv();
    if (!e) {
        std::fprintf(stderr, "TestJavaVM: used before TestJavaVM::start\n");
        std::abort();
    }
    return e;
}

// The result carries a local reference to the class, which the caller deletes when done.
JniMethodInfo callsMethod(const char* name, const char* signature)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kCalls, name, signature)) {
        std::fprintf(stderr, "TestJavaVM: %s.%s%s is missing from the class path\n", kCalls, name, signature);
        std::abort();
    }
    return info;
}

} // namespace

JavaVM* TestJavaVM::start(const std::string& classPath)
{
    if (!s_vm) {
        // The options hold a plain pointer into this string, so it must live until
        // JNI_CreateJavaVM returns.
        std::string classPathOption = std::string("-Djava.class.path=") + ZUPO_TESTING_CLASS_PATH + ":" + classPath;
        JavaVMOption options[] = {
            {const_cast<char*>(classPathOption.c_str()), nullptr},
            // Leave SIGINT, SIGTERM and SIGQUIT to the test runner.
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
            // Compiler threads that come and go race LeakSanitizer's end-of-run scan (its tracer faults).
            {const_cast<char*>("-XX:-UseDynamicNumberOfCompilerThreads"), nullptr},
        };
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(sizeof options / sizeof options[0]);
        args.options = options;
        // An option the JavaVM does not know makes the start fail, and so abort, instead of being
        // skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        void* startEnv = nullptr;
        jint status = JNI_CreateJavaVM(&s_vm, &startEnv, &args);
        if (status != JNI_OK) {
            std::fprintf(stderr, "TestJavaVM: JNI_CreateJavaVM failed with %d\n", static_cast<int>(status));
            std::abort();
        }
    }
    // Runs on later calls too, so the engine is attached again even when the JavaVM already
    // exists.
    JniHelper::setJavaVM(s_vm);
    return s_vm;
}

bool TestJavaVM::registerNatives(const char* className, const JNINativeMethod* methods, int count)
{
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending. It is printed for the test log and
        // cleared, because most JNI calls are not allowed while one is pending.
        e->ExceptionDescribe();
        e->ExceptionClear();
        return false;
    }
    bool ok = e->RegisterNatives(cls, methods, count) == JNI_OK;
    if (!ok) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    e->DeleteLocalRef(cls);
    return ok;
}

std::vector<std::string> TestJavaVM::takeCalls()
{
    JniMethodInfo info = callsMethod("take", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    std::vector<std::string> calls;
    // A null array counts as no calls and gives an empty list.
    jsize n = array ? info.env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto call = static_cast<jstring>(info.env->GetObjectArrayElement(array, i));
        calls.push_back(JniHelper::jstringToString(info.env, call));
        // Local references would otherwise pile up until control returns to Java, one for each
        // recorded call.
        info.env->DeleteLocalRef(call);
    }
    info.env->DeleteLocalRef(array);
    info.env->DeleteLocalRef(info.classID);
    return calls;
}

void TestJavaVM::setAnswer(const std::string& name, const std::string& answer)
{
    JniMethodInfo info = callsMethod("setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    // Both strings are new local references, released below once Java has received them.
    jstring jname = JniHelper::newStringUTF(info.env, name);
    jstring janswer = JniHelper::newStringUTF(info.env, answer);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jname, janswer);
    info.env->DeleteLocalRef(jname);
    info.env->DeleteLocalRef(janswer);
    info.env->DeleteLocalRef(info.classID);
}

void TestJavaVM::reset()
{
    // Clears state that lives in the Java class and so outlasts a single test, as the JavaVM is
    // shared by the tests of a process.
    JniMethodInfo info = callsMethod("reset", "()V");
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
}

} // namespace testing
} // namespace engine
