#pragma once

#include <string>

/// Time helpers.
class TimerHelper {
public:
    /// Now, in whole seconds since the epoch.
    static int getTimeInSecond();
    /// Tests only: `getTimeInSecond` answers `seconds` from now on, until `useSystemClock`.
    static void setTestTime(int seconds);
    /// Tests only: back to the system clock.
    static void useSystemClock();
    /// A countdown text: "HH:MM:SS", with three hour digits from 100 hours on.
    static std::string formatTimeToSecondAndMinuteAndHour(double seconds);
};
