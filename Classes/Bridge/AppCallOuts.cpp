/*
 * Turns plain C functions into calls of static methods on one Java class. A method is looked up by
 * its name and JNI signature each time, and the call is made only if the lookup succeeds. Small
 * helpers cover the signatures used more than once; functions with another signature do the lookup
 * themselves.
 */
#include "Bridge/AppCallOuts.h"

#include "Bridge/JavaStaticCall.h"

namespace {

// JNI wants slashes instead of dots here. Names and signatures are matched at run time, so a
// change on the Java side breaks calls without a compile error.
const char* const kAppClass = "jp/morvelanti/Zupo/Zupo";
const char* const kTextArgument = "(Ljava/lang/String;)V";
const char* const kTwoTextArguments = "(Ljava/lang/String;Ljava/lang/String;)V";

void callVoid(const char* method)
{
    JavaStaticCall call(kAppClass, method, "()V");
    if (call.isFound()) call.callVoid();
}

void callWithInt(const char* method, int value)
{
    JavaStaticCall call(kAppClass, method, "(I)V");
    // The cast gives the argument the type that "I" in the signature promises.
    if (call.isFound()) call.callVoid(static_cast<jint>(value));
}

void callWithText(const char* method, const char* text)
{
    JavaStaticCall call(kAppClass, method, kTextArgument);
    // The Java string is made through the call object, and only once the method has been found.
    if (call.isFound()) call.callVoid(call.string(text));
}

void callWithTwoTexts(const char* method, const char* first, const char* second)
{
    JavaStaticCall call(kAppClass, method, kTwoTextArguments);
    if (call.isFound()) call.callVoid(call.string(first), call.string(second));
}

bool askBoolean(const char* method)
{
    JavaStaticCall call(kAppClass, method, "()Z");
    // False can mean that the method is missing or that Java answered false; callers cannot tell
    // which.
    return call.isFound() && call.callBoolean();
}

} // namespace

void setWindowSize(float width, float height)
{
    JavaStaticCall call(kAppClass, "setWindowSize", "(FF)V");
    if (call.isFound()) call.callVoid(static_cast<jfloat>(width), static_cast<jfloat>(height));
}

void onSceneEnter(int code)
{
    callWithInt("onSceneEnter", code);
}

void checkShowPopUp()
{
    callVoid("checkShowHouseAdPopUp");
}

void launchWebView(const char* key)
{
    callWithText("launchWebView", key);
}

void hideAllAds()
{
    callVoid("hideAllAds");
}

void rankingReportScore(long long score, int board)
{
    // "J" is a 64-bit Java long, so a large score is not cut. The arguments must keep the order of
    // the signature.
    JavaStaticCall call(kAppClass, "rankingReportScore", "(JI)V");
    if (call.isFound()) call.callVoid(static_cast<jlong>(score), static_cast<jint>(board));
}

void rankingShowLeaderBoard(int board)
{
    callWithInt("rankingShowLeaderBoard", board);
}

void launchTwitterWithMessage(const char* text)
{
    callWithText("launchTwitterWithMessage", text);
}

void launchTwitterWithImage(const char* text, const char* path)
{
    callWithTwoTexts("launchTwitterWithImage", text, path);
}

void showReviewPopup()
{
    callVoid("showReviewPopup");
}

void reportFlurryWithEvent(const char* name)
{
    callWithText("reportFlurryWithEvent", name);
}

void reportFlurryWithGameCount(int count)
{
    callWithInt("reportFlurryWithGameCount", count);
}

void showInterstitialAdWithCount(int count)
{
    // The Java method has a different name from this function, so a rename on one side does not
    // carry over to the other. The same holds for several functions below.
    callWithInt("showOptionalAd", count);
}

void showInterstitialAdEveryTime()
{
    callVoid("showOptionalAdRank");
}

void showIndicator()
{
    callVoid("showIndicator");
}

void hideIndicator()
{
    callVoid("hideIndicator");
}

bool getIsConnected()
{
    return askBoolean("getIsConnected");
}

void addWebViewJNI(const char* text)
{
    callWithText("addWebView", text);
}

void closeWebViewJNI()
{
    callVoid("closeWebView");
}

void showReviewWithoutPopup()
{
    callVoid("showReview");
}

void showHintAlert(const char* text, int value)
{
    JavaStaticCall call(kAppClass, "showHintAlert", "(Ljava/lang/String;I)V");
    if (call.isFound()) call.callVoid(call.string(text), static_cast<jint>(value));
}

void showPopAdInterstitialWithTag(const char* tag)
{
    callWithText("showPopAdInterstitialWithTag", tag);
}

bool showPopAdReviewRequestWithTag(const char* tag)
{
    // Takes a text and returns a boolean, which none of the helpers covers.
    JavaStaticCall call(kAppClass, "showPopAdReviewRequestWithTag", "(Ljava/lang/String;)Z");
    return call.isFound() && call.callBoolean(call.string(tag));
}

void oauthLaunchTwitterWithMessage(const char* text)
{
    callWithText("oauthLaunchTwitterWithMessage", text);
}

void oauthLaunchTwitterWithImage(const char* text, const char* path)
{
    callWithTwoTexts("oauthLaunchTwitterWithImage", text, path);
}

bool permissionCheckExternalStorage()
{
    return askBoolean("permissionCheckExternalStorage");
}

bool requestPermissionExternalStorage()
{
    return askBoolean("requestPermissionExternalStorage");
}

bool getIsNeedToDisplay()
{
    // Unlike the other yes/no functions here, this one does not turn false when the Java side is
    // absent.
    return true;
}
