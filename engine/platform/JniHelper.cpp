/*
 * Gives native code access to Java: the JNI environment of the calling thread, static method
 * lookup, and string conversion both ways. The JavaVM must be set first, since getEnv() depends on
 * it and the method lookup depends on getEnv(). A thread that has to be attached is detached again
 * when it ends. Strings pass through UTF-16 units, with malformed input replaced by U+FFFD instead
 * of failing.
 */
#include "engine/platform/JniHelper.h"

#include "engine/base/Log.h"

#include <pthread.h>
#include <vector>

namespace engine {

namespace {

JavaVM* s_vm = nullptr;

constexpr char32_t kReplacement = 0xFFFD;

// Detaches a thread that getEnv() attached, when the thread ends.
pthread_key_t attachedThreadKey()
{
    // A static local is initialised once even if several threads arrive together, so they all
    // share one key. Its destructor runs at the end of a thread that stored a non-null value under
    // the key, and receives that value, the JavaVM.
    static pthread_key_t key = [] {
        pthread_key_t k;
        pthread_key_create(&k, [](void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); });
        return k;
    }();
    return key;
}

// The next code point of UTF-8 text, or U+FFFD for a byte that does not begin a valid sequence (which is then
// skipped alone).
char32_t decodeUtf8(const std::string& text, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte gives the sequence length; 0 marks a continuation byte with no lead before it.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The smallest code point that needs this length; anything lower is an overlong form, such as
    // C0 80 for zero.
    char32_t minimum = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
    // The length is checked against the text before any following byte is read. Lead bytes above
    // F4 would encode values beyond U+10FFFF.
    if (length == 0 || lead > 0xF4 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte, 4 of them for length 3. E3 81 82 starts as 3,
    // becomes 0xC1 and ends as 0x3042.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Surrogate values are rejected as well, because they are not characters and would upset the
    // UTF-16 pairs built from the result.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return code;
}

// Expects a code point up to U+10FFFF that is not a surrogate; jstringToString replaces unpaired
// surrogates before calling it.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    s_vm = vm;
}

JavaVM* JniHelper::getJavaVM()
{
    return s_vm;
}

JNIEnv* JniHelper::getEnv()
{
    if (!s_vm) return nullptr;
    void* env = nullptr;
    jint status = s_vm->GetEnv(&env, JNI_VERSION_1_6);
    // A thread that is already attached returns here and gets no detach entry, so threads that
    // Java owns are not detached by this code.
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        log("JniHelper: the JavaVM gives no JNI environment (error %d)", static_cast<int>(status));
        return nullptr;
    }
    if (s_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("JniHelper: cannot attach this thread to the JavaVM");
        return nullptr;
    }
    // The non-null value is what makes the key's destructor run when this thread ends; JNI
    // requires an attached thread to detach before it exits.
    pthread_setspecific(attachedThreadKey(), s_vm);
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature)
{
    // Reset first, so that after a failure the caller does not see handles from an earlier lookup.
    info = JniMethodInfo();
    if (!className || !methodName || !signature) {
        log("JniHelper: lookup of %s.%s%s without a class name, method name or signature", orEmpty(className),
            orEmpty(methodName), orEmpty(signature));
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) {
        log("JniHelper: no JavaVM attached; %s.%s%s is not called", className, methodName, signature);
        return false;
    }
    // JNI does not allow calls such as FindClass while an exception is pending.
    if (env->ExceptionCheck()) {
        log("JniHelper: clearing a Java exception left pending by an earlier call");
        env->ExceptionClear();
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        // A failed lookup leaves a Java exception pending, which would disturb the next JNI call
        // or surface later in Java code.
        env->ExceptionClear();
        log("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    // This is a local reference that passes to the caller. It is valid on this thread only, as is
    // the environment, and should be deleted after use, especially on a native thread that does
    // not return to Java.
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

// Builds the string from UTF-16 because JNI's own NewStringUTF expects modified UTF-8, which
// encodes characters above U+FFFF differently. The result is a local reference, or null when there
// is no environment or the JVM cannot create the string.
jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& text)
{
    if (!env) return nullptr;
    std::vector<jchar> units;
    // The byte count is enough: no sequence yields more units than it has bytes, and four bytes
    // give two units.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = decodeUtf8(text, i);
        if (code >= 0x10000) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
            // give D83D and lower ten bits DE00.
            code -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    // Gives NewString a valid pointer for empty text, where the vector's data may be null.
    const jchar none = 0;
    return env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring text)
{
    if (!env || !text) return "";
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    // Copies the units into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // second unit is then skipped.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace engine
