#pragma once

#include <jni.h>

namespace engine {

/// A static Java method found by `JniHelper::getStaticMethodInfo`, with the JNI environment of the calling thread.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    /// A local reference that the caller deletes (`env->DeleteLocalRef`) when the call is made.
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

} // namespace engine
