// Time and waiting, behind the one seam that tests replace.
#pragma once

#include <chrono>
#include <initializer_list>

namespace os {

using Milliseconds = std::chrono::milliseconds;

/// A local date and time; Weekday 0 is Sunday.
struct DateTime {
    int Year = 0, Month = 0, Day = 0;
    int Hour = 0, Minute = 0, Second = 0, Hundredths = 0;
    int Weekday = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Milliseconds Monotonic() = 0;
    virtual DateTime Now() = 0;
    virtual void Wait(Milliseconds limit, std::initializer_list<int> descriptors) = 0;
};

/// Puts a clock in place of the machine's; null brings the machine's back.
void UseClock(Clock* clock);

/// Time since some fixed moment, untouched by changes of the date.
Milliseconds Monotonic();
DateTime Now();

/// Waits until a descriptor is readable or hung up (negative ones are skipped), or the limit has passed.
/// A stop request ends every wait at once.
void WaitForInput(Milliseconds limit, std::initializer_list<int> descriptors);
void Sleep(Milliseconds duration);

}  // namespace os
