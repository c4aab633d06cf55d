/*
 * Starts a JavaVM inside the desktop program and connects it to the game's native callback. start
 * loads libjvm at run time, creates the VM, hands it to JniHelper and registers the native method;
 * after that the host calls runDueCompletions once per frame to let the Java side deliver what is
 * due. Failures are logged or answered with false or null, so the game can run on without Java.
 */
#include "desktop/JavaSide.h"

#include "Bridge/ExportedCallbacks.h"

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace desktop {

namespace {

const char* const kIncentiveClass = "jp/morvelanti/Incentive/IncentiveManager";

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

// $JAVA_HOME's libjvm first, so that a player can choose the JDK; then the one the build found.
void* openJvmLibrary()
{
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    }
    candidates.push_back(ZUPO_JVM_LIBRARY);
    for (const std::string& path : candidates) {
        // A candidate that does not load just passes the turn to the next one. The handle is not
        // closed after success, because the VM's code runs from this library.
        if (void* library = dlopen(path.c_str(), RTLD_NOW)) return library;
    }
    return nullptr;
}

} // namespace

// Answers null when no library loads, the entry point is missing or the VM refuses to start.
// Missing Java classes only cause a log line, and the running VM is still returned.
JavaVM* JavaSide::start(const std::string& classPath)
{
    void* library = openJvmLibrary();
    auto create = library ? reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    if (!create) {
        engine::log("zupo: no JavaVM (no libjvm found; set JAVA_HOME to a JDK): running without the Java side");
        return nullptr;
    }
    // Kept in a named string because the options array stores only a pointer to its text, which
    // must stay valid until create has returned.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {
        {const_cast<char*>(classPathOption.c_str()), nullptr},
        // SIGINT and SIGTERM stay the program's, so that they end the run cleanly.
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
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &args) != JNI_OK) {
        engine::log("zupo: the JavaVM did not start: running without the Java side");
        return nullptr;
    }
    // The JavaVM lives until the process ends: a process cannot start a second one.
    engine::JniHelper::setJavaVM(vm);
    // Must follow setJavaVM, since registerNatives gets its environment through JniHelper.
    if (!registerNatives()) engine::log("zupo: the desktop Java classes are not on %s", classPath.c_str());
    return vm;
}

bool JavaSide::registerNatives()
{
    JNIEnv* env = engine::JniHelper::getEnv();
    if (!env) return false;
    jclass incentive = env->FindClass(kIncentiveClass);
    if (!incentive) {
        // A failed FindClass leaves an exception pending, and most further JNI calls are not
        // allowed until it is cleared.
        env->ExceptionClear();
        return false;
    }
    JNINativeMethod methods[] = {
        {const_cast<char*>("videoAdCompleted"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&Java_jp_morvelanti_Incentive_IncentiveManager_videoAdCompleted)},
    };
    const bool registered = env->RegisterNatives(incentive, methods, 1) == JNI_OK;
    if (!registered) env->ExceptionClear();
    env->DeleteLocalRef(incentive);
    return registered;
}

void JavaSide::runDueCompletions()
{
    // The host calls this every frame even when Java was turned off or did not start.
    if (!engine::JniHelper::getJavaVM()) return;
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kIncentiveClass, "runDueCompletions", "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // An exception thrown in Java is printed and dropped here, so that it does not stay pending
    // into the next frame's JNI calls.
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionDescribe();
        info.env->ExceptionClear();
    }
    // The frame loop does not return to Java, which would free local references, so without this
    // each frame would leave one behind.
    info.env->DeleteLocalRef(info.classID);
}

} // namespace desktop
