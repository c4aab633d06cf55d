#pragma once

#include "engine/platform/JniMethodInfo.h"

#include <jni.h>

#include <string>
#include <vector>

/// One call of a static method of the app's Java side.
///
/// Looks the method up when made; every Java string made for the call and the class reference are released when
/// it goes out of scope, so a call-out cannot leak local references however it returns. Make the call only when
/// `isFound()`: without a JavaVM, or when the class or the method is missing, there is nothing to call.
class JavaStaticCall {
public:
    JavaStaticCall(const char* className, const char* methodName, const char* signature);
    ~JavaStaticCall();
    JavaStaticCall(const JavaStaticCall&) = delete;
    JavaStaticCall& operator=(const JavaStaticCall&) = delete;

    bool isFound() const { return _found; }

    /// A Java string holding the UTF-8 `text`, released with the call; a null text is passed on as a Java null.
    jstring string(const char* text);

    template <class... Args>
    void callVoid(Args... args)
    {
        _info.env->CallStaticVoidMethod(_info.classID, _info.methodID, args...);
    }

    /// True exactly when the Java boolean is non-zero.
    template <class... Args>
    bool callBoolean(Args... args)
    {
        return _info.env->CallStaticBooleanMethod(_info.classID, _info.methodID, args...) != JNI_FALSE;
    }

    /// The Java string answered, copied; "" when Java answers null.
    template <class... Args>
    std::string callString(Args... args)
    {
        return takeString(static_cast<jstring>(_info.env->CallStaticObjectMethod(_info.classID, _info.methodID,
                                                                                   args...)));
    }

private:
    std::string takeString(jstring answer);

    engine::JniMethodInfo _info;
    bool _found = false;
    std::vector<jstring> _strings;
};
