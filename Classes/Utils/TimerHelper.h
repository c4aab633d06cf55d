#pragma once

#include <string>

/// Time helpers.
class TimerHelper {
public:
    /// Now, in whole seconds since the epoch.
    static int getTimeInSecond();
    /// A countdown text: "HH:MM:SS", with three hour digits from 100 hours on.
    static std::string formatTimeToSecondAndMinuteAndHour(double seconds);
};
