/*
 * Checks the countdown text against a table of durations, and the clock both as the system gives
 * it and as a test sets it.
 */
#include "Utils/TimerHelper.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(TimerHelperTest, CountdownTextsShowHoursMinutesAndSeconds)
{
    // Hours neither wrap at 24 nor stop at two digits, and fractions are cut off, not rounded:
    // 90061.5 is 25 * 3600 + 61.5, hence 25:01:01.
    const std::pair<double, const char*> cases[] = {
        {86399, "23:59:59"}, {59, "00:00:59"},      {3600, "01:00:00"},   {100 * 3600, "100:00:00"},
        {0, "00:00:00"},     {86400, "24:00:00"},   {359999, "99:59:59"}, {59.9, "00:00:59"},
        {3599, "00:59:59"},  {90061.5, "25:01:01"}, {1000 * 3600, "1000:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerHelper::formatTimeToSecondAndMinuteAndHour(seconds), text) << seconds;
    }
}

TEST(TimerHelperTest, TheTimeIsTheSystemClockInSeconds)
{
    // Reading the clock on both sides keeps the test right when a second passes in between.
    std::time_t before = std::time(nullptr);
    int now = TimerHelper::getTimeInSecond();
    std::time_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(TimerHelperTest, ATestTimeHoldsUntilTheSystemClockIsBack)
{
    TimerHelper::setTestTime(1000);
    EXPECT_EQ(TimerHelper::getTimeInSecond(), 1000);
    // The set time outlasts the call, so it must be undone here or later readers in this process
    // would still get 1000.
    TimerHelper::useSystemClock();
    EXPECT_GE(TimerHelper::getTimeInSecond(), 1000000000);
}

} // namespace
