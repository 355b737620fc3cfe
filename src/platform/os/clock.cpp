/*
 * Reads the time and waits through one replaceable clock, so that a substitute governs time and
 * waiting together. The free functions forward to the current clock, at first the machine's. Sleep
 * is built on them and so follows a substitute too.
 */
#include "platform/os/clock.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <vector>

#include "platform/os/process.h"

namespace os {
namespace {

class MachineClock final : public Clock {
public:
    Milliseconds Monotonic() override {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    DateTime Now() override {
        timespec moment{};
        clock_gettime(CLOCK_REALTIME, &moment);
        std::tm local{};
        localtime_r(&moment.tv_sec, &local);
        // tm counts years from 1900 and months from 0; 987,654,321 ns gives 98 hundredths.
        return {.Year = local.tm_year + 1900,
                .Month = local.tm_mon + 1,
                .Day = local.tm_mday,
                .Hour = local.tm_hour,
                .Minute = local.tm_min,
                .Second = local.tm_sec,
                .Hundredths = static_cast<int>(moment.tv_nsec / 10'000'000),
                .Weekday = local.tm_wday};
    }

    void Wait(Milliseconds limit, std::initializer_list<int> descriptors) override {
        std::vector<pollfd> watched{{StopDescriptor(), POLLIN, 0}};
        for (const int descriptor : descriptors) watched.push_back({descriptor, POLLIN, 0});
        // A negative timeout would make poll wait forever, so a limit already past becomes 0.
        poll(watched.data(), watched.size(), std::clamp<Milliseconds::rep>(limit.count(), 0, INT_MAX));
    }
};

MachineClock machineClock;
Clock* currentClock = &machineClock;

}  // namespace

// The pointer is only borrowed: the clock must outlive its use here.
void UseClock(Clock* clock) { currentClock = clock ? clock : &machineClock; }

Milliseconds Monotonic() { return currentClock->Monotonic(); }

DateTime Now() { return currentClock->Now(); }

void WaitForInput(Milliseconds limit, std::initializer_list<int> descriptors) {
    currentClock->Wait(limit, descriptors);
}

void Sleep(Milliseconds duration) {
    // A wait can end early, on a signal for instance, so the time left is worked out anew each
    // round.
    const Milliseconds end = Monotonic() + duration;
    while (!StopRequested() && Monotonic() < end) WaitForInput(end - Monotonic(), {});
}

}  // namespace os
