/*
 * Packs a clock time into 32 bits, with the years since 1980 on top and half seconds at the
 * bottom, and picks the fields out again to judge whether a stamp is due or well formed.
 */
#include "storage/maintenance_date.h"

namespace {

constexpr int FirstYear = 1980;
constexpr int YearShift = 25, MonthShift = 21, DayShift = 16, HourShift = 11, MinuteShift = 5;

int DayOf(std::uint32_t stamp) { return stamp >> DayShift & 31; }
int MonthOf(std::uint32_t stamp) { return stamp >> MonthShift & 15; }

}  // namespace

std::uint32_t PackDateTime(const os::DateTime& time) {
    return static_cast<std::uint32_t>(time.Year - FirstYear) << YearShift | time.Month << MonthShift |
           time.Day << DayShift | time.Hour << HourShift | time.Minute << MinuteShift | time.Second / 2;
}

bool IsMaintenanceDue(std::uint32_t stamp, const os::DateTime& today) {
    // Shifting by 21 leaves year and month together. A stamp of 0 has month 0, which matches no
    // calendar date, so maintenance is due.
    const bool sameMonth = stamp >> MonthShift == PackDateTime(today) >> MonthShift;
    return !sameMonth || (DayOf(stamp) != today.Day && DayOf(stamp) != today.Day + 1);
}

bool IsMaintenanceStamp(std::uint32_t stamp) {
    const int hour = stamp >> HourShift & 31, minute = stamp >> MinuteShift & 63, halfSeconds = stamp & 31;
    const bool isDate = MonthOf(stamp) >= 1 && MonthOf(stamp) <= 12 && DayOf(stamp) >= 1;
    return stamp == 0 || (isDate && hour < 24 && minute < 60 && halfSeconds < 30);
}
