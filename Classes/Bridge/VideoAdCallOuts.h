#pragma once

#include <string>

// Call-outs to the app's rewarded-video manager "jp/morvelanti/Incentive/IncentiveManager", made like those of
// AppCallOuts.h: without the Java side they answer false and "".
extern "C" {

/// Whether a rewarded video can be shown now.
bool isEnableShowVideoAdStir();
/// Whether the video has started; how it ended arrives later as the "Video_Completed" event.
bool showVideoAdStir();
/// The video network's type text; "" when the Java side answers nothing.
std::string getIncentiveVideoAdType();

} // extern "C"
