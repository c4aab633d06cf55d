#pragma once

#include "engine/platform/JniMethodInfo.h"

#include <jni.h>
#include <string>

namespace engine {

/// Calls static Java methods through the JDK's real JNI.
///
/// The program starts a JavaVM (the desktop program when a JDK is present, tests through their test JavaVM) and
/// attaches the engine to it. Without one every lookup fails, as on a device whose app lacks the class.
class JniHelper {
public:
    /// Attaches the engine to `vm`; null detaches it, after which every lookup fails.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    /// The JNI environment of the calling thread, attaching the thread to the JavaVM first when needed (it is
    /// detached again when the thread ends); null without a JavaVM.
    static JNIEnv* getEnv();

    /// Looks up the static method `methodName` with the JNI `signature` ("(Ljava/lang/String;)Z") of the class
    /// `className` ("jp/example/Game"). Without a JavaVM, or when the class or the method is missing, logs one line,
    /// clears the pending Java exception and answers false. A Java exception still pending from an earlier call is
    /// cleared first.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    /// A new local Java string holding the UTF-8 `text`; bytes that are not valid UTF-8 become U+FFFD.
    static jstring newStringUTF(JNIEnv* env, const std::string& text);
    /// The UTF-8 text of a Java string; "" for null. A lone surrogate becomes U+FFFD.
    static std::string jstringToString(JNIEnv* env, jstring text);
};

} // namespace engine
