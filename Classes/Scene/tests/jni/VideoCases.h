#pragma once

// The Java side's answers when a screen asks for a rewarded video (online? a video to show? did it start?), and
// what each answer brings: the Java calls, the sounds, and the message box when no video started.

#include <ostream>
#include <string>
#include <vector>

namespace screens {

struct VideoCase {
    const char* name;
    bool connected;
    bool available;
    bool started;
    std::vector<std::string> javaCalls;
    std::vector<std::string> sounds;
    /// The message box's title; empty when none shows.
    const char* boxTitle;

    /// Whether a video began, so that its completion event will come.
    bool began() const { return connected && available && started; }
};

inline void PrintTo(const VideoCase& c, std::ostream* os)
{
    *os << c.name;
}

/// The four paths, each after the pressed button's sound. The message box asks again whether the device is
/// online; a started video hides the ads when `hidesAds`.
inline std::vector<VideoCase> videoCases(bool hidesAds)
{
    const std::string button = "playEffect SE_Button.mp3 false 1 0 1";
    std::vector<std::string> started = {"getIsConnected", "isEnableShowVideoAdStir", "showVideoAdStir"};
    if (hidesAds) started.push_back("hideAllAds");
    return {
        {"Offline", false, true, true, {"getIsConnected", "getIsConnected"}, {button},
         "Couldn\u2019t connect with the internet"},
        {"NoVideo", true, false, true, {"getIsConnected", "isEnableShowVideoAdStir", "getIsConnected"}, {button},
         "Couldn\u2019t show video"},
        // The video did not start: no completion event will come, so the music resumes at once.
        {"NotStarted",
         true,
         true,
         false,
         {"getIsConnected", "isEnableShowVideoAdStir", "showVideoAdStir", "getIsConnected"},
         {button, "pauseBackgroundMusic", "resumeBackgroundMusic"},
         "Couldn\u2019t show video"},
        {"Started", true, true, true, started, {button, "pauseBackgroundMusic"}, ""},
    };
}

} // namespace screens
