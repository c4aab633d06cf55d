/*
 * Wraps one static Java method call made through the engine's JniHelper, from lookup to release of
 * the local references it made.
 */
#include "Bridge/JavaStaticCall.h"

#include "engine/platform/JniHelper.h"

JavaStaticCall::JavaStaticCall(const char* className, const char* methodName, const char* signature)
{
    _found = engine::JniHelper::getStaticMethodInfo(_info, className, methodName, signature);
}

JavaStaticCall::~JavaStaticCall()
{
    // Neither the env nor the class reference is used unless the lookup succeeded.
    if (!_found) return;
    for (jstring text : _strings) {
        if (text) _info.env->DeleteLocalRef(text);
    }
    _info.env->DeleteLocalRef(_info.classID);
}

jstring JavaStaticCall::string(const char* text)
{
    jstring javaText = text ? engine::JniHelper::newStringUTF(_info.env, text) : nullptr;
    _strings.push_back(javaText);
    return javaText;
}

std::string JavaStaticCall::takeString(jstring answer)
{
    std::string text = engine::JniHelper::jstringToString(_info.env, answer);
    // The text is copied first, while the reference is still valid.
    if (answer) _info.env->DeleteLocalRef(answer);
    return text;
}
