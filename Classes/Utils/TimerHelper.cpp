/*
 * Supplies the current time, which tests can fix, and formats durations as countdown text.
 */
#include "Utils/TimerHelper.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// An optional, so that 0 can serve as a test time too.
std::optional<int> s_testTime;

} // namespace

int TimerHelper::getTimeInSecond()
{
    if (s_testTime) return *s_testTime;
    return static_cast<int>(std::time(nullptr));
}

void TimerHelper::setTestTime(int seconds)
{
    s_testTime = seconds;
}

void TimerHelper::useSystemClock()
{
    s_testTime.reset();
}

std::string TimerHelper::formatTimeToSecondAndMinuteAndHour(double seconds)
{
    constexpr int kSecondsPerDay = 86400;
    // 90061 seconds give 1 day and a rest of 3661, which splits into 1 hour, 1 minute and 1
    // second.
    int days = static_cast<int>(seconds) / kSecondsPerDay;
    int rest = static_cast<int>(seconds - days * static_cast<double>(kSecondsPerDay));
    int hours = rest / 3600;
    int minutes = rest % 3600 / 60;
    int secs = rest % 3600 % 60;
    // Days are folded into the hours, so 90061 prints as "25:01:01".
    int totalHours = days * 24 + hours;

    char text[32];
    if (totalHours > 99) {
        std::snprintf(text, sizeof text, "%03d:%02d:%02d", totalHours, minutes, secs);
    } else if (totalHours >= 1) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", totalHours, minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "00:%02d:%02d", minutes, secs);
    }
    return text;
}
