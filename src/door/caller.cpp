/*
 * Works out whole minutes online and minutes left from the clock reading in Caller.LogonTime,
 * dropping part minutes.
 */
#include "door/caller.h"

std::chrono::seconds ElapsedTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(os::Monotonic() - Caller.LogonTime);
}

int MinutesOnline() { return std::chrono::duration_cast<std::chrono::minutes>(ElapsedTime()).count(); }

int TimeLeft() { return Caller.MinutesAllowed + Caller.BonusMinutes - MinutesOnline(); }
