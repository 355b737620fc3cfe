// A clock on which waiting costs nothing: every wait just moves the time on.
#pragma once

#include "platform/os/clock.h"

/// It is the process's clock for as long as it lives.
class FakeClock : public os::Clock {
public:
    explicit FakeClock(os::DateTime start = {.Year = 2026, .Month = 3, .Day = 5, .Hour = 12});
    ~FakeClock() override { os::UseClock(nullptr); }

    os::Milliseconds Monotonic() override { return elapsed_; }
    os::DateTime Now() override;
    void Wait(os::Milliseconds limit, std::initializer_list<int>) override { elapsed_ += limit; }

private:
    std::chrono::sys_seconds start_;
    os::Milliseconds elapsed_{0};
};
