/*
 * Asks the Java rewarded-video manager its questions, each through a JavaStaticCall that lasts for
 * one function.
 */
#include "Bridge/VideoAdCallOuts.h"

#include "Bridge/JavaStaticCall.h"

namespace {

const char* const kVideoAdClass = "jp/morvelanti/Incentive/IncentiveManager";

bool askBoolean(const char* method)
{
    JavaStaticCall call(kVideoAdClass, method, "()Z");
    // The call runs only after a successful lookup, so a missing class or method reads as false.
    return call.isFound() && call.callBoolean();
}

} // namespace

bool isEnableShowVideoAdStir()
{
    return askBoolean("isEnableShowVideoAdStir");
}

bool showVideoAdStir()
{
    return askBoolean("showVideoAdStir");
}

std::string getIncentiveVideoAdType()
{
    JavaStaticCall call(kVideoAdClass, "getIncentiveVideoAdType", "()Ljava/lang/String;");
    return call.isFound() ? call.callString() : std::string();
}
