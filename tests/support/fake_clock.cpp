/*
 * Keeps time as a fixed start plus the milliseconds waited so far, and splits the sum at midnight
 * into calendar fields. Real time plays no part.
 */
#include "tests/support/fake_clock.h"

using namespace std::chrono;

FakeClock::FakeClock(os::DateTime start)
    : start_(sys_days(year(start.Year) / start.Month / start.Day) + hours(start.Hour) +
             minutes(start.Minute) + seconds(start.Second)) {
    os::UseClock(this);
}

os::DateTime FakeClock::Now() {
    // The sum has the finer unit, milliseconds: 1234 ms after 12:00:00 reads as 12:00:01 and, from
    // the remaining 234 ms, 23 hundredths.
    const auto moment = start_ + elapsed_;
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = static_cast<int>(time.hours().count()),
            .Minute = static_cast<int>(time.minutes().count()),
            .Second = static_cast<int>(time.seconds().count()),
            .Hundredths = static_cast<int>(time.subseconds().count() / 10),
            .Weekday = static_cast<int>(weekday(midnight).c_encoding())};
}
